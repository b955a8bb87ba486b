#pragma once

#include <memory>

#include "platform/inject/container.hpp"

namespace inkpaw {

/// Makes a new, injected `T` on every call. A class offers it as `using Factory = FactoryOf<Itself>`.
template <class T>
class FactoryOf {
public:
    void Inject(Container& container) { _container = &container; }
    std::unique_ptr<T> Create() const { return _container->Create<T>(); }

private:
    Container* _container = nullptr;
};

}  // namespace inkpaw
