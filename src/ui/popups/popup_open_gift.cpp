/*
 * Shows a closed gift box, opens it on the first press and lets the second press mark the item as
 * used. The state runs from Collect through Use to Used, and SetState draws each one. The opening
 * is a routine tied to _showing, which OnDisable ends, so a popup closed halfway does not change
 * state afterwards. OnEnable starts everything over.
 */
#include "ui/popups/popup_open_gift.hpp"

#include "platform/inject/container.hpp"
#include "platform/render/picture.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/skeleton/skeleton_animation.hpp"
#include "platform/storage/assets.hpp"
#include "platform/timing/scheduler.hpp"
#include "ui/widget_kit.hpp"

namespace inkpaw {
namespace {

constexpr float kOpeningSeconds = 0.8f;

}  // namespace

_PopupOpenGift& _PopupOpenGift::Build(GameObject& object) {
    const PopupFrame frame = kit::AddPopupFrame(object, _TypePopup::Null);
    // Set by hand after the frame is made, as the popup has no type of its own to be known by.
    object.name = "UI_OpenGift";
    auto& popup = object.Add<_PopupOpenGift>(frame);
    Assets& assets = object.assets();
    popup._spritesButtonMain = {&kit::ButtonPicture(assets, kit::Tint::Grey),
                                &kit::ButtonPicture(assets, kit::Tint::Leaf)};

    GameObject& window = kit::AddWindow(frame.content, "A GIFT!", {860, 1100});
    kit::AddPicture(window, "ui/rays", {0, 70}, 0.92f);
    GameObject& box = AddWidget(window, "Box", {{0, -10}, {}});
    box.transform().SetLocalScale(Vector3{kPixelsPerUnit});
    popup._box = &box.Add<SkeletonAnimation>(&assets.GetSkeleton("gift_box"));
    popup._box->useUnscaledTime = true;
    popup._imageItem = &kit::AddPicture(window, "shop/hat_1", {0, 250});
    popup._imageItem->transform().SetLocalScale(Vector3{1.5f});

    popup._imageButtonMain =
        &kit::AddButton(window, "collect", {kit::Tint::Leaf, "", popup._textCollect}, {{0, -380}, kit::kTextButtonSize},
                        [&popup] { popup.OnClickButtonMain(); });
    // Depends on the kit's button having a child called "Text"; the result is used without a test
    // for null.
    popup._textButtonMain = &popup._imageButtonMain->gameObject().FindChild("Text")->Get<Label>();
    kit::AddCloseButton(window, [&popup] { popup.OnClickEscape(); });
    return popup;
}

void _PopupOpenGift::Inject(Container& container) {
    _PopupScaler::Inject(container);
    container.Fill(_setDataSkin, _scheduler);
}

void _PopupOpenGift::OnEnable() {
    _PopupScaler::OnEnable();
    // WaitCollect turns looping off, so it has to come back on before the idle animation starts
    // again.
    _box->loop = true;
    _box->SetAnimation(_animBox);
    SetState(StateButtonMain::Collect);
    // Needed here because an opening cut short by OnDisable never reaches its own reset, and a
    // used gift leaves the flag up.
    _isClickButton = false;
}

void _PopupOpenGift::OnDisable() {
    _showing.End();
}

void _PopupOpenGift::OnClickButtonMain() {
    if (_isClickButton) return;
    _isClickButton = true;
    if (_state == StateButtonMain::Collect) {
        _scheduler->Run(WaitCollect(), _showing);
    } else {
        // The flag is not cleared on this path, so the button stays dead until the popup is next
        // enabled.
        SetState(StateButtonMain::Used);
    }
}

Routine _PopupOpenGift::WaitCollect() {
    _box->loop = false;
    _box->SetAnimation(_animBoxOpen);
    // A fixed wait, not read from the animation, so a longer opening needs a larger
    // kOpeningSeconds.
    co_await Seconds{kOpeningSeconds};
    SetState(StateButtonMain::Use);
    _isClickButton = false;
}

void _PopupOpenGift::SetState(StateButtonMain state) {
    _state = state;
    const bool isClosed = state == StateButtonMain::Collect;
    const bool isUsed = state == StateButtonMain::Used;
    // Grey is at 0 and Leaf at 1, the order in which Build stores them; grey marks a used item.
    _imageButtonMain->sprite = _spritesButtonMain[isUsed ? 0 : 1];
    _textButtonMain->text = isClosed ? _textCollect : (isUsed ? _textUsed : _textUse);
    _imageItem->gameObject().SetActive(!isClosed);
    _imageItem->SetNativeSize();
}

}  // namespace inkpaw
