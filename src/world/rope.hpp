#pragma once

#include "platform/base/tickable.hpp"
#include "platform/scene/component.hpp"

namespace inkpaw {

/// A rope. It has no behaviour, and no kind of level object uses it.
class _Rope : public Component, public Tickable {
public:
    void Tick() override {}

private:
    void OnStart() override {}
};

}  // namespace inkpaw
