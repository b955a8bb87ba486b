#pragma once

#include <array>
#include <vector>

#include "platform/base/event.hpp"
#include "platform/inject/object_factory.hpp"
#include "platform/scene/component.hpp"

namespace inkpaw {

class Config;
class SpriteRenderer;
struct Picture;

/// The face of a milk box, whose parts live in a container of its own.
class _FacadeBoxMilk : public Component {
public:
    using Factory = ObjectFactory<_FacadeBoxMilk>;

    struct Settings {
        int numMaxMilk;
        Vector2 posStartRightSpawn;
        Vector2 posStartLeftSpawn;

        static Settings Read(const Config& config);
    };

    static _FacadeBoxMilk& Build(GameObject& object);

    /// The level builder sets it before it runs `initBoxMilkHandler`.
    bool isBoxRight = false;
    /// The pool of drops.
    std::vector<GameObject*> listMilk;
    Action initBoxMilkHandler;

    Transform& myTrf() const { return *_myTrf; }
    Transform& camTexture() const { return *_camTexture; }
    Transform& plane() const { return *_plane; }
    SpriteRenderer& spriteRenderer() const { return *_spriteRenderer; }
    /// Drops in one pour.
    int numMaxMilk() const { return _numMaxMilk; }
    const Template& milkDrop() const { return _milkDrop; }
    Vector2 posStartRightSpawn() const { return _posStartRightSpawn; }
    Vector2 posStartLeftSpawn() const { return _posStartLeftSpawn; }
    /// For a box on the left, and for one on the right.
    const std::array<const Picture*, 2>& spriteBox() const { return _spritesbox; }
    Transform& parentMilk() const { return _parentMilk->transform(); }

private:
    void OnCreate() override;

    Transform* _myTrf = nullptr;
    Transform* _camTexture = nullptr;
    Transform* _plane = nullptr;
    SpriteRenderer* _spriteRenderer = nullptr;
    int _numMaxMilk = 0;
    Template _milkDrop;
    Vector2 _posStartRightSpawn{};
    Vector2 _posStartLeftSpawn{};
    std::array<const Picture*, 2> _spritesbox{};
    GameObject* _parentMilk = nullptr;
};

/// Has room for a milk box, but keeps none.
class _BoxMilkRegistry {
public:
    _FacadeBoxMilk* boxMilk() const { return _boxMilk; }
    void AddBoxMilk(_FacadeBoxMilk& /*boxMilk*/) {}

private:
    _FacadeBoxMilk* _boxMilk = nullptr;
};

}  // namespace inkpaw
