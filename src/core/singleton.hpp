#pragma once

#include <mutex>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/base/handle.hpp"
#include "platform/scene/scene.hpp"

namespace inkpaw {

/// Locates a scene's one component of type T: the first among the active objects, and from then on that one.
/// Where there is none it makes one, if a T can be made from nothing.
template <class T>
class _Singleton {
public:
    static T& Instance(Scene& scene) {
        const std::scoped_lock guard{_lock};
        if (_instance && &_instance->scene() == &scene) return *_instance;

        if (T* found = scene.FindOfType<T>()) {
            _instance = *found;
            return *found;
        }
        return Create(scene);
    }

    static T& instance(Scene& scene) { return Instance(scene); }

private:
    static T& Create(Scene& scene) {
        if constexpr (std::is_default_constructible_v<T>) {
            scene.Instantiate([](GameObject& object) {
                object.name = "(singleton) " + std::string{TypeName<T>()};
                _instance = object.Add<T>();
            });
            return *_instance;
        } else {
            throw std::logic_error("the scene has no active " + std::string{TypeName<T>()});
        }
    }

    static inline Handle<T> _instance;
    /// Recursive, since a new component's creation hook may ask for the instance.
    static inline std::recursive_mutex _lock;
};

}  // namespace inkpaw
