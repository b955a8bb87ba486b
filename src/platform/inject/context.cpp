/*
 * Ticks the container's own `Tickable` singles in the order they were made.
 */
#include "platform/inject/context.hpp"

namespace inkpaw {

void Context::Tick() {
    for (Tickable* service : _container.tickables()) service->Tick();
}

}  // namespace inkpaw
