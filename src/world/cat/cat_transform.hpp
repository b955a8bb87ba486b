#pragma once

#include "platform/base/event.hpp"
#include "world/main_character.hpp"

namespace inkpaw {

class Container;
class Tweens;
class _Attempt;

/// Places the cat and walks it.
class _CatTransform : public _CharacterTransform {
public:
    using _CharacterTransform::_CharacterTransform;

    void Inject(Container& container);

    Vector2 GetPosition() const;
    void SetInfor(const _InfoAGameobjectOnMap& info);
    /// `duration` is seconds. The walk ends with the attempt, without completing.
    void CatGoToPosFinishCat(Vector2 posFinishCat, float duration, Action doSomethingOncompleteTween);

private:
    _Attempt* _attempt = nullptr;
    Tweens* _tweens = nullptr;
};

}  // namespace inkpaw
