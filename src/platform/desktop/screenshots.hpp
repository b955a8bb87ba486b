#pragma once

#include <filesystem>
#include <memory>

namespace inkpaw {

class Engine;

/// Draws a scene with the game's own renderer, without a window or a display.
class Screenshots {
public:
    /// Throws `std::runtime_error` when there is no OpenGL ES.
    Screenshots();
    ~Screenshots();

    /// Writes the whole screen as a PNG, `height` pixels high.
    void Save(const Engine& engine, const std::filesystem::path& file, int height = 960);

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace inkpaw
