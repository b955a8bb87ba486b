#pragma once

#include "platform/base/math.hpp"
#include "platform/scene/component.hpp"

namespace inkpaw {

/// Where a widget sits in its parent's rectangle. Anchors are fractions of that rectangle from its bottom left corner;
/// the rest is in canvas units, y upward. A widget's origin is always its centre.
struct Placement {
    /// From the middle of the anchors to the widget's centre.
    Vector2 position{};
    /// Added to the span between the anchors, so it is the size itself when they coincide.
    Vector2 size{};
    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};

    static Placement Anchored(Vector2 anchor, Vector2 position, Vector2 size) {
        return {position, size, anchor, anchor};
    }
    static Placement Fill() { return {{}, {}, Vector2{0.0f}, Vector2{1.0f}}; }
};

/// Gives an object under a canvas its rectangle. It writes the local position when its placement or its parent's size
/// changes, and at no other time, so tweens may move the transform freely.
class RectTransform : public Component {
public:
    explicit RectTransform(const Placement& placement = {});

    Vector2 size() const;
    /// In the object's own space.
    Rect rect() const { return Rect::Around({}, size()); }
    Vector2 sizeDelta() const;
    void SetSizeDelta(Vector2 size);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
};

/// For templates: a new last child of `parent` with a `RectTransform`.
GameObject& AddWidget(GameObject& parent, const char* name, const Placement& placement);

}  // namespace inkpaw
