#pragma once

#include <cstdint>

#include "core/updateable.hpp"
#include "platform/scene/component.hpp"

namespace inkpaw {

class _EventFunctionGameController;
class _GameController;
class _LineRendererLine;
class _LineView;

/// Dresses a stroke in the trace that the player chose in the shop: plain, sparkles at the finger, or a rainbow.
class _TraceLine : public Component, public _IUpdateable {
public:
    /// Throws `std::runtime_error` when no known trace is in use.
    void SetTraceLine();
    void SetInActiveTraceLine();
    void SetActiveTraceParticleLine();
    void SetInActiveTraceParticleLine();
    void SetDefaultGradientLine();

    void OnUpdate(float deltaTime) override;

private:
    static constexpr std::uint8_t kNoTrace = 254;

    void Inject(Container& container) override;
    void FollowPointer();

    /// All lines share the sparkle, so a line holds it only during its own stroke.
    GameObject* _traceParticleLine = nullptr;
    std::uint8_t _indexTraceLine = kNoTrace;
    _LineView* _lineView = nullptr;
    _LineRendererLine* _lineRenderer = nullptr;
    _GameController* _gameController = nullptr;
    _EventFunctionGameController* _eventFunctionGame = nullptr;
};

}  // namespace inkpaw
