/*
 * Fills the container with the game's services in one pass, InstallBindings, which stores the
 * container, fetches the settings record and then runs one step for each area. The steps share
 * these two pointers, so none of them can run earlier. Characters get a state factory together
 * with the factories of their states, while lines and milk boxes are described by recipes that
 * join a template to an installer function. Once the steps are through, the static handler is
 * pointed at this installer, and the destructor points it back to a function that throws.
 */
#include "core/game_installer.hpp"

#include <stdexcept>

#include "core/action_replay.hpp"
#include "core/attempt.hpp"
#include "core/convert_to_number.hpp"
#include "core/scaler_game_object.hpp"
#include "core/singleton.hpp"
#include "data/data_game.hpp"
#include "data/data_pure_game.hpp"
#include "data/data_select_map_by_video.hpp"
#include "data/load_line_hint.hpp"
#include "drawing/create_circle_line.hpp"
#include "drawing/create_mesh.hpp"
#include "drawing/draw_line.hpp"
#include "drawing/line_facade.hpp"
#include "drawing/line_installer.hpp"
#include "drawing/line_registry.hpp"
#include "drawing/line_spawner.hpp"
#include "drawing/line_view.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/inject/object_factory.hpp"
#include "services/date_in_game.hpp"
#include "services/event_firebase.hpp"
#include "services/facebook_analytics.hpp"
#include "services/firebase_remote_config.hpp"
#include "ui/button_effects.hpp"
#include "ui/music_player.hpp"
#include "ui/scaler_canvas.hpp"
#include "ui/sound_player.hpp"
#include "world/bull_dog/bull_dog_states.hpp"
#include "world/cat/cat_state_factory.hpp"
#include "world/cat/skin_cat_using.hpp"
#include "world/create_map.hpp"
#include "world/milk_box/box_milk_installer.hpp"
#include "world/milk_box/facade_box_milk.hpp"
#include "world/thirsty_dog/thirsty_dog_states.hpp"

