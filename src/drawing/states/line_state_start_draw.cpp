/*
 * Prepares a line for a new stroke and sets its first point. All the work is done in Tick, in one
 * pass that ends by changing to Drawing, so a line can stay in this state for as long as it is not
 * ticked.
 */
#include "drawing/states/line_state_start_draw.hpp"

#include "core/camera_controller.hpp"
#include "core/game_controller.hpp"
#include "drawing/line_facade.hpp"
#include "drawing/line_manager.hpp"
#include "drawing/line_renderer_line.hpp"
#include "drawing/line_rigidbody_2d.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/storage/config.hpp"

namespace inkpaw {

_LineStateStartDraw::Settings _LineStateStartDraw::Settings::Read(const Config& config) {
    return {.scaleLineDefault = config["scaleLineDefault"].AsVector3()};
}

void _LineStateStartDraw::Inject(Container& container) {
    container.Fill(_lineFacade, _lineManager, _settings, _lineRigidbody, _lineRenderer, _gameController);
}

void _LineStateStartDraw::Tick() {
    // A line can be used again, so what an earlier stroke left behind is reset first.
    _lineFacade->isDrawComplete = false;
    _lineRigidbody->SetTypeBody(true);
    _lineFacade->mytrf().SetLocalScale(_settings->scaleLineDefault);
    _lineFacade->SetInFront(true);

    LineRenderer& outline = _lineRenderer->lineRenderer();
    // _LineStateDrawing takes over this count and measures the finger's way from point 0, so that
    // point must be set before the state changes.
    outline.SetPositionCount(1);
    outline.loop = false;
    _lineRenderer->SetColorAndMaterialLine(false);

    const Vector2 finger = _gameController->cameraController().posMouse();
    outline.SetPosition(0, finger);
    _lineFacade->AddElementListPoinsLIne(finger);
    _lineManager->ChangeStateDrawLine(_StateDrawLine::Drawing);
}

}  // namespace inkpaw
