/*
 * Makes objects from recipes, each with a container that passes unanswered requests on to the
 * parent; a group is looked up by name and created if absent.
 */
#include "platform/inject/object_factory.hpp"

#include "platform/scene/scene.hpp"

namespace inkpaw {
namespace {

Transform* GroupNamed(Scene& scene, const std::string& name) {
    if (name.empty()) return nullptr;
    GameObject* group = scene.Find(name);
    return &(group ? *group : scene.Create(name)).transform();
}

}  // namespace

GameObject& ObjectRecipe::Make(Container& parent) const {
    auto& scene = parent.Resolve<Scene>();
    GameObject& object = scene.Build(build, GroupNamed(scene, group));
    Container& container = object.Add<Context>(parent).container();
    // Must precede `Inject`, which resolves from these bindings.
    install(container, object);
    object.Inject(container);
    object.Wake();
    container.Initialize();
    return object;
}

}  // namespace inkpaw
