/*
 * Keeps bindings in a list and makes their singles on demand. A lookup tries its own bindings
 * first and then the parent's, so a child can replace what its parent offers.
 */
#include "platform/inject/container.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

namespace inkpaw {

// Destroys the newest first. A single is listed before it is injected, so one that was first made
// for that injection goes before the single that asked for it.
Container::~Container() {
    while (!_singles.empty()) _singles.pop_back();
}

void Container::Initialize() {
    for (Binding& binding : _bindings) {
        if (binding.isEager) InstanceOf(binding);
    }
    // Runs after all eager singles exist, so each can use the others. A second call would
    // initialise them again.
    for (Initializable* single : _initializables) single->Initialize();
}

void Container::Add(Binding binding) {
    const auto isSame = [&](const Binding& held) { return held.type == binding.type && held.id == binding.id; };
    if (std::ranges::any_of(_bindings, isSame)) throw std::logic_error(fmt::format("{} is bound twice", *binding.type));
    _bindings.push_back(std::move(binding));
}

bool Container::Has(TypeKey type, BindingId id) const {
    return std::ranges::any_of(_bindings, [&](const Binding& held) { return held.type == type && held.id == id; }) ||
           (_parent && _parent->Has(type, id));
}

void* Container::Find(TypeKey type, BindingId id, TypeKey consumer) {
    for (Binding& binding : _bindings) {
        const bool isOffered = !binding.consumer || binding.consumer == consumer;
        if (binding.type == type && binding.id == id && isOffered) return InstanceOf(binding);
    }
    if (!_parent) throw std::logic_error(fmt::format("no binding for {}", *type));
    return _parent->Find(type, id, consumer);
}

void* Container::InstanceOf(Binding& binding) {
    // `make` sets `instance` before it injects, so when A needs B and B needs A, the inner lookup
    // finds A and the recursion ends.
    if (!binding.instance) binding.make(*this, binding);
    return binding.instance;
}

}  // namespace inkpaw
