/*
 * Switches a milk box between its states, of which the manager holds one object each. A change
 * looks up the new state by its enum value and starts it; idle and finish then pass the call on to
 * the box manager's default action.
 */
#include "world/milk_box/box_milk_states.hpp"

#include "world/milk_box/box_milk_manager.hpp"

namespace inkpaw {

void _BoxMilkStateClass::Inject(Container& container) {
    container.Fill(_facadeBoxMilk, _boxMilkManager);
}

void _BoxMilkStateIdle::Start() {
    _boxMilkManager->DoStateDefault();
}

void _BoxMilkStateFinish::Start() {
    _boxMilkManager->DoStateDefault();
}

void _BoxMilkStateManager::Inject(Container& container) {
    Constructor(container.Resolve<_BoxMilkStateIdle>(), container.Resolve<_BoxStatePourMilk>(),
                container.Resolve<_BoxMilkStateFinish>());
}

void _BoxMilkStateManager::Constructor(_BoxMilkStateIdle& idle, _BoxStatePourMilk& pour, _BoxMilkStateFinish& finish) {
    _listState = {&idle, &pour, &finish};
}

void _BoxMilkStateManager::ChangeStateBoxMilk(_StateBoxMilk state) {
    // The field begins as `Null`, so the first change to `Idle` gets past this check and starts
    // the state.
    if (state == _stateBoxMilk) return;
    _stateBoxMilk = state;
    _state = _listState.at(static_cast<std::size_t>(state));
    _state->Start();
}

}  // namespace inkpaw
