#pragma once

#include <optional>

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

/// Gives an object under a canvas its rectangle. It moves the object only when its anchors move,
/// so tweens may move the transform freely.
class RectTransform : public Component {
public:
    explicit RectTransform(const Placement& placement = {}) : _placement(placement) {}

    Vector2 size() const;
    /// In the object's own space.
    Rect rect() const { return Rect::Around({}, size()); }
    /// The upright rectangle around it, in screen pixels.
    Rect screenRect() const;
    Vector2 sizeDelta() const { return _placement.size; }
    void SetSizeDelta(Vector2 size);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

private:
    friend GameObject& AddWidget(GameObject& parent, const char* name, const Placement& placement);

    void Inject(Container& container) override;
    Vector2 ParentSize() const;
    void Layout();

    Placement _placement;
    /// Where the middle of the anchors lies in the parent; absent until the first layout.
    std::optional<Vector2> _anchorPoint;
};

/// For templates: a new last child of `parent` with a `RectTransform`.
GameObject& AddWidget(GameObject& parent, const char* name, const Placement& placement);

}  // namespace inkpaw
