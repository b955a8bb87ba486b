#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/tags.hpp"
#include "platform/render/spline.hpp"

namespace inkpaw {

class GameObject;
struct SplineProfile;

/// One tagged object of an editing scene as a plain value, in world units.
struct SceneObject {
    _TagInGame tag = _TagInGame::Shape;
    Vector2 position{};
    /// Degrees anticlockwise, as seen on the screen.
    float rotation = 0.0f;
    Vector2 scale{1.0f};
    bool facesLeft = false;
    bool isActive = true;
    /// Of the box collider.
    Vector2 size{1.0f};
    /// Relative to `position`.
    Spline points;

    bool operator==(const SceneObject&) const = default;
};

/// What a level file keeps of one kind of object, and so what a designer can set on it.
struct ObjectKind {
    enum Trait : std::uint8_t {
        /// A level may hold several.
        kMany = 1 << 0,
        kPosition = 1 << 1,
        /// Rotation, scale and facing.
        kPose = 1 << 2,
        kSize = 1 << 3,
        kPoints = 1 << 4,
        /// Its points have tangents, heights and borders.
        kCurves = 1 << 5,
    };

    _TagInGame tag;
    /// What a designer calls it.
    std::string_view label;
    int traits;

    bool Has(Trait trait) const { return (traits & trait) != 0; }
};

/// Every kind that a designer can place.
std::span<const ObjectKind> ObjectKinds();
/// Null for a tag that only the game gives.
const ObjectKind* FindKind(_TagInGame tag);
/// The editor's own objects have no tag, and are handled like the kind that they resemble: a spline like a shape, a
/// marker like a hinge.
const ObjectKind& KindOf(const GameObject& object);
std::string_view NameOf(_TagInGame tag);

/// An object of the kind in a handy size.
SceneObject StockObject(_TagInGame tag, Vector2 position = {});

/// The template of the kind, as the game has it. The profile outlives the object.
void BuildSceneObject(GameObject& object, _TagInGame tag, const SplineProfile& profile);
/// Numbers come back rounded.
SceneObject Describe(const GameObject& object);
void Apply(const SceneObject& description, GameObject& object);

/// To the thousandth, which is the precision of a scene file.
float Rounded(float value);
Vector2 Rounded(Vector2 value);
/// Also brings it above -180 and up to 180.
float RoundedAngle(float degrees);

std::vector<Vector2> PositionsOf(const Spline& spline);
void SetNoDrawPoints(GameObject& area, std::span<const Vector2> points);

}  // namespace inkpaw
