/*
 * Builds a milk drop and tests its height once per interval instead of on each update, so a drop
 * may stay active for about three seconds after passing below -8.
 */
#include "world/milk_box/set_active_milk_drop.hpp"

#include "platform/scene/game_object.hpp"
#include "world/level_objects.hpp"

namespace inkpaw {

_SetActiveMilkDrop& _SetActiveMilkDrop::Build(GameObject& object) {
    BuildMilkDrop(object);
    return object.Add<_SetActiveMilkDrop>();
}

void _SetActiveMilkDrop::OnUpdate(float deltaTime) {
    _timeCheckPos += deltaTime;
    if (_timeCheckPos <= _maxTimeCheckPos) return;
    _timeCheckPos = 0.0f;
    if (_myTrf->position().y < static_cast<float>(_valuePosYInActive)) gameObject().SetActive(false);
}

}  // namespace inkpaw