namespace inkpaw {
namespace {

/// Binds a character's state factory, and for it alone a factory of each state.
template <class StateFactory, class... State>
void BindStates(Container& container) {
    // The fold adds one binding for each state, in the order listed: a state factory with two
    // states, such as the bull dog's, makes three bindings in all.
    container.BindSingle<StateFactory>();
    (container.BindSingleFor<typename State::Factory, StateFactory>(), ...);
}

/// Binds one `Service`, as itself and behind each of its faces.
template <class Service, class... Face>
void BindWithFaces(Container& container) {
    container.BindSingle<Service>();
    (container.BindAlias<Face, Service>(), ...);
}

/// The installer that `InstantiateAutoInjectHandler` calls, if any.
const _GameInstaller* gHandlerOwner = nullptr;

// Has the handler's own signature, so that the handler holds something callable even with no game
// running; an empty std::function would throw std::bad_function_call, which says nothing about the
// cause.
GameObject& NoInstaller(const Template&) {
    throw std::logic_error("no game installer is there to make an object: its game is gone or not yet built");
}

}  // namespace

std::function<GameObject&(const Template&)> _GameInstaller::InstantiateAutoInjectHandler = NoInstaller;

_GameInstaller::~_GameInstaller() {
    // Only the installer that set the handler last may clear it. If game B is installed before
    // game A is destroyed, the owner is B, and the destructor of A leaves B's handler in place.
    if (gHandlerOwner != this) return;
    // The bound handler holds a plain pointer to this object, so it has to be replaced before the
    // object is gone.
    InstantiateAutoInjectHandler = NoInstaller;
    gHandlerOwner = nullptr;
}

void _GameInstaller::InstallBindings(Container& container) {
    // Every step below reaches the container through this member, and so does
    // InstantiateAutoInject long after this call has returned. The container must therefore live
    // as long as the handler can be called.
    _container = &container;
    // The settings record is looked up by its type, so _GameSettingsInstaller must already have
    // bound it. The line, sound and milk box steps read through the pointer without a check.
    container.Fill(_settings);
    InitScene();
    InitCatMainCharacter();
    InitBullDog();
    InitLineFacade();
    BindingOther();
    InitSoundInGame();
    InitBoxMilk();
    InitThirstyDog();
    InitFirebase();
    InitFacebookAnalytics();
    // Published after the steps, so that if one of them throws, as InitSoundInGame does without a
    // controller, the handler and its owner keep their former values.
    InstantiateAutoInjectHandler = std::bind_front(&_GameInstaller::InstantiateAutoInject, this);
    gHandlerOwner = this;
}

GameObject& _GameInstaller::InstantiateAutoInject(const Template& prefab) {
    return scene().Instantiate(prefab, *_container);
}

void _GameInstaller::InitScene() {
    _container->BindSingle<_ScalerCanvas>();
}

void _GameInstaller::InitCatMainCharacter() {
    BindStates<_CatStateFactory, _StateIdleCatMap_1, _StateAppearCat, _StateIdleCatWashing, _StateGoToPoolToWashingCat,
               _StateCatIdleAndDuck, _StateCatPlayWithDuck, _StateCatIdleWaitDonut, _StateCatEatDonut>(*_container);
    _container->BindSingleWithId<_IActionEndDrawLineFirstTimeable, _StateIdleCatMap_1>(
        _IdBindActionEndDrawLineFirstTime::StateCatMap1);
    // Several classes are bound behind _IWinable, so the id is what tells them apart. BindingOther
    // adds one more under CreateMap; a new one needs an id of its own.
    _container->BindSingleWithId<_IWinable, _StateGoToPoolToWashingCat>(_IdBindWin::CatWashing);
    _container->BindSingleWithId<_IWinable, _StateCatIdleWaitDonut>(_IdBindWin::CatWaitDonut);
    _container->BindSingleWithId<_IWinable, _StateCatIdleAndDuck>(_IdBindWin::CatIdleDuck);
}

void _GameInstaller::InitBullDog() {
    BindStates<_BullDogStateFactory, _BullDogStateIdle, _BullDogStateStun>(*_container);
}

void _GameInstaller::InitLineFacade() {
    // The recipe names the template, the function that installs a line's bindings and the group
    // name; the pool below takes it to make lines.
    const ObjectRecipe line{_settings->lineFacade, _LineInstaller::InstallBindings, std::string{kLineGroupName}};
    _container->BindSingle<_LineSpawner>();
    // Despite its name, the setting is the number of lines that the pool starts with. It is a
    // byte, so it runs from 0 to 255.
    _container->BindSingle<LineFacadePool>(line, _settings->maxSizeListLineFacade);
    _container->BindSingle<_LineFacade::Factory>();
    _container->BindSingle<_LineRegistry>();
    BindWithFaces<_CreateMesh, _ICreateMeshFromListPointable, _ICreateMeshFromLineRendererable,
                  _ICreateMeshFromArrayPointsable>(*_container);
}

void _GameInstaller::BindingOther() {
    BindWithFaces<_ConvertToNumber, _INumMapConvertable>(*_container);
    _container->BindSingle<_LoadLineHint>();
    _container->BindSingle<_DrawLine>();
    _container->BindSingleAs<_IScaleable, _ScalerGameObject>();
    _container->BindSingle<_DataPureGame>();
    _container->BindSingle<_DataSelectMapByVideo>();
    _container->BindSingle<_DataGame>();
    _container->BindSingle<_SkinCatUsing>();
    _container->BindSingle<_CreateCircleLine>();
    _container->BindSingle<_EventFirebase>();
    // The map maker is a component of the scene, so it is looked up there and bound as an existing
    // instance. The lookup happens now: with no active _CreateMap in the scene, one is made if it
    // can be built from nothing, and otherwise installation ends here with std::logic_error.
    _container->BindInstance<_IWinable>(_Singleton<_CreateMap>::Instance(scene()), _IdBindWin::CreateMap);
    _container->BindSingleAs<_IScaleButtonable, _ButtonScaler>();
    _container->BindSingleAs<_IFadeable, _ButtonFader>();
    _container->BindSingle<_DateInGame>();
    _container->BindSingle<_ActionReplay>();
    _container->BindSingle<_Attempt>();
}

void _GameInstaller::InitSoundInGame() {
    // The tagged object must be in the scene before the installer runs. Without it the steps that
    // follow, from the milk box to the analytics, are not reached.
    const GameObject* controller = scene().FindWithTag(kSoundControllerTag);
    if (!controller) throw std::logic_error("the scene has no sound controller");
    const auto sourceOf = [&](std::size_t child) -> AudioSource& {
        return controller->transform().GetChild(child).gameObject().Get<AudioSource>();
    };
    const SoundSettings soundSettings{.music = sourceOf(0), .sound = sourceOf(1)};
    BindingSoundInGame(soundSettings);
    BindingMusicInGame(soundSettings);
}

void _GameInstaller::BindingSoundInGame(const SoundSettings& soundSettings) {
    // std::ref wraps the audio source itself and not the local struct that refers to it, so it
    // stays valid after InitSoundInGame returns, for as long as the source lives. The data pointer
    // is dereferenced, so it must not be null; ReadInstallerSettings fills it with make_shared.
    _container->BindSingleAs<_IPlaySoundClickable, _SoundPlayer>(*_settings->_dataSoundInGame,
                                                                 std::ref(soundSettings.sound));
}

void _GameInstaller::BindingMusicInGame(const SoundSettings& soundSettings) {
    // The music player takes its source first and its data second, the reverse of the sound
    // player.
    _container->BindSingle<_MusicPlayer>(std::ref(soundSettings.music), *_settings->_dataMusicInGame);
}

void _GameInstaller::InitBoxMilk() {
    // Unlike lines, milk boxes come from a factory without a pool, and their recipe names no
    // group.
    _container->BindSingle<_FacadeBoxMilk::Factory>(
        ObjectRecipe{_settings->prefabBoxMilk, _BoxMilkInstaller::InstallBindings});
}

void _GameInstaller::InitThirstyDog() {
    BindStates<_ThisrtyDogFactory, _ThirstyDogStateIdle, _ThirstyDogStateDrinkSomeMilk, _ThirstyDogStateHappy>(
        *_container);
}

void _GameInstaller::InitFirebase() {
    // The second face is a template over the record it delivers, so a further record type would
    // need a further face in this list.
    BindWithFaces<_FirebaseRemoteConfig, _IRemoteConfigGetValueable,
                  _IRemoteConfigTValueable<_DataConfigShowInterInteraction>>(*_container);
}

void _GameInstaller::InitFacebookAnalytics() {
    _container->BindSingle<_FacebookAnalytics>();
}

}  // namespace inkpaw
