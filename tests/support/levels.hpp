#pragma once

#include <vector>

#include "support/game.hpp"

namespace inkpaw {

/// Small levels, one for each goal, and the move that wins each.
namespace levels {

/// The top of the floor in every level that has one.
inline constexpr float kFloorY = -3.0f;

_InfoAGameobjectOnMap At(Vector2 position, Vector2 scale = Vector2{1.0f}, Quaternion rotation = kNoRotation);
/// A ground shape with these corners in the world.
_DataSpline Shape(const std::vector<Vector2>& corners);
/// The level with a hint of one shape.
TestLevel WithHint(TestLevel level, const std::vector<Vector2>& outline);

/// A floor, and a cat at its left end that has no way to win.
TestLevel Floor();

/// A plank lies on the box in the middle of the floor.
TestLevel GiftBox();
void WinGiftBox(Game& game);

/// A pool on the right that one shape fills.
TestLevel ShallowPool();
void WinShallowPool(Game& game);

/// The same pool with a duck on it, which one shape lifts into its zone.
TestLevel DuckPond();
void WinDuckPond(Game& game);

/// The donut hangs over a ramp that leads to the cat.
TestLevel DonutRamp();
void WinDonutRamp(Game& game);

/// The bull dog stands in the open.
TestLevel BullDogInTheOpen();
void WinBullDogInTheOpen(Game& game);

/// The bull dog stands on a plank that balances on a post.
TestLevel BullDogOnASeesaw();
void WinBullDogOnASeesaw(Game& game);

/// With its milk box. It cannot be won.
TestLevel ThirstyDog();

}  // namespace levels

/// The levels that ship, in playing order, made from their editing scenes.
std::vector<TestLevel> ShippedLevels();

}  // namespace inkpaw
