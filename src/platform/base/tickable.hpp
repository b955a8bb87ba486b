#pragma once

namespace inkpaw {

/// The per-frame hook, for a component or for a service of a container.
class Tickable {
public:
    virtual ~Tickable() = default;
    virtual void Tick() = 0;
};

}  // namespace inkpaw
