/*
 * Gives the stroke the look of the trace skin in use: particles that follow the pointer, a rainbow
 * gradient, or the default gradient. SetTraceLine picks the skin and sets both particles and
 * gradient. While particles are shown, the object is registered for updates and moves them each
 * time.
 */
#include "drawing/trace_line.hpp"

#include <stdexcept>

#include "core/camera_controller.hpp"
#include "core/event_function_game_controller.hpp"
#include "core/game_controller.hpp"
#include "data/data_skin_type_buy.hpp"
#include "drawing/line_renderer_line.hpp"
#include "drawing/line_view.hpp"
#include "drawing/skin_trace.hpp"
#include "platform/inject/container.hpp"
#include "platform/render/particle_system.hpp"

namespace inkpaw {

void _TraceLine::Inject(Container& container) {
    container.Fill(_lineView, _lineRenderer, _gameController, _eventFunctionGame);
}

void _TraceLine::SetTraceLine() {
    // The first Used entry wins. If there is none, or it lies beyond Trace3, this throws before
    // anything has changed.
    const auto used = FirstIndexOf(_lineView->dataTracesLine(), _TypeElementSkin::Used);
    if (!used || *used > static_cast<std::size_t>(_SkinTrace::Trace3))
        throw std::runtime_error("data traces not found");
    _indexTraceLine = static_cast<std::uint8_t>(*used);

    const auto trace = static_cast<_SkinTrace>(_indexTraceLine);
    if (trace == _SkinTrace::Trace2) {
        SetActiveTraceParticleLine();
    } else {
        // Both else branches undo what an earlier skin may have left on the line.
        SetInActiveTraceParticleLine();
    }
    if (trace == _SkinTrace::Trace3) {
        _lineRenderer->lineRenderer().colorGradient = _lineView->rainbowLine();
    } else {
        SetDefaultGradientLine();
    }
}

void _TraceLine::SetInActiveTraceLine() {
    // Only the particles stop; a rainbow gradient stays on the finished line.
    if (static_cast<_SkinTrace>(_indexTraceLine) == _SkinTrace::Trace2) SetInActiveTraceParticleLine();
}

void _TraceLine::SetActiveTraceParticleLine() {
    _traceParticleLine = _lineView->GetTraceParticleLine(static_cast<int>(_SkinTrace::Trace2));
    // Placed before it is switched on, so that the particles do not start where the last stroke
    // ended.
    FollowPointer();
    _traceParticleLine->SetActive(true);
    _traceParticleLine->Get<ParticleSystem>().Play();
    // Comes after the pointer is set, because OnUpdate uses it unchecked.
    _eventFunctionGame->RegisterUpdateableObject(*this);
}

void _TraceLine::SetInActiveTraceParticleLine() {
    // Without a running trace there is nothing to stop or deregister, so repeated calls do
    // nothing.
    if (!_traceParticleLine) return;
    _traceParticleLine->SetActive(false);
    _traceParticleLine->Get<ParticleSystem>().Pause();
    _traceParticleLine = nullptr;
    _eventFunctionGame->DeregisterUpdateableObject(*this);
}

void _TraceLine::SetDefaultGradientLine() {
    _lineRenderer->lineRenderer().colorGradient = _lineView->gradientDefault();
}

void _TraceLine::OnUpdate(float /*deltaTime*/) {
    FollowPointer();
}

void _TraceLine::FollowPointer() {
    _traceParticleLine->transform().SetPosition(_gameController->cameraController().posMouse());
}

}  // namespace inkpaw
