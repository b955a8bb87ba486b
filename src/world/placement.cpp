/*
 * Puts an object in its place and stops the bodies found in its children, so that no speed from
 * before carries over.
 */
#include "world/placement.hpp"

#include "core/my_tag_game_object.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/game_object.hpp"

namespace inkpaw {

void Place(GameObject& object, const _InfoAGameobjectOnMap& info) {
    object.transform().SetRotation(info.rotation);
    object.transform().SetLocalScale({info.scale, 0.0f});
    // Comes last because this overload records the place, by which time rotation and scale must be
    // set.
    Place(object, info.pos);
}

void Place(GameObject& object, Vector2 position) {
    object.transform().SetPosition(position);
    for (Rigidbody* body : object.FindAllInChildren<Rigidbody>()) {
        body->SetVelocity({});
        body->SetAngularVelocity(0.0f);
    }
    _MyTagGameObject::RecordPlace(object);
}

}  // namespace inkpaw
