/*
 * Offers coins for a video when a purchase fails for lack of them. The payment and the closing
 * take separate paths: OnCreate registers the payment with the ads manager, while the closing is
 * passed along with each request for a video. The button's pulse and the close button's fade start
 * in OnEnable and are put back in SetDisable.
 */
#include "ui/popups/popup_not_enough_coin.hpp"

#include "data/data_game.hpp"
#include "platform/inject/container.hpp"
#include "platform/scene/game_object.hpp"
#include "services/ads_manager.hpp"
#include "ui/button_effects.hpp"
#include "ui/popups/coin_offer.hpp"
#include "ui/widget_kit.hpp"

namespace inkpaw {

_PopupNotEnoughCoin& _PopupNotEnoughCoin::Build(GameObject& object) {
    const PopupFrame frame = kit::AddPopupFrame(object, _TypePopup::UI_NotEnoughCoin);
    auto& popup = object.Add<_PopupNotEnoughCoin>(frame);

    GameObject& window = kit::AddWindow(frame.content, "OOPS!", {860, 1060});
    kit::AddPicture(window, "ui/cat_sad", {0, 190});
    kit::AddText(window, "Not enough coins", kit::Plain(72), {0, -90}, 720);
    kit::AddText(window, "Watch a video to get more!", kit::Plain(50), {0, -180}, 720);
    popup._btnWatchVideo = &AddCoinVideoButton(window, -350, [&popup] { popup.OnClickWatchVideo(); });
    popup._imageBtnClose = &kit::AddCloseButton(window, [&popup] { popup.OnClickEscape(); });
    return popup;
}

void _PopupNotEnoughCoin::Inject(Container& container) {
    _PopupScaler::Inject(container);
    container.Fill(_adsManager, _dataGame, _fadeButton, _scaleButton);
}

void _PopupNotEnoughCoin::OnCreate() {
    _PopupScaler::OnCreate();
    // The index must be the one given to ShowVideoReward, or the video would not lead to this
    // payment.
    _adsManager->arrRewardVideo()[_indexWatchVideoReward] = [this] { DoRewardWatchVideo(); };
    _fadeButton->SetDefaultFadeButtonRawImage(*_imageBtnClose);
}

void _PopupNotEnoughCoin::OnEnable() {
    _PopupScaler::OnEnable();
    _fadeButton->DoFadeButtonRawImage(*_imageBtnClose);
    _scaleButton->PlayTweenScaleButton(*_btnWatchVideo, true);
}

void _PopupNotEnoughCoin::SetDisable() {
    _PopupScaler::SetDisable();
    _scaleButton->PlayTweenScaleButton(*_btnWatchVideo, false);
    _fadeButton->SetDefaultFadeButtonRawImage(*_imageBtnClose);
}

void _PopupNotEnoughCoin::OnClickWatchVideo() {
    const auto close = [this] { OnClickEscape(); };
    // Closing hangs on this callback and not on the reward, so DoRewardWatchVideo has no need to
    // close the popup.
    _adsManager->ShowVideoReward({}, close, _indexWatchVideoReward);
}

void _PopupNotEnoughCoin::DoRewardWatchVideo() {
    // Just pays the coins. The purchase that opened the popup has already returned, so the player
    // has to press the item again.
    _dataGame->PlusCoinInGame(kCoinsPerVideo);
}

}  // namespace inkpaw
