/*
 * Calls the registered objects once a frame, after answering the back key. Deregistering only
 * empties a slot, and `Tick` removes the empty slots it met once its loop is over, so calls made
 * during the loop do not shift the others.
 */
#include "core/event_function_game_controller.hpp"

#include <algorithm>

#include "core/play_state.hpp"
#include "core/updateable.hpp"
#include "platform/base/faults.hpp"
#include "platform/inject/container.hpp"
#include "platform/input.hpp"
#include "platform/timing/time.hpp"
#include "ui/popup_controller.hpp"

namespace inkpaw {

void _EventFunctionGameController::Inject(Container& container) {
    container.Fill(_popupController, _faults, _input, _time);
}

void _EventFunctionGameController::RegisterUpdateableObject(_IUpdateable& go) {
    if (std::ranges::find(_listUpdateInGames, &go) == _listUpdateInGames.end()) _listUpdateInGames.push_back(&go);
}

void _EventFunctionGameController::DeregisterUpdateableObject(_IUpdateable& go) {
    std::ranges::replace(_listUpdateInGames, &go, nullptr);
}

void _EventFunctionGameController::OnClearListUpdateWhenChangeScene() {
    _listUpdateInGames.clear();
    // These indexes belong to the list just cleared. Left in place during a pass, they would make
    // `Tick` erase slots that no longer exist.
    _indexElementInListNull.clear();
}

void _EventFunctionGameController::Tick() {
    _dt = _time->unscaledDeltaTime();
    _listCount = _listUpdateInGames.size();
    AnswerBackKey();

    // By index and up to the current end, because a call may register, deregister or clear.
    for (std::size_t i = 0; i < _listUpdateInGames.size(); ++i) {
        if (_IUpdateable* go = _listUpdateInGames[i]) {
            _faults->Guard([&] { go->OnUpdate(_dt); });
        } else {
            _indexElementInListNull.push_back(i);
        }
    }
    // Erases from the highest index down, so the lower ones stay valid: with slots 1 and 3 empty,
    // 3 goes first. A slot emptied after the loop has passed it waits for the next frame.
    for (; !_indexElementInListNull.empty(); _indexElementInListNull.pop_back()) {
        _listUpdateInGames.erase(_listUpdateInGames.begin() +
                                 static_cast<std::ptrdiff_t>(_indexElementInListNull.back()));
    }
}

void _EventFunctionGameController::AnswerBackKey() {
    const bool isBareMenu =
        _popupController->typeScene() == _TypeScene::MainMenu && _popupController->indexSortOrderCanvas() == 0;
    if (_input->backWentDown() && isBareMenu) _popupController->SetActivePopup(_TypePopup::UI_QuitGame);
}

}  // namespace inkpaw
