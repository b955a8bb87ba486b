/*
 * Registers a renderer with the stage while it is enabled; the destructor also takes a live one
 * off the stage before it is gone.
 */
#include "platform/render/renderer.hpp"

#include "platform/inject/container.hpp"
#include "platform/render/stage.hpp"

namespace inkpaw {

Renderer::~Renderer() {
    if (isLive()) Renderer::OnDisable();
}

void Renderer::Inject(Container& container) {
    container.Fill(_stage);
}

void Renderer::OnEnable() {
    if (_stage) _stage->Add(*this);
}

void Renderer::OnDisable() {
    if (_stage) _stage->Remove(*this);
}

}  // namespace inkpaw
