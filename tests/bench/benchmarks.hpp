#pragma once

namespace benchmark {
class State;
}

// Each notes its figures. An iteration's time is that of the work named here, without what leads up to it.

namespace inkpaw {

/// Every logic frame from the first stroke of a pile until its last shape has landed.
void PileFrames(benchmark::State& state);
/// The frame in which a stroke of 300 points is released.
void ReleaseOfLongStroke(benchmark::State& state);
/// Loading every level, each up to its first picture with everything in it.
void LevelLoads(benchmark::State& state);
/// Leaving every level at rest.
void RestingAllocations(benchmark::State& state);

void DrawCalls(benchmark::State& state);
/// A few frames, with their pictures, of every level and of the pile.
void PicturesASecond(benchmark::State& state);
/// The longest frames of a tour of screens whose pictures have never been drawn.
void FirstSights(benchmark::State& state);

/// From the start of the game's process to its first picture.
void FirstPicture(benchmark::State& state);
/// Starting the game's process, and playing a level in it.
void LevelMemory(benchmark::State& state);

}  // namespace inkpaw
