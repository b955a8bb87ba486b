#pragma once

#include <string>

#include "platform/base/event.hpp"
#include "platform/scene/component.hpp"

namespace inkpaw {

/// Turns a press and release on a touch-taking graphic of its object, or below it, into a click. It shows that it is
/// pressed without changing its transform.
class Button : public Component {
public:
    explicit Button(std::string buttonName, Action action = {})
        : name(std::move(buttonName)), onClick(std::move(action)) {}

    /// What tests and bug reports call it: "replay".
    std::string name;
    /// The template's own handler; it runs first.
    Action onClick;
    /// Handlers that code adds and removes at run time.
    Event<> listeners;
};

}  // namespace inkpaw
