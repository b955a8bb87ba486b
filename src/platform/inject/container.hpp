#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/base/tickable.hpp"
#include "platform/base/type_key.hpp"

namespace inkpaw {

/// A single that is made, and then initialised, as soon as its container is complete.
class Initializable {
public:
    virtual ~Initializable() = default;
    virtual void Initialize() = 0;
};

/// Tells several bindings of one type apart; any enum value is one.
struct BindingId {
    BindingId() = default;
    template <class Enum>
    requires std::is_enum_v<Enum> BindingId(Enum id)  // NOLINT(google-explicit-constructor)
        : value(static_cast<int>(id)) {}
    bool operator==(const BindingId&) const = default;

    int value = -1;
};

/// Owns the services and hands them out by type. What it does not know, it asks its parent for.
///
/// A class takes its collaborators in `void Inject(Container& container) { container.Fill(_a, _b); }`, which runs after
/// the object has been constructed and registered. Two services may therefore refer to each other; for the same reason
/// `Inject` should only store what it is given.
class Container {
public:
    explicit Container(Container* parent = nullptr) : _parent(parent) {}
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    /// Binds an object that someone else owns.
    template <class T>
    void BindInstance(std::type_identity_t<T>& instance, BindingId id = {}) {
        Add({.type = KeyOf<T>(), .id = id, .instance = &instance});
    }

    /// Binds one `T`, made on first use from copies of `args` (pass references with `std::ref`).
    template <class T, class... Args>
    void BindSingle(Args... args) {
        BindSingleWithId<T, T>({}, std::move(args)...);
    }

    /// Binds one `T` that can be reached only as a `Face`.
    template <class Face, class T, class... Args>
    void BindSingleAs(Args... args) {
        BindSingleWithId<Face, T>({}, std::move(args)...);
    }

    /// Binds a `T` of its own that only those find who ask for a `Face` with this id.
    template <class Face, class T, class... Args>
    void BindSingleWithId(BindingId id, Args... args) {
        const auto make = [... args = std::move(args)](Container& container, Binding& binding) {
            const auto made = std::make_shared<T>(args...);
            binding.instance = static_cast<Face*>(made.get());
            container.Adopt(made);
        };
        const bool isEager = std::is_base_of_v<Initializable, T> || std::is_base_of_v<Tickable, T>;
        Add({.type = KeyOf<Face>(), .id = id, .isEager = isEager, .make = make});
    }

    /// Binds `Face` to whatever the container holds for `T`.
    template <class Face, class T>
    void BindAlias() {
        const auto make = [](Container& container, Binding& binding) {
            binding.instance = static_cast<Face*>(&container.Resolve<T>());
        };
        Add({.type = KeyOf<Face>(), .make = make});
    }

    /// Binds one `T` that is injected into a `Consumer` and into nothing else.
    template <class T, class Consumer>
    void BindSingleFor() {
        BindSingle<T>();
        _bindings.back().consumer = KeyOf<Consumer>();
    }

    template <class T>
    bool HasBinding(BindingId id = {}) const {
        return Has(KeyOf<T>(), id);
    }

    /// Throws `std::logic_error`, naming the type, when nothing is bound.
    template <class T>
    T& Resolve(BindingId id = {}) {
        return *static_cast<T*>(Find(KeyOf<std::remove_const_t<T>>(), id, _consumer));
    }

    /// Points each field at the service of its type. The types may be incomplete.
    template <class... T>
    void Fill(T*&... fields) {
        ((fields = &Resolve<T>()), ...);
    }

    /// Makes and injects an object that the caller owns.
    template <class T, class... Args>
    std::unique_ptr<T> Create(Args&&... args) {
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        InjectInto(*made);
        return made;
    }

    /// Makes every `Initializable` and `Tickable` single, then initialises the former in the order made.
    void Initialize();
    const std::vector<Tickable*>& tickables() const { return _tickables; }

private:
    struct Binding {
        TypeKey type = nullptr;
        BindingId id{};
        TypeKey consumer = nullptr;
        bool isEager = false;
        void* instance = nullptr;
        std::function<void(Container&, Binding&)> make{};
    };

    /// Marks, while it lives, which type is being injected.
    class ConsumerMark {
    public:
        ConsumerMark(TypeKey& slot, TypeKey consumer) : _slot(slot), _outer(slot) { slot = consumer; }
        ~ConsumerMark() { _slot = _outer; }
        ConsumerMark(const ConsumerMark&) = delete;
        ConsumerMark& operator=(const ConsumerMark&) = delete;

    private:
        TypeKey& _slot;
        TypeKey _outer;
    };

    template <class T>
    void InjectInto(T& target) {
        if constexpr (requires { target.Inject(*this); }) {
            const ConsumerMark mark{_consumer, KeyOf<T>()};
            target.Inject(*this);
        }
    }

    template <class T>
    void Adopt(const std::shared_ptr<T>& single) {
        _singles.push_back(single);
        if constexpr (std::is_base_of_v<Initializable, T>) _initializables.push_back(single.get());
        if constexpr (std::is_base_of_v<Tickable, T>) _tickables.push_back(single.get());
        InjectInto(*single);
    }

    void Add(Binding binding);
    bool Has(TypeKey type, BindingId id) const;
    void* Find(TypeKey type, BindingId id, TypeKey consumer);
    void* InstanceOf(Binding& binding);

    Container* _parent;
    TypeKey _consumer = nullptr;
    std::deque<Binding> _bindings;
    std::vector<std::shared_ptr<void>> _singles;
    std::vector<Initializable*> _initializables;
    std::vector<Tickable*> _tickables;
};

}  // namespace inkpaw
