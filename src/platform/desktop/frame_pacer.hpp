#pragma once

#include <chrono>

namespace inkpaw {

/// Says when logic frames are due: 60 a second, whatever the display does.
///
/// A loop sleeps until `nextFrame`, runs the frames that are due and shows one picture. No picture then repeats the
/// one before, and a display at about 60 Hz gets one frame for each however its timing jitters.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// After a longer stall the game slows down instead of leaping ahead.
    static constexpr int kMostFramesPerPicture = 5;

    explicit FramePacer(Clock::time_point start) : _nextFrame(start) {}

    Clock::time_point nextFrame() const { return _nextFrame; }
    int TakeDueFrames(Clock::time_point now);

private:
    Clock::time_point _nextFrame;
};

/// Counts pictures over half a second at a time.
class PictureCounter {
public:
    explicit PictureCounter(FramePacer::Clock::time_point start) : _start(start) {}

    void Count(FramePacer::Clock::time_point now);
    float perSecond() const { return _perSecond; }

private:
    FramePacer::Clock::time_point _start;
    int _pictures = 0;
    float _perSecond = 0.0f;
};

}  // namespace inkpaw
