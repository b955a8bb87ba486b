/*
 * Gives the physics tests a fixture that builds things with few words and records their contacts.
 * Make assembles an object from a name, a place, an optional body and a collider, and the other
 * builders go through it. A Witness on the object turns contact calls into a log and passes them
 * on to callbacks that a test may replace. Frames are run through the Sandbox base.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/physics/collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody.hpp"
#include "support/sandbox.hpp"

namespace inkpaw {

/// Writes down the contacts of its object, as "enter floor" and the like.
class Witness : public Component, public ContactListener {
public:
    std::vector<std::string> log;
    int stays = 0;
    // Does nothing by default so that the handlers can call it unchecked. Collision and trigger
    // enters share it; the log tells them apart.
    std::function<void(Collider&)> onEnter = [](Collider&) {};
    std::function<void(Collider&)> onStay = [](Collider&) {};

    void OnCollisionEnter(Collider& other) override {
        // Logged before the callback runs, so the entry stays even if the callback throws.
        log.push_back("hit " + other.gameObject().name);
        onEnter(other);
    }
    void OnTriggerEnter(Collider& other) override {
        log.push_back("enter " + other.gameObject().name);
        onEnter(other);
    }
    void OnTriggerStay(Collider& other) override {
        ++stays;
        onStay(other);
    }
    void OnTriggerExit(Collider& other) override { log.push_back("exit " + other.gameObject().name); }
};

/// An object with a collider, a witness and perhaps a body.
struct Thing {
    // The members below are looked up through this one, so it must come first and the object must
    // already have its collider and witness. They are references: a const Thing still lets a test
    // change the object, and a Thing must not be used once its object is destroyed.
    GameObject& object;
    Collider& collider = object.Get<Collider>();
    Witness& witness = object.Get<Witness>();
    Transform& transform = object.transform();

    // Looked up on call, as a thing made with kNoBody has no body to refer to.
    Rigidbody& body() const { return object.Get<Rigidbody>(); }
    float x() const { return transform.position().x; }
    float y() const { return transform.position().y; }
};

/// An arch, 3 wide and 2 high, with its feet on y = 0. It takes several convex pieces.
inline const std::vector<Vector2> kArch{{-1.5f, 0}, {-1, 0},   {-1, 1.5f}, {1, 1.5f},
                                        {1, 0},     {1.5f, 0}, {1.5f, 2},  {-1.5f, 2}};
inline constexpr std::optional<BodyType> kNoBody;

// GoogleTest makes a new fixture for every test, so no test sees the things of another.
class Playground : public testing::Test, public Sandbox {
protected:
    Thing Make(const std::string& name, Vector2 position, std::optional<BodyType> type, const Template& addCollider,
               Transform* parent = nullptr) const {
        const auto build = [&](GameObject& object) {
            object.name = name;
            // The place is relative to the parent, if there is one.
            object.transform().SetLocalPosition(position);
            addCollider(object);
            // Asks whether a type was given, not which, so a type with the value 0 still adds a
            // body.
            if (type) object.Add<Rigidbody>(*type);
            object.Add<Witness>();
        };
        return {scene().Instantiate(build, parent)};
    }

    Thing Box(const std::string& name, Vector2 position, Vector2 size = {1, 1},
              std::optional<BodyType> type = BodyType::Dynamic, Transform* parent = nullptr) const {
        const auto addBox = [&](GameObject& object) { object.Add<BoxCollider>(size); };
        return Make(name, position, type, addBox, parent);
    }

    Thing Ball(Vector2 position, float radius, BodyType type = BodyType::Dynamic) const {
        return Make("ball", position, type, [&](GameObject& object) { object.Add<CircleCollider>(radius); });
    }

    Thing Shape(const std::vector<Vector2>& outline, std::optional<BodyType> type, float skin = 0.0f) const {
        return Make("shape", {}, type,
                    [&](GameObject& object) { object.Add<PolygonCollider>(skin).SetPoints(outline); });
    }

    Thing Zone(const std::string& name, Vector2 position, Vector2 size) const {
        const Thing zone = Box(name, position, size, kNoBody);
        // The box is solid until here, but no frame runs in between, so nothing bumps into it.
        zone.collider.SetTrigger(true);
        return zone;
    }

    /// Its top is at y = 0.
    Thing Floor() const { return Box("floor", {0, -0.5f}, {40, 1}, kNoBody); }

    PhysicsWorld& physics = Get<PhysicsWorld>();
};

// Compares the straight distance, not each axis, and accepts a distance equal to the tolerance.
MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(arg, expected) <= tolerance;
}

}  // namespace inkpaw
