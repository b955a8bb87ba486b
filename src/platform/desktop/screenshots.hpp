#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/desktop/bitmap.hpp"

namespace inkpaw {

class Engine;
class Painter;

/// Draws a scene with the game's own renderer, without a window or a display.
class Screenshots {
public:
    static constexpr int kUsualHeight = 960;

    /// Throws `std::runtime_error` when there is no OpenGL ES.
    Screenshots();
    ~Screenshots();

    /// Writes the whole screen as a PNG, `height` pixels high.
    void Save(const Engine& engine, const std::filesystem::path& file, int height = kUsualHeight);
    Bitmap Take(const Engine& engine, int height = kUsualHeight);
    /// What `paint` shows once its pictures have settled, which takes more than one call of it.
    Bitmap Take(PixelSize size, const std::function<void(Painter&)>& paint);

    /// How many the latest picture took.
    int drawCalls() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace inkpaw
