/*
 * Keeps one event per signal type: subscribing adds a handler to it and firing calls it at once.
 * Both need the signal to be declared first, and otherwise throw `std::logic_error` with its name.
 */
#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "platform/base/event.hpp"
#include "platform/base/type_key.hpp"

namespace inkpaw {

/// Carries signals, which are empty types, between objects that do not know each other.
class SignalBus {
public:
    template <class Signal>
    void Declare() {
        // Declaring a signal again keeps the event and its handlers.
        _signals.try_emplace(KeyOf<Signal>());
    }

    template <class Signal>
    void Subscribe(Action handler) {
        Declared(KeyOf<Signal>()).Add(std::move(handler));
    }

    template <class Signal>
    void Fire() {
        Declared(KeyOf<Signal>())();
    }

private:
    Event<>& Declared(TypeKey signal) {
        const auto found = _signals.find(signal);
        if (found == _signals.end()) throw std::logic_error("undeclared signal " + std::string{*signal});
        return found->second;
    }

    std::map<TypeKey, Event<>> _signals;
};

}  // namespace inkpaw
