#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/event.hpp"
#include "platform/scene/component.hpp"
#include "platform/timing/routine.hpp"
#include "services/type_rewarded_video.hpp"

namespace inkpaw {

class CanvasGroup;
class Image;
class Label;
class Scheduler;
class TextRenderer;
class Tweens;
class _AdsManager;
class _Attempt;
class _CreateLineHint;
class _DataGame;
class _DataPureGame;
class _EventFirebase;
class _GameController;
class _IPlaySoundClickable;
class _PopupController;
class _UiLoadScene;
enum class _TypePopup : std::uint8_t;
struct Picture;

/// The play screen: the bar of buttons, which makes way for popups, the level's backdrop and the countdown.
class _UI_InGame : public Component {
public:
    /// Also makes two root objects: the backdrop's canvas and the countdown, which stands in the world.
    static _UI_InGame& Build(GameObject& object);

    /// A bought hint is in use, so no other can be bought.
    bool isClickHint() const { return _isClickHint; }
    void SetIsClickHint(bool isClickHint) { _isClickHint = isClickHint; }

    Label& textLevel() const { return *_textLevel; }
    /// Whoever starts a count places it.
    TextRenderer& textCountDown() const { return *_textCounDown; }

    void OnClickBtnReplay();
    void OnClickBtnPause();
    void OnClickBtnShopSkin();
    void OnClickBtnHint();

    void DoReplay();
    void DoCreateHint();
    /// Ends the attempt for a hint that has just been paid for. False when it comes too late: the level is won or left.
    bool MakeWayForHint();
    void DoMoveUpBarButton();
    void DoMoveDefaultBarButton();

    void SetActiveListGameObjectPlayGameUI(bool isActive);
    void ChangeImageBackgroundWhenCreateMap(const Picture* sprite);
    void SetActiveTextCountDown(bool isActive);
    void UpdateTextCountDown(int num);
    /// Degrees about the vertical axis.
    void UpdateRotateTextCountDown(float valueYRotate);

private:
    void Inject(Container& container) override;
    void OnStart() override;

    void BuildBar(GameObject& canvas);
    void PauseWith(_TypePopup popup);
    void SlideBar(float y, Action onArrival);
    void PlayClick() const;
    bool IsWon() const;
    Routine WaitHideTextCountDown();

    bool _isClickButton = false;
    bool _isClickHint = false;
    /// Screen pixels.
    float _posYBarBtnDefault = 0.0f;
    float _posYBarBtnUp = 0.0f;
    /// Seconds.
    float _duration = 0.2f;
    CanvasGroup* _canvasGroup = nullptr;
    int _numCountReplay = 0;
    bool _isUpBarButton = false;
    _TypeRewardedVideo _indexRewardedVideoHint = _TypeRewardedVideo::Hint;

    std::vector<GameObject*> _listGameObjectPlayGameUI;
    Image* _imageBg = nullptr;
    TextRenderer* _textCounDown = nullptr;
    Transform* _barBtn = nullptr;
    Label* _textLevel = nullptr;

    _GameController* _gameController = nullptr;
    _UiLoadScene* _uiLoadScene = nullptr;
    _PopupController* _popupController = nullptr;
    _CreateLineHint* _createLineHint = nullptr;
    _IPlaySoundClickable* _playSoundClick = nullptr;
    _AdsManager* _adsManager = nullptr;
    _EventFirebase* _eventFirebase = nullptr;
    _DataGame* _dataGame = nullptr;
    _DataPureGame* _dataPureGame = nullptr;
    _Attempt* _attempt = nullptr;
    Scheduler* _scheduler = nullptr;
    Tweens* _tweens = nullptr;
};

}  // namespace inkpaw
