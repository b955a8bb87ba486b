/*
 * Builds the whole game scene in code and wires it through one container. `AssembleGame` checks
 * the settings, names the application and then runs a temporary `SceneComposer`, whose steps
 * create objects, bind components by type and collect installers. When all objects stand, the
 * composer runs the installers, injects the objects, wakes them and initializes the container. The
 * steps share the container and the two lists, so their order matters: a later step may resolve
 * what an earlier one has bound.
 */
#include "app/game_scene.hpp"

#include <vector>

#include "core/bundle_version_code.hpp"
#include "core/camera_controller.hpp"
#include "core/event_function_game_controller.hpp"
#include "core/fps_label_starter.hpp"
#include "core/game_controller.hpp"
#include "core/game_settings_installer.hpp"
#include "core/my_object_pool.hpp"
#include "core/shipped_settings.hpp"
#include "core/ui_load_scene.hpp"
#include "data/data_previos_build_game.hpp"
#include "data/set_default_data_skin.hpp"
#include "data/setup_message_pack_aot.hpp"
#include "drawing/hints/create_line_hint.hpp"
#include "drawing/hints/line_hint_controller.hpp"
#include "drawing/line_view.hpp"
#include "platform/application.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/scene.hpp"
#include "platform/storage/assets.hpp"
#include "platform/storage/save_store.hpp"
#include "services/ads_installer.hpp"
#include "services/ads_manager.hpp"
#include "ui/popup_controller.hpp"
#include "ui/sound_player.hpp"
#include "ui/ui_in_game.hpp"
#include "ui/ui_menu.hpp"
#include "world/bull_dog/bull_dog.hpp"
#include "world/cat/cat.hpp"
#include "world/create_map.hpp"
#include "world/game_event.hpp"
#include "world/main_character_controller.hpp"
#include "world/thirsty_dog/thirsty_dog.hpp"

namespace inkpaw {
namespace {

/// Lays out the scene's objects, binds those that others ask for by type, and starts them in the order laid out.
class SceneComposer {
public:
    // `_context` is made by `NewObject`, which already uses `_scene` and `_objects`. The context
    // object is therefore the first in the list, and is injected and woken first.
    SceneComposer(Engine& engine, const GameSetup& setup)
        : _scene(engine.scene()),
          _setup(setup),
          _context(NewObject("SceneContext")),
          _container(_context.Add<Context>(engine.services()).container()) {}

    Container& Compose() {
        // The camera must stand before anything measures it, and the popup controller loads the player's data.
        AddCamera();
        Bind(_PopupController::Build(NewObject()));
        AddData();
        AddSound();
        AddAds();
        // Must come before `AddPlay`, which resolves `_UI_InGame` to get the level label.
        AddScreens();
        AddPlay();
        AddCharacters();

        // All installers run before the first `Inject`, so an object can ask for an installed
        // binding wherever it stands in the list.
        Install();
        for (GameObject* object : _objects) object->Inject(_container);
        // A pass of its own, so that no object wakes while a later one in the list still waits for
        // its dependencies.
        for (GameObject* object : _objects) object->Wake();
        _container.Initialize();
        return _container;
    }

private:
    /// An object that is handed to a template gets its name there.
    GameObject& NewObject(const char* name = "") {
        // The list holds pointers, so the returned reference does not depend on the vector's
        // storage and outlasts its growth.
        return *_objects.emplace_back(&_scene.Build([name](GameObject& object) { object.name = name; }));
    }

    // Binds under the static type of the argument, so pass the component as the type that others
    // resolve. Returning it lets a caller build, bind and use it in one expression.
    template <class T>
    T& Bind(T& component) {
        _container.BindInstance<T>(component);
        return component;
    }

    void AddCamera() {
        GameObject& object = NewObject("Main Camera");
        Bind(object.Add<Camera>());
        object.Add<_CameraController>();
    }

    void AddData() {
        const Config& settings = _scene.assets().settings();
        GameObject& object = NewObject("Data");
        Bind(object.Add<_DataPreviosBuildGame>(settings["build"]));
        Bind(object.Add<SetDefaultDataSkin>(_scene.assets()));
        // The two codes are separate settings: the number goes in through the constructor, the
        // text is assigned afterwards.
        auto& version = object.Add<_BundleVersionCode>(settings["application"]["bundleVersionCode"].AsInt());
        version.versionCode = settings["application"]["versionCode"].AsString();
    }

