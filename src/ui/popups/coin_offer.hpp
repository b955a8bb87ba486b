#pragma once

#include <string_view>

#include "platform/base/event.hpp"

namespace inkpaw {

class GameObject;
class Transform;

/// What a rewarded video pays in the coin popups.
inline constexpr int kCoinsPerVideo = 200;

/// For templates: `picture` in front of a burst of rays. `y` is in canvas units from the window's centre.
void AddShowpiece(GameObject& window, std::string_view picture, float y);
/// For templates: the button "video", which offers `kCoinsPerVideo`.
Transform& AddCoinVideoButton(GameObject& window, float y, Action onClick);

}  // namespace inkpaw
