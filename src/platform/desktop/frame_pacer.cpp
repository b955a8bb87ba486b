/*
 * Turns clock readings into due logic frames and a picture rate.
 */
#include "platform/desktop/frame_pacer.hpp"

#include "platform/timing/time.hpp"

namespace inkpaw {
namespace {

constexpr auto kFrame = FramePacer::Clock::duration{std::chrono::seconds{1}} / kFramesPerSecond;
constexpr std::chrono::milliseconds kCountingTime{500};

}  // namespace

int FramePacer::TakeDueFrames(Clock::time_point now) {
    if (now < _nextFrame) return 0;
    // At 60 a second, 40 ms late gives 2 + 1 = 3 frames.
    const auto due = (now - _nextFrame) / kFrame + 1;
    // Frames above the limit are skipped here too, so they are not made up later.
    _nextFrame += due * kFrame;
    return due > kMostFramesPerPicture ? kMostFramesPerPicture : static_cast<int>(due);
}

void PictureCounter::Count(FramePacer::Clock::time_point now) {
    ++_pictures;
    if (now - _start < kCountingTime) return;
    _perSecond = static_cast<float>(_pictures) / std::chrono::duration<float>{now - _start}.count();
    _pictures = 0;
    _start = now;
}

}  // namespace inkpaw
