#pragma once

#include <string>

namespace inkpaw {

class Scene;

/// Knows the way to the game's store page.
class _Rate {
public:
    explicit _Rate(Scene& scene) : _scene(scene) {}

    const std::string& LinkRate();

private:
    Scene& _scene;
    /// Empty until it is first asked for.
    std::string _linkRate;
};

}  // namespace inkpaw
