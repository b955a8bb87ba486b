/*
 * Shows the coin counter and pays coins for a rewarded video. The click asks the ads manager for
 * the video, and the reward comes back through the handler that OnCreate registers. The button's
 * scale effect runs from OnEnable until SetDisable.
 */
#include "ui/popups/popup_shop.hpp"

#include "data/data_game.hpp"
#include "data/data_pure_game.hpp"
#include "platform/inject/container.hpp"
#include "platform/scene/game_object.hpp"
#include "services/ads_manager.hpp"
#include "ui/button_effects.hpp"
#include "ui/popups/coin_offer.hpp"
#include "ui/widget_kit.hpp"

namespace inkpaw {

_PopupShop& _PopupShop::Build(GameObject& object) {
    const PopupFrame frame = kit::AddPopupFrame(object, _TypePopup::UI_Shop);
    auto& popup = object.Add<_PopupShop>(frame);
    popup._textcoin = &kit::AddCoinCounter(frame.content);

    GameObject& window = kit::AddWindow(frame.content, "SHOP", {860, 1020});
    AddShowpiece(window, "ui/coin_pile", 130);
    kit::AddText(window, "Watch a video, get coins!", kit::Plain(58), {0, -160}, 720);
    popup._btnWatchVideo = &AddCoinVideoButton(window, -330, [&popup] { popup.OnClickBtnWatchVideo(); });
    kit::AddCloseButton(window, [&popup] { popup.OnClickEscape(); });
    return popup;
}

void _PopupShop::Inject(Container& container) {
    _PopupScaler::Inject(container);
    container.Fill(_adsManager, _dataGame, _scaleButton);
}

void _PopupShop::OnCreate() {
    _PopupScaler::OnCreate();
    // The click passes the same index to ShowVideoReward, which ties the video to this reward.
    _adsManager->arrRewardVideo()[_indexRewardWatchVideo] = [this] { DoRewardedPlus200Coins(); };
}

void _PopupShop::OnEnable() {
    _PopupScaler::OnEnable();
    _scaleButton->PlayTweenScaleButton(*_btnWatchVideo, true);
}

void _PopupShop::SetDisable() {
    // Stops the effect that OnEnable started before the popup itself goes away.
    _scaleButton->PlayTweenScaleButton(*_btnWatchVideo, false);
    _PopupScaler::SetDisable();
}

void _PopupShop::SetTextCoin(int numCoin) {
    _textcoin->text = std::to_string(numCoin);
}

void _PopupShop::OnClickBtnWatchVideo() {
    _adsManager->ShowVideoReward({}, {}, _indexRewardWatchVideo);
}

void _PopupShop::DoRewardedPlus200Coins() {
    // The amount is set by kCoinsPerVideo, whatever number the method's name gives. The counter is
    // read after the addition, so the order of these two lines matters.
    _dataGame->PlusCoinInGame(kCoinsPerVideo);
    SetTextCoin(_dataPureGame->getNumCoin());
}

}  // namespace inkpaw
