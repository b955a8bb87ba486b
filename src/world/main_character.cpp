/*
 * Holds a character's current state, passing collisions to it, and forwards placement to the
 * transform.
 */
#include "world/main_character.hpp"

#include "platform/scene/scene.hpp"

namespace inkpaw {

void _CurrentState::Leave(Scene& scene) {
    if (!_state) return;
    _state->Dispose();
    // Not destroyed here, since one of the state's own hooks may still be running.
    scene.Retire(std::move(_state));
}

void _CurrentState::Enter(std::unique_ptr<_MainCharacterStateClass> state) {
    // Stored before it starts, so that StartState can already replace it.
    _state = std::move(state);
    _state->StartState();
}

void _CurrentState::OnCollisionEnter(Collider& other) {
    if (_state) _state->OnCollisionEnter(other);
}

void _CharacterTransform::SetPosition(Vector2 position) {
    _myTrf.SetPosition(position);
}

void _CharacterTransform::SetRotation(Quaternion rotation) {
    _myTrf.SetRotation(rotation);
}

void _CharacterTransform::SetLocalScale(Vector3 scale) {
    _myTrf.SetLocalScale(scale);
}

}  // namespace inkpaw
