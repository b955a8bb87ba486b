#pragma once

#include "core/tags.hpp"
#include "platform/scene/component.hpp"

namespace inkpaw {

/// Marks an object as a drawn line. No newer line may close over it, and one that tries leaves it where it is.
class _LineTag : public Component, public _IMainTagable, public _ISetInfoable {
public:
    _TagInGame mainTagGameObject() const override { return _TagInGame::Line; }
    _TypeCanFill tagCanFillGameObject() const override { return _TypeCanFill::CantFill; }
    void SetInfoGameObjectWhenDisableLine() override {}
};

}  // namespace inkpaw
