#pragma once

#include "platform/base/lifetime.hpp"

namespace inkpaw {

/// A pointer to a scene object or component that turns null when its target is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& target) : _target(&target), _token(target.lifetime().token()) {}  // NOLINT(google-explicit-constructor)

    T* get() const { return _token.alive() ? _target : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* _target = nullptr;
    Lifetime::Token _token;
};

}  // namespace inkpaw
