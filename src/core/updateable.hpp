#pragma once

namespace inkpaw {

/// Gets one call a frame from `_EventFunctionGameController` while it is registered there.
class _IUpdateable {
public:
    virtual ~_IUpdateable() = default;
    /// `deltaTime` is real time in seconds, so it runs on while the game is paused.
    virtual void OnUpdate(float deltaTime) = 0;
};

}  // namespace inkpaw
