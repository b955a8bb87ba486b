#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/inject/context.hpp"
#include "platform/scene/game_object.hpp"

namespace inkpaw {

class AudioSource;
class _LineFacade;
struct _DataMusicInGame;
struct _DataSoundInGame;
template <class T>
class MemoryPool;

/// Marks the object whose children 0 and 1 hold the audio sources for music and for sounds.
inline constexpr std::string_view kSoundControllerTag = "SoundController";

/// Binds every service of the game.
class _GameInstaller : public Component, public Installer {
public:
    struct Settings {
        Template lineFacade;
        /// How many lines the pool starts with.
        std::uint8_t maxSizeListLineFacade = 0;
        std::shared_ptr<const inkpaw::_DataSoundInGame> _dataSoundInGame;
        std::shared_ptr<const inkpaw::_DataMusicInGame> _dataMusicInGame;
        Template prefabBoxMilk;
    };

    struct SoundSettings {
        AudioSource& music;
        AudioSource& sound;
    };

    using LineFacadePool = MemoryPool<_LineFacade>;

    /// `InstantiateAutoInject` of the running game's installer. Once that installer is gone it throws
    /// `std::logic_error`, rather than reach a game that is no more.
    static std::function<GameObject&(const Template&)> InstantiateAutoInjectHandler;

    ~_GameInstaller() override;

    void InstallBindings(Container& container) override;
    /// A new root object whose components have the game's services injected before their hooks run.
    GameObject& InstantiateAutoInject(const Template& prefab);

private:
    void InitScene();
    void InitCatMainCharacter();
    void InitBullDog();
    void InitLineFacade();
    void BindingOther();
    void InitSoundInGame();
    void BindingSoundInGame(const SoundSettings& soundSettings);
    void BindingMusicInGame(const SoundSettings& soundSettings);
    void InitBoxMilk();
    void InitThirstyDog();
    void InitFirebase();
    void InitFacebookAnalytics();

    Container* _container = nullptr;
    const Settings* _settings = nullptr;
};

}  // namespace inkpaw
