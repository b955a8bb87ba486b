#pragma once

namespace inkpaw {

class Container;
class GameObject;

/// Fills the container of one pooled line with its parts, its states and their manager.
class _LineInstaller {
public:
    static void InstallBindings(Container& container, GameObject& line);
};

}  // namespace inkpaw
