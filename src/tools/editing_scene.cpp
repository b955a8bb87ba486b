/*
 * Keeps a level as live objects for editing and turns it back into a description. The constructor
 * makes the parents and tools, then adds the described objects, and places the finish marker last.
 * Level settings live in the writer component and hint rows in the hint writer, and
 * `ToDescription` reads both back from there. Each draw derives the theme, the zone's look and the
 * bath mark anew from the current settings and objects.
 */
#include "tools/editing_scene.hpp"

#include "core/bundle_version_code.hpp"
#include "core/look.hpp"
#include "platform/inject/container.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/painter.hpp"
#include "platform/scene/scene.hpp"
#include "platform/storage/assets.hpp"
#include "tools/debug_tools.hpp"
#include "tools/load_map_in_editor.hpp"
#include "tools/save_map.hpp"
#include "world/level_objects.hpp"
#include "world/theme.hpp"

namespace inkpaw {
namespace {

/// Wide enough for a tablet, and tall enough for the longest phone.
constexpr Vector2 kBackgroundSize{7.5f, 12.5f};
constexpr Color kBeyondBackground = Color::Hex(0xD9D2D6);
constexpr float kHintShapeAlpha = 0.5f;

void BuildDebugTools(GameObject& object) {
    const Config application = object.assets().settings()["application"];
    object.name = "Debug";
    object.Add<Test>();
    object.Add<Test2>();
    object.Add<_BundleVersionCode>(application["bundleVersionCode"].AsInt()).versionCode =
        application["versionCode"].AsString();
}

}  // namespace

// `AddTools` must run before `Add`, which hangs objects under the parents made there. The marker
// waits for the objects because `CatPosition` searches them: with no finish in the description it
// lands on the cat, or on the origin if there is no cat.
EditingScene::EditingScene(const SceneDescription& description, Assets& assets, const std::filesystem::path& dataFolder)
    : idea(description.idea), _profile(MakeShapeProfile()), _engine({Screen{}, assets, _application, _audio}) {
    AddTools(description, dataFolder);
    for (const SceneObject& object : description.objects) Add(object);
    _finishMarker->transform().SetPosition(description.finish.value_or(CatPosition()));
    // Read from the marker, so the writer gets the fallback place too when the description has no
    // finish.
    writer()._posFinishCat = _finishMarker->transform().position();
}

void EditingScene::AddTools(const SceneDescription& description, const std::filesystem::path& dataFolder) {
    _characters = &scene().Create(std::string{kCharactersName});
    _level = &scene().Instantiate([&](GameObject& object) {
        object.name = "Level";
        // The marker is given no tag component here, so `objects()` passes over it and it is
        // reached through its own pointer.
        _finishMarker = &object.AddChild(std::string{kFinishMarkerName});

        object.Add<_LoadMapInEditor>(dataFolder, _profile);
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
    scene().Instantiate(BuildDebugTools);
    scene().Instantiate([this](GameObject& object) { _camera = &object.Add<Camera>(); });
    _bathMark = &scene().Instantiate(BuildBathMark);
}

_SaveMap& EditingScene::writer() const {
    return _level->Get<_SaveMap>();
}

_LoadMapInEditor& EditingScene::loader() const {
    return _level->Get<_LoadMapInEditor>();
}

_SaveLineHint& EditingScene::hintWriter() const {
    return _hints->Get<_SaveLineHint>();
}

// Positions are compared after rounding, so a difference that rounding removes still counts as
// standing on the cat. With no cat, the marker is compared with the origin.
bool EditingScene::hasOwnFinish() const {
    return writer().hasFinishMarker() && Rounded(_finishMarker->transform().position()) != Rounded(CatPosition());
}

// Looks at the direct children of the two parents, characters first, which is also the order in
// which `ToDescription` lists them. Hint shapes hang under another parent and stay out.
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
    // Collected at once, so the reference passed in must not be used after this returns.
    scene().CollectGarbage();
}

GameObject* EditingScene::hintShape() const {
    for (const Transform* child : _hints->transform().children()) {
        if (child->gameObject().Find<SplineShape>()) return &child->gameObject();
    }
    return nullptr;
}

GameObject& EditingScene::AddHintShape(Vector2 position) {
    const auto build = [this](GameObject& object) {
        object.name = "Hint shape";
        auto& shape = object.Add<SplineShape>();
        // Points at the member that `Draw` updates through `ApplyTheme`, so the hint shape uses
        // the same profile as the level's objects.
        shape.profile = &_profile;
        shape.color = palette::kPlum.WithAlpha(kHintShapeAlpha);
        shape.sortingOrder = order::kHint;
    };
    GameObject& object = scene().Instantiate(build, &_hints->transform());
    Apply(StockObject(_TagInGame::Shape, position), object);
    return object;
}

void EditingScene::ClearHintPreviews() {
    for (const Transform* child : _hints->transform().children()) {
        if (&child->gameObject() != hintShape()) scene().Destroy(child->gameObject());
    }
    // Waits until the loop is done, so that nothing is freed while the children are walked.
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
    // A marker on the cat is left out, and the constructor puts it back there. With cat and marker
    // both at (1, 2) no finish is stored, and loading falls back to (1, 2).
    if (hasOwnFinish()) description.finish = _finishMarker->transform().position();
    for (const GameObject* object : objects()) description.objects.push_back(Describe(*object));
    return description;
}

void EditingScene::Draw(Painter& painter, const Rect& visible) {
    const auto theme = _DataThemeTextureMap::Load(scene().assets(), writer()._typeThemeTexture);
    ApplyTheme(_profile, theme);
    RefreshLooks();

    // The camera takes only its proportions from the screen.
    _engine.services().Resolve<Screen>().size = visible.size();
    _camera->transform().SetPosition(visible.centre());
    // The orthographic size is half the visible height: 10 units of world give 5.
    _camera->SetOrthographicSize(visible.size().y / 2.0f);

    painter.SetView(visible, visible.size().y);
    // Painted from back to front: the plain colour fills the whole view, the theme's picture
    // covers its own area around the origin, and the scene goes on top.
    painter.DrawPicture(nullptr, visible, {}, kBeyondBackground);
    painter.DrawPicture(theme.backGround, Rect::Around({}, kBackgroundSize), {}, kWhite);
    _engine.Draw(painter);
}

void EditingScene::RefreshLooks() {
    const _SaveMap& settings = writer();
    if (GameObject* zone = Find(_TagInGame::ArenaCheckPlayer)) {
        SetZoneLook(*zone, zone->Get<BoxCollider>().size(), settings._typeCat == _TypeCat::EatSomething);
    }
    const GameObject* water = Find(_TagInGame::Water);
    const bool isBath = water && water->activeSelf() && settings._typeCat == _TypeCat::WashingBody;
    _bathMark->SetActive(isBath);
    // `isBath` is true only when there is a water object, so the pointer isn't null here.
    if (isBath) PlaceBathMark(*_bathMark, *water, settings._distanceWaterFinish);
}

Vector2 EditingScene::CatPosition() const {
    const GameObject* cat = Find(_TagInGame::Cat);
    return cat ? cat->transform().position() : Vector2{};
}

}  // namespace inkpaw
