/*
 * Reads and sets the cat's placement and moves it to the finish with a tween bound to the current
 * attempt. Inject has to run before the walk, which uses the attempt and the tweens.
 */
#include "world/cat/cat_transform.hpp"

#include "core/attempt.hpp"
#include "platform/inject/container.hpp"
#include "platform/scene/transform.hpp"
#include "platform/timing/tweens.hpp"
#include "world/placement.hpp"

namespace inkpaw {

void _CatTransform::Inject(Container& container) {
    container.Fill(_attempt, _tweens);
}

Vector2 _CatTransform::GetPosition() const {
    return myTrf().position();
}

void _CatTransform::SetInfor(const _InfoAGameobjectOnMap& info) {
    Place(myTrf().gameObject(), info);
}

void _CatTransform::CatGoToPosFinishCat(Vector2 posFinishCat, float duration, Action doSomethingOncompleteTween) {
    _tweens->Move(myTrf(), posFinishCat, duration)
        .SetEase(Ease::InSine)
        .During(_attempt->scope())
        .OnComplete(std::move(doSomethingOncompleteTween));
}

}  // namespace inkpaw
