#pragma once

#include <array>

#include "platform/scene/component.hpp"

namespace inkpaw {

class Image;
class Label;
class _AdsManager;
class _Attempt;
class _DataGame;
class _DataPureGame;
class _EventFirebase;
class _IPlaySoundClickable;
class _PopupController;
class _UI_InGame;
class _UiLoadScene;
struct _DataSelectMapByVideo;
struct Picture;
struct Placement;

/// The plates of a level button: locked, then open.
using LevelButtonSprites = std::array<const Picture*, 2>;

class _IInitButtonSelectMapable {
public:
    virtual ~_IInitButtonSelectMapable() = default;
    virtual void InitButton(int index) = 0;
};

class _ISetSpriteButtonSelectMapable {
public:
    virtual ~_ISetSpriteButtonSelectMapable() = default;
    virtual void SetSpriteButtonSelectMap(const LevelButtonSprites& sprites, int numMaxMap) = 0;
};

/// One level in the level select: open, won, or locked behind a rewarded video.
class _ButtonSelectMap : public Component, public _ISetSpriteButtonSelectMapable, public _IInitButtonSelectMapable {
public:
    /// Makes a new last child of `page`. It is blank, and takes no touches, until it is initialised.
    static _ButtonSelectMap& Build(GameObject& page, const Placement& placement);
    /// For tools: starts the level as its button would, locked or not, without the level select being open.
    static void Choose(int index);
    /// Lets every level button take a click again.
    static void ClearClickGuard() { _isClickButton = false; }

    /// The first index that it is given stays.
    void InitButton(int index) override;
    void SetSpriteButtonSelectMap(const LevelButtonSprites& sprites, int numMaxMap) override;
    bool CheckIndexMapHadListOpenByVideo() const;
    bool CheckIndexMapWinInListOpenByVideo() const;

    void OnClickSelectMap();
    /// Ends the attempt, closes every popup and opens the level behind the curtain.
    void DoWatchVideoSelectMap();

private:
    void Inject(Container& container) override;
    void FindParts();
    void UnlockByVideo();

    /// One guard for all level buttons.
    static inline bool _isClickButton = false;

    int _indexMap = -1;
    GameObject* _tick = nullptr;
    Image* _imageButton = nullptr;
    Label* _textNumMap = nullptr;
    GameObject* _iconVideo = nullptr;

    _UiLoadScene* _uiLoadScene = nullptr;
    _UI_InGame* _uiInGame = nullptr;
    _PopupController* _popupController = nullptr;
    _DataGame* _dataGame = nullptr;
    _DataPureGame* _dataPureGame = nullptr;
    _IPlaySoundClickable* _playSoundClick = nullptr;
    _EventFirebase* _eventFirebase = nullptr;
    _AdsManager* _adsManager = nullptr;
    _DataSelectMapByVideo* _dataSelectMapByVideo = nullptr;
    _Attempt* _attempt = nullptr;
};

}  // namespace inkpaw
