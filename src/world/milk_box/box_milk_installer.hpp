#pragma once

namespace inkpaw {

class Container;
class GameObject;

/// Fills the container of one milk box.
class _BoxMilkInstaller {
public:
    static void InstallBindings(Container& container, GameObject& object);
};

}  // namespace inkpaw