    void AddSound() {
        GameObject& object = NewObject("SoundController");
        object.tag = kSoundControllerTag;
        object.Add<_SoundPlayInGame>();
        auto& music = object.AddChild("Music").Add<AudioSource>();
        music.loop = true;
        music.volume = _scene.assets().settings()["sound"]["musicVolume"].AsFloat();
        object.AddChild("Sound").Add<AudioSource>();
    }

    void AddAds() {
        GameObject& object = NewObject();
        Bind(_AdsManager::Build(object));
        // The first entry of `_installers`, so the ads bindings are installed ahead of those of
        // the characters.
        _installers.push_back(&_AdsInstaller::Build(object));
    }

    void AddScreens() {
        Bind(_UiMenu::Build(NewObject()));
        Bind(_UI_InGame::Build(NewObject()));
        Bind(_UiLoadScene::Build(NewObject()));
    }

    void AddPlay() {
        Bind(NewObject("EventFunction").Add<_EventFunctionGameController>());
        // Not bound: `_GameController::OnCreate` fetches the pool through `_Singleton`, as it does
        // the camera controller.
        NewObject("ObjectPool").Add<_MyObjectPool>();

        // `_GameController`, `_CreateMap` and `_GameEvent` must share this object, because the
        // controller looks up the other two on its own game object.
        GameObject& hub = NewObject("GameController");
        Bind(hub.Add<_GameController>(_container.Resolve<_UI_InGame>().textLevel()));
        Bind(_CreateMap::Build(hub, _setup.levels));
        Bind(hub.Add<_GameEvent>());

        Bind(_LineView::Build(NewObject()));
        Bind(_CreateLineHint::Build(NewObject(), _setup.hints));
        _LineHintController::Build(NewObject());
    }

    void AddCharacters() {
        // The template builds the characters as children of one object, so they are found by
        // walking its transform and not by calls to `NewObject`.
        const Transform& characters = Bind(_MainCharacterController::Build(NewObject())).transform();
        for (const Transform* child : characters.children()) {
            const GameObject& character = child->gameObject();
            // `Find` gives null for a character of another kind, so a child is bound under the
            // types it really carries. `Get<Installer>` below has no such test: a new character
            // needs an installer too.
            if (auto* cat = character.Find<_Cat>()) Bind(*cat);
            if (auto* bullDog = character.Find<_BullDog>()) Bind(*bullDog);
            if (auto* thirstyDog = character.Find<_ThirstyDog>()) Bind(*thirstyDog);
            _installers.push_back(&character.Get<Installer>());
        }
    }

    void Install() {
        // The settings and game installers go first, then the collected ones in the order in which
        // the steps added them.
        _context.Add<_GameSettingsInstaller>(_scene.assets()).InstallBindings(_container);
        _context.Add<_GameInstaller>().InstallBindings(_container);
        for (Installer* installer : _installers) installer->InstallBindings(_container);
    }

    Scene& _scene;
    const GameSetup& _setup;
    // Must stay declared above `_context`: members are initialized in order of declaration, and
    // `_context` is created by a function that appends to this list.
    std::vector<GameObject*> _objects;
    std::vector<Installer*> _installers;
    GameObject& _context;
    Container& _container;
};

// Expects the "application" section, not the whole settings.
void NameApplication(Application& application, const Config& settings) {
    application.productName = settings["productName"].AsString();
    application.identifier = settings["identifier"].AsString();
}

}  // namespace

GameSetup GameSetup::Shipped(const Assets& assets) {
    return {ReadEveryFile(_FileMap::Load(assets.folder())), ReadEveryFile(_FileLineHint::Load(assets.folder()))};
}

Container& AssembleGame(Engine& engine, const GameSetup& setup) {
    // Comes first because everything below reads these settings, from the product name to the
    // music volume.
    CheckShippedSettings(engine.scene().assets().settings());
    NameApplication(engine.services().Resolve<Application>(), engine.scene().assets().settings()["application"]);
    _SetupMessagePackAOT::InitializeResolver();
    Container& container = SceneComposer{engine, setup}.Compose();
    // Runs after `Compose`, so the overlay is not in the composer's list and takes no part in its
    // inject and wake passes.
    FPSLabelStarter::OnAfterSceneLoadRuntimeMethod(engine.scene());
    // Every key has been read, and one of the wrong type found, by now.
    container.Resolve<SaveStore>().KeepCopy();
    return container;
}

}  // namespace inkpaw
