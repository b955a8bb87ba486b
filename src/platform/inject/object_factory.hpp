#pragma once

#include <string>
#include <vector>

#include "platform/inject/context.hpp"
#include "platform/scene/game_object.hpp"

namespace inkpaw {

/// What a factory makes: an object from a template, with a container of its own.
struct ObjectRecipe {
    Template build;
    ObjectInstaller install;
    /// The root object that the instances live under, made when missing. Empty: they are roots.
    std::string group{};

    /// Builds, installs, injects, wakes and initialises one instance.
    GameObject& Make(Container& parent) const;
};

/// Makes an object on every call, and returns the `T` that its container holds.
template <class T>
class ObjectFactory {
public:
    explicit ObjectFactory(ObjectRecipe recipe) : _recipe(std::move(recipe)) {}

    void Inject(Container& container) { _container = &container; }
    T& Create() const { return _recipe.Make(*_container).template Get<Context>().container().template Resolve<T>(); }

private:
    ObjectRecipe _recipe;
    Container* _container = nullptr;
};

/// Keeps hidden objects for reuse and grows when it has none left. The component `T` is told with
/// `OnSpawned(MemoryPool<T>&)` and `OnDespawned()`.
template <class T>
class MemoryPool : public Initializable {
public:
    MemoryPool(ObjectRecipe recipe, int initialSize) : _factory(std::move(recipe)), _initialSize(initialSize) {}

    void Inject(Container& container) { _factory.Inject(container); }

    void Initialize() override {
        for (int i = 0; i < _initialSize; ++i) Grow();
    }

    /// Hands out the item that has waited longest, so that one just returned has time to tidy itself.
    T& Spawn() {
        if (_free.empty()) Grow();
        T& item = *_free.front();
        _free.erase(_free.begin());
        item.gameObject().SetActive(true);
        item.OnSpawned(*this);
        return item;
    }

    void Despawn(T& item) {
        item.OnDespawned();
        Store(item);
    }

private:
    void Grow() { Store(_factory.Create()); }

    void Store(T& item) {
        item.gameObject().SetActive(false);
        _free.push_back(&item);
    }

    ObjectFactory<T> _factory;
    int _initialSize;
    std::vector<T*> _free;
};

/// A factory whose products come from a `MemoryPool<T>`.
template <class T>
class PooledFactory {
public:
    void Inject(Container& container) { container.Fill(_pool); }
    T& Create() const { return _pool->Spawn(); }

private:
    MemoryPool<T>* _pool = nullptr;
};

}  // namespace inkpaw
