#pragma once

#include <cstdint>

namespace inkpaw {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;
/// Lets a wait that is a whole number of frames end on that frame, whichever way its float was rounded. Seconds.
inline constexpr double kTimeTolerance = 1e-4;

/// The logic clock. Every frame lasts `kFrameSeconds` of real time; game time runs `timeScale` times as fast.
class Time {
public:
    /// 0 pauses game time, and with it physics, waits in seconds and most tweens.
    float timeScale = 1.0f;

    std::int64_t frame() const { return _frame; }
    float deltaTime() const { return kFrameSeconds * timeScale; }
    float unscaledDeltaTime() const { return kFrameSeconds; }
    /// Seconds of game time since the start.
    double now() const { return _now; }

    void Advance() {
        ++_frame;
        _now += static_cast<double>(timeScale) / kFramesPerSecond;
    }

private:
    std::int64_t _frame = 0;
    double _now = 0.0;
};

}  // namespace inkpaw
