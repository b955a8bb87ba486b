/*
 * Lets the player pick a number of stars and sends them on by that number. A tap on a star goes to
 * SetSpriteStar, which redraws the row and records the branch in isGotoLinkGame; Submit then reads
 * that flag in GotoLinkGame, opens the link and closes the popup. The closing hook decides whether
 * the win popup follows.
 */
#include "ui/popups/popup_rate.hpp"

#include "core/attempt.hpp"
#include "data/data_game.hpp"
#include "platform/application.hpp"
#include "platform/base/log.hpp"
#include "platform/inject/container.hpp"
#include "platform/storage/assets.hpp"
#include "platform/widgets/button.hpp"
#include "ui/popup_controller.hpp"
#include "ui/widget_kit.hpp"

namespace inkpaw {
namespace {

// Has to stay above kNumStars, as SetSpriteStar takes such a number to mean that nothing is
// chosen.
constexpr int kNoChoice = 10;
constexpr int kLowestHighRating = 4;
constexpr int kStarPitch = 146;

}  // namespace

_PopupRate& _PopupRate::Build(GameObject& object) {
    const PopupFrame frame = kit::AddPopupFrame(object, _TypePopup::UI_Rate);
    auto& popup = object.Add<_PopupRate>(frame);
    popup.imaStar = {&object.assets().GetPicture("ui/star_empty"), &object.assets().GetPicture("ui/star_full")};

    GameObject& window = kit::AddWindow(frame.content, "RATE US", {860, 1140});
    kit::AddPicture(window, "ui/cat_happy", {0, 230});
    kit::AddText(window, "How do you like the game?", kit::Plain(58), {0, -50}, 720);
    popup.BuildStars(window);
    // Built without an action: OnEnable adds the listener and SetDisable clears it, so reopening
    // does not stack a second one.
    const Image& submit =
        kit::AddButton(window, "submit", {kit::Tint::Leaf, "", "SUBMIT"}, {{0, -400}, kit::kTextButtonSize}, {});
    popup.btnSubmit = &submit.gameObject().Get<Button>();
    kit::AddCloseButton(window, [&popup] { popup.OnClickEscape(); });
    return popup;
}

void _PopupRate::BuildStars(GameObject& window) {
    for (int i = 0; i < kNumStars; ++i) {
        // The middle star stands at 0, so the five are at -292, -146, 0, 146 and 292.
        Image& star = kit::AddPicture(window, "ui/star_empty", {kStarPitch * (i - kNumStars / 2), -200});
        star.raycastTarget = true;
        btnStar[i] =
            &star.gameObject().Add<Button>("star-" + std::to_string(i + 1), [this, i] { SetSpriteStar(i + 1); });
    }
}

void _PopupRate::Inject(Container& container) {
    _PopupScaler::Inject(container);
    container.Fill(_dataPreviosBuildGame, _dataGame, _attempt, _application);
}

void _PopupRate::OnCreate() {
    _PopupScaler::OnCreate();
    // Both helpers need the scene, and GotoLinkGame dereferences them unchecked, so they must be
    // made before Submit can be pressed.
    _rate.emplace(scene());
    _feedback.emplace(scene());
}

void _PopupRate::OnEnable() {
    SetSpriteStar(kNoChoice);
    _PopupScaler::OnEnable();
    btnSubmit->listeners.Add([this] { GotoLinkGame(); });
}

// With 3, the stars 0 to 2 are filled and the flag stays false; with 4, four are filled and the
// flag turns true. With kNoChoice the row is emptied and the flag is left as it was.
void _PopupRate::SetSpriteStar(int index) {
    const bool isChoice = index <= kNumStars;
    for (int i = 0; i < kNumStars; ++i) {
        btnStar[i]->gameObject().Get<Image>().sprite = imaStar[isChoice && i < index ? 1 : 0];
    }
    if (!isChoice) return;
    isGotoLinkGame = index >= kLowestHighRating;
    // Recorded on the tap itself, before Submit is pressed.
    if (isGotoLinkGame) _dataGame->SetIsHighRatePopupGame(true);
}

void _PopupRate::GotoLinkGame() {
    if (isGotoLinkGame) {
        Log::Info(_rate->LinkRate());
        _application->OpenUrl(_rate->LinkRate());
    } else {
        _application->OpenUrl(_feedback->MailLink(*_dataPreviosBuildGame));
    }
    // Must come after the branch above, because it resets isGotoLinkGame.
    SetDisable();
}

void _PopupRate::SetDisable() {
    _PopupScaler::SetDisable();
    isGotoLinkGame = false;
    for (Button* star : btnStar) star->listeners.Clear();
    btnSubmit->listeners.Clear();
}

// The win belongs to its attempt: once that has ended, the win popup would pay for whichever level came next.
void _PopupRate::DoSomethingWhenClosePopup() {
    _PopupScaler::DoSomethingWhenClosePopup();
    // Opened from the settings in the main menu, the popup closes without a win popup.
    if (_popupController->typeScene() == _TypeScene::GamePlay && _attempt->isRunning()) {
        _popupController->SetActivePopup(_TypePopup::UI_Win);
    }
}

}  // namespace inkpaw
