#pragma once

#include <memory>

#include "drawing/states/line_state_class.hpp"
#include "platform/base/math.hpp"

namespace inkpaw {

class Config;
class Container;
class Input;
struct Mesh;
class _CreateCircleLine;
class _CreateLineHint;
class _GameController;
class _LineCollider;
class _LineFacade;
class _LineManager;
class _LineMeshController;
class _LineRendererLine;
class _LineRigidbody2D;
class _TraceLine;

/// A ball held under the finger, which touches nothing until it is let go.
class _LineStateDrawSpecial final : public _LineStateClass {
public:
    struct Settings {
        /// One unit across, like the outline and the collider, before `vtScale`.
        std::shared_ptr<const Mesh> meshSphere;
        Vector3 vtScale{1.0f};

        static Settings Read(const Config& config);
    };

    void Inject(Container& container);
    void Enter() override;
    void Tick() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Release();

    _LineFacade* _lineFacade = nullptr;
    _LineManager* _lineManager = nullptr;
    _LineRigidbody2D* _lineRigidbody = nullptr;
    const Settings* _settings = nullptr;
    _GameController* _gameController = nullptr;
    _LineCollider* _lineCollider = nullptr;
    _LineMeshController* _lineMeshController = nullptr;
    _LineRendererLine* _lineRenderer = nullptr;
    _TraceLine* _traceLine = nullptr;
    _CreateCircleLine* _createCircleLine = nullptr;
    _CreateLineHint* _createLineHint = nullptr;
    Input* _input = nullptr;

    /// The ball covers something that it may not be dropped on.
    bool _isCircleTriggerAnything = false;
};

}  // namespace inkpaw
