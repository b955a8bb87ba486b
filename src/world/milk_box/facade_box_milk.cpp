/*
 * Assembles a milk box from its base object, two added children, pictures and the settings under
 * `world` and `milkBox`. The facade then serves these parts to the components through its getters.
 */
#include "world/milk_box/facade_box_milk.hpp"

#include "platform/render/sprite_renderer.hpp"
#include "platform/scene/scene.hpp"
#include "platform/storage/assets.hpp"
#include "world/level_objects.hpp"
#include "world/milk_box/set_active_milk_drop.hpp"

namespace inkpaw {

_FacadeBoxMilk::Settings _FacadeBoxMilk::Settings::Read(const Config& config) {
    return {config["numMaxMilk"].AsInt(), config["posStartRightSpawn"].AsVector2(),
            config["posStartLeftSpawn"].AsVector2()};
}

_FacadeBoxMilk& _FacadeBoxMilk::Build(GameObject& object) {
    BuildMilkBox(object);
    Assets& assets = object.assets();
    const Settings settings = Settings::Read(assets.settings()["world"]["milkBox"]);

    auto& facade = object.Add<_FacadeBoxMilk>();
    // Relies on `BuildMilkBox` having made a first child that carries the sprite renderer, so that
    // call must stay ahead of this line.
    facade._spriteRenderer = &object.transform().GetChild(0).gameObject().Get<SpriteRenderer>();
    // Left is entry 0 and right is entry 1, the order in which `ChangeSpriteBoxMilk` picks by
    // `isBoxRight`.
    facade._spritesbox = {&assets.GetPicture("world/milk_left"), &assets.GetPicture("world/milk_right")};
    facade._camTexture = &object.AddChild("CamTexture").transform();
    facade._plane = &object.AddChild("Plane").transform();
    facade._milkDrop = _SetActiveMilkDrop::Build;
    facade._numMaxMilk = settings.numMaxMilk;
    facade._posStartRightSpawn = settings.posStartRightSpawn;
    facade._posStartLeftSpawn = settings.posStartLeftSpawn;
    return facade;
}

void _FacadeBoxMilk::OnCreate() {
    _myTrf = &transform();
    // The drops' parent is created in the scene, not as a child of the box, and a parent that
    // already exists is kept.
    if (!_parentMilk) _parentMilk = &scene().Create("ParentMilk");
}

}  // namespace inkpaw
