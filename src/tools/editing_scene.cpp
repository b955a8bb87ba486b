#include "tools/editing_scene.hpp"

#include "platform/scene/scene.hpp"
#include "tools/save_map.hpp"
#include "world/theme.hpp"

namespace inkpaw {

EditingScene::EditingScene(const SceneDescription& description, Assets& assets, const std::filesystem::path& dataFolder)
    : idea(description.idea), _profile(MakeShapeProfile()), _engine({Screen{}, assets, _application, _audio}) {
    AddTools(description, dataFolder);
    for (const SceneObject& object : description.objects) Add(object);
    _finishMarker->transform().SetPosition(description.finish.value_or(CatPosition()));
}

void EditingScene::AddTools(const SceneDescription& description, const std::filesystem::path& dataFolder) {
    _characters = &scene().Create("MainCharacter");
    _level = &scene().Instantiate([&](GameObject& object) {
        object.name = "Level";
        _finishMarker = &object.AddChild(std::string{kFinishMarkerName});

        auto& writer = object.Add<_SaveMap>(dataFolder);
        writer._numMap = description.number;
        writer._typeMainCharacter = description.mainCharacter;
        writer._typeCat = description.cat;
        writer._typeThemeTexture = description.theme;
        writer._isScaleWater = description.isScaleWater;
        writer._distanceWaterFinish = description.distanceWaterFinish;
    });
    _hints = &scene().Instantiate([&](GameObject& object) {
        object.name = "Hints";
        object.Add<_SaveLineHint>(dataFolder)._tableListDataPosLineHint = description.hints;
    });
}

_SaveMap& EditingScene::writer() const {
    return _level->Get<_SaveMap>();
}

_SaveLineHint& EditingScene::hintWriter() const {
    return _hints->Get<_SaveLineHint>();
}

std::vector<GameObject*> EditingScene::objects() const {
    std::vector<GameObject*> all;
    for (const GameObject* parent : {_characters, _level}) {
        for (const Transform* child : parent->transform().children()) {
            if (child->gameObject().Find<_MyTagGameObject>()) all.push_back(&child->gameObject());
        }
    }
    return all;
}

GameObject* EditingScene::Find(_TagInGame tag) const {
    for (GameObject* object : objects()) {
        if (HasTag(*object, tag)) return object;
    }
    return nullptr;
}

GameObject& EditingScene::Add(const SceneObject& description) {
    const _TagInGame tag = description.tag;
    GameObject* parent = tag == _TagInGame::Cat || tag == _TagInGame::BullDog ? _characters : _level;
    GameObject& object =
        scene().Instantiate([&](GameObject& bare) { BuildSceneObject(bare, tag, _profile); }, &parent->transform());
    Apply(description, object);
    return object;
}

void EditingScene::Remove(GameObject& object) {
    scene().Destroy(object);
    scene().CollectGarbage();
}

SceneDescription EditingScene::ToDescription() const {
    const _SaveMap& settings = writer();
    SceneDescription description{
        .idea = idea,
        .number = settings._numMap,
        .mainCharacter = settings._typeMainCharacter,
        .cat = settings._typeCat,
        .theme = settings._typeThemeTexture,
        .isScaleWater = settings._isScaleWater,
        .distanceWaterFinish = settings._distanceWaterFinish,
        .hints = hintWriter()._tableListDataPosLineHint,
    };
    const Vector2 finish = Rounded(_finishMarker->transform().position());
    if (settings.hasFinishMarker() && finish != Rounded(CatPosition())) description.finish = finish;
    for (const GameObject* object : objects()) description.objects.push_back(Describe(*object));
    return description;
}

Vector2 EditingScene::CatPosition() const {
    const GameObject* cat = Find(_TagInGame::Cat);
    return cat ? cat->transform().position() : Vector2{};
}

}  // namespace inkpaw
