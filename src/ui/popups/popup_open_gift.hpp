#pragma once

#include <array>
#include <string>

#include "platform/timing/routine.hpp"
#include "ui/popup_scaler.hpp"

namespace inkpaw {

class Label;
class Scheduler;
class SetDefaultDataSkin;
class SkeletonAnimation;
struct Picture;

/// A gift box that opens on Collect and shows an item, which Use marks as used; nothing is saved.
/// It has no `_TypePopup` kind, so the popup controller cannot make it.
class _PopupOpenGift : public _PopupScaler {
public:
    enum class StateButtonMain : int { Collect = 0, Use = 1, Used = 2 };

    using _PopupScaler::_PopupScaler;
    static _PopupOpenGift& Build(GameObject& object);

    void OnClickButtonMain();

private:
    void Inject(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    Routine WaitCollect();
    void SetState(StateButtonMain state);

    std::string _animBox = "box";
    std::string _animBoxOpen = "box open";
    std::string _textCollect = "COLLECT";
    std::string _textUse = "USE";
    std::string _textUsed = "USED";
    StateButtonMain _state = StateButtonMain::Collect;
    /// Ends when the popup is hidden.
    Lifetime _showing;

    SkeletonAnimation* _box = nullptr;
    Image* _imageItem = nullptr;
    Image* _imageButtonMain = nullptr;
    Label* _textButtonMain = nullptr;
    /// Used, then active.
    std::array<const Picture*, 2> _spritesButtonMain{};

    SetDefaultDataSkin* _setDataSkin = nullptr;
    Scheduler* _scheduler = nullptr;
};

}  // namespace inkpaw
