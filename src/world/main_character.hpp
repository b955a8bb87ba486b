#pragma once

#include <cstdint>
#include <memory>

#include "data/data_map.hpp"
#include "platform/base/math.hpp"

namespace inkpaw {

class Collider;
class Scene;
class Transform;

enum class _IdBindWin : std::uint8_t { CreateMap, CatWashing, CatIdleDuck, CatWaitDonut };

/// `Donut` is never bound: the donut belongs to the level builder.
enum class _IdBindActionEndDrawLineFirstTime : std::uint8_t { BullDogIdle, StateCatMap1, Donut };

/// What a kind of level does when it is won, just before the win sequence.
class _IWinable {
public:
    virtual ~_IWinable() = default;
    virtual void DoWin() = 0;
};

/// What a kind of level does each time a drawn line has settled.
class _IActionEndDrawLineFirstTimeable {
public:
    virtual ~_IActionEndDrawLineFirstTimeable() = default;
    virtual void DoActionWhenEndDrawLineFirstTime() = 0;
};

class _ISetupable {
public:
    virtual ~_ISetupable() = default;
    /// Places the character from the level's record and enters its first state.
    virtual void SetupMainCharacter(const _DataMap& data) = 0;
};

class _IDisposable {
public:
    virtual ~_IDisposable() = default;
    virtual void Dispose() = 0;
};

/// The base of every character's states.
class _MainCharacterStateClass : public _IDisposable {
public:
    void Dispose() override {}
    virtual void StartState() {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}
};

/// The state object that a character is in, if any. It may be replaced from inside its own hooks.
class _CurrentState {
public:
    void Leave(Scene& scene);
    void Enter(std::unique_ptr<_MainCharacterStateClass> state);
    void OnCollisionEnter(Collider& other);

private:
    std::unique_ptr<_MainCharacterStateClass> _state;
};

class _ITransformable {
public:
    virtual ~_ITransformable() = default;
    virtual void SetPosition(Vector2 position) = 0;
    virtual void SetRotation(Quaternion rotation) = 0;
    virtual void SetLocalScale(Vector3 scale) = 0;
};

/// Sets a character's world position, world rotation and local scale.
class _CharacterTransform : public _ITransformable {
public:
    explicit _CharacterTransform(Transform& transform) : _myTrf(transform) {}

    Transform& myTrf() const { return _myTrf; }
    void SetPosition(Vector2 position) override;
    void SetRotation(Quaternion rotation) override;
    void SetLocalScale(Vector3 scale) override;

private:
    Transform& _myTrf;
};

/// The tag shared by the water's rises and the bull dog's distance check. Each new animation of the cat stops them.
inline constexpr const char* kSharedRoutineTag = "_";

}  // namespace inkpaw
