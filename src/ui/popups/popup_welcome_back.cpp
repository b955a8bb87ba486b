/*
 * Offers a small gift of coins and a larger one for watching a video, and pays when the popup
 * closes. The claim label, the close button and a finished video all go through OnClickEscape, and
 * DoSomethingWhenClosePopup picks the amount from _isWatchVideo. PayUpTo keeps count of what this
 * opening has paid, so a reward that arrives late adds just the difference.
 */
#include "ui/popups/popup_welcome_back.hpp"

#include <utility>

#include <fmt/format.h>

#include "data/data_game.hpp"
#include "platform/inject/container.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/widgets/button.hpp"
#include "services/ads_manager.hpp"
#include "ui/button_effects.hpp"
#include "ui/popups/coin_offer.hpp"
#include "ui/widget_kit.hpp"

namespace inkpaw {
namespace {

constexpr int kGiftCoins = 40;

}  // namespace

_PopupWelcomeBack& _PopupWelcomeBack::Build(GameObject& object) {
    const PopupFrame frame = kit::AddPopupFrame(object, _TypePopup::UI_WelcomBack);
    auto& popup = object.Add<_PopupWelcomeBack>(frame);
    const auto close = [&popup] { popup.OnClickEscape(); };

    GameObject& window = kit::AddWindow(frame.content, "WELCOME BACK!", {860, 1180});
    AddShowpiece(window, "ui/cat_wave", 220);
    kit::AddText(window, fmt::format("Here are {} coins for you.", kGiftCoins), kit::Plain(58), {0, -70}, 720);
    kit::AddText(window, fmt::format("A video makes it {}!", kCoinsPerVideo), kit::Plain(48), {0, -148}, 720);
    popup._btnWatchVideo = &AddCoinVideoButton(window, -300, [&popup] { popup.OnClickWatchVideo(); });
    popup._textBtnClaim = &kit::AddText(window, fmt::format("CLAIM {}", kGiftCoins), kit::Plain(62), {0, -460}, 420);
    // Claiming is the same as closing, since the close itself pays.
    popup._textBtnClaim->gameObject().Add<Button>("claim", close);
    popup._imageBtnClose = &kit::AddCloseButton(window, close);
    return popup;
}

void _PopupWelcomeBack::Inject(Container& container) {
    _PopupScaler::Inject(container);
    container.Fill(_dataGame, _adsManager, _scaleButton, _fadeButton);
}

void _PopupWelcomeBack::OnCreate() {
    _PopupScaler::OnCreate();
    // Registered once under the index that OnClickWatchVideo passes, and left in place while the
    // popup is hidden, so a late reward still arrives.
    _adsManager->arrRewardVideo()[_indexArrRewardedVideo] = [this] { DoRewaredWatchVideo(); };
    HideLateButtons();
}

void _PopupWelcomeBack::OnEnable() {
    _PopupScaler::OnEnable();
    _numCoinPaid = 0;
    _scaleButton->PlayTweenScaleButton(*_btnWatchVideo, true);
    _fadeButton->DoFadeButtonRawImage(*_imageBtnClose);
    _fadeButton->DoFadeButtonTextMesh(*_textBtnClaim, 1.0f);
}

void _PopupWelcomeBack::SetDisable() {
    _PopupScaler::SetDisable();
    _scaleButton->PlayTweenScaleButton(*_btnWatchVideo, false);
    // Puts both back to their starting look, from which the next OnEnable fades them.
    HideLateButtons();
}

void _PopupWelcomeBack::HideLateButtons() {
    _fadeButton->SetDefaultFadeButtonRawImage(*_imageBtnClose);
    _fadeButton->SetDefaultFadeButtonTextMesh(*_textBtnClaim);
}

void _PopupWelcomeBack::OnClickWatchVideo() {
    _adsManager->ShowVideoReward({}, {}, _indexArrRewardedVideo);
}

void _PopupWelcomeBack::DoRewaredWatchVideo() {
    // A network may report its reward after the popup has gone and paid the small gift.
    if (!gameObject().activeSelf()) {
        PayUpTo(kCoinsPerVideo);
        return;
    }
    // Set before the close, which reads it to choose the amount.
    _isWatchVideo = true;
    OnClickEscape();
}

void _PopupWelcomeBack::DoSomethingWhenClosePopup() {
    _PopupScaler::DoSomethingWhenClosePopup();
    // Reads and clears the flag in one step, so the next opening starts without a watched video.
    PayUpTo(std::exchange(_isWatchVideo, false) ? kCoinsPerVideo : kGiftCoins);
}

void _PopupWelcomeBack::PayUpTo(int coins) {
    // The argument is a total, not an addition. If a video were worth 100, a late reward after the
    // 40 would add 60, and a repeated one 0. A smaller total after a larger one would pass on a
    // negative amount.
    _dataGame->PlusCoinInGame(coins - _numCoinPaid);
    _numCoinPaid = coins;
}

}  // namespace inkpaw
