#pragma once

namespace inkpaw {

class DesktopApplication;
class Engine;
class GlPainter;
class GlWindow;
struct FrameRate;

/// Plays the engine's scene in the window, letterboxed, until the window is closed or the game quits. Keeps
/// `frameRate` current.
void RunGameLoop(Engine& engine, GlWindow& window, GlPainter& painter, DesktopApplication& application,
                 FrameRate& frameRate);

}  // namespace inkpaw
