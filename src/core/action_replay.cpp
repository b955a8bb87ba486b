/*
 * Keeps pointers it does not own, without duplicates, so an object resets once per replay and must
 * deregister before it is destroyed.
 */
#include "core/action_replay.hpp"

#include <algorithm>

namespace inkpaw {

void _ActionReplay::RegisterDoReplay(_IDoActionReplayable& go) {
    if (std::ranges::find(_listDoReplay, &go) == _listDoReplay.end()) _listDoReplay.push_back(&go);
}

void _ActionReplay::DeregisterDoreplay(_IDoActionReplayable& go) {
    std::erase(_listDoReplay, &go);
}

void _ActionReplay::DoActionReplayGame() {
    for (_IDoActionReplayable* go : _listDoReplay) go->DoReplay();
}

}  // namespace inkpaw
