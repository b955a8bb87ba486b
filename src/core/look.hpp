#pragma once

#include <string_view>

#include "platform/base/color.hpp"

namespace inkpaw {

/// The colours that the art is made of.
namespace palette {
inline constexpr Color kInk = Color::Hex(0x3B2A3A);
inline constexpr Color kCream = Color::Hex(0xFFF6E5);
inline constexpr Color kGinger = Color::Hex(0xF6A24B);
inline constexpr Color kPink = Color::Hex(0xFF9FB0);
inline constexpr Color kTeal = Color::Hex(0x4FC3C7);
inline constexpr Color kSun = Color::Hex(0xFFD24C);
inline constexpr Color kCoral = Color::Hex(0xFF6F61);
inline constexpr Color kLeaf = Color::Hex(0x7CCB6B);
inline constexpr Color kPlum = Color::Hex(0x8F7BC4);
}  // namespace palette

/// Sorting orders in the world, back to front.
namespace order {
inline constexpr int kMarks = 0;
inline constexpr int kCharacter = 10;
inline constexpr int kProps = 20;
inline constexpr int kLine = 30;
inline constexpr int kWater = 40;
inline constexpr int kShapes = 50;
inline constexpr int kStroke = 60;
inline constexpr int kPins = 70;
inline constexpr int kHint = 80;
inline constexpr int kPointer = 90;
}  // namespace order

/// Sorting orders of canvases. Open popups count up from 1.
namespace canvas_order {
inline constexpr int kBackground = -1;
inline constexpr int kScreen = 0;
inline constexpr int kCurtain = 100;
}  // namespace canvas_order

/// The layer of everything that stops a stroke.
inline constexpr std::string_view kObjectMapLayer = "objectMap";

}  // namespace inkpaw
