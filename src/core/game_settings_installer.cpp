/*
 * Reads the settings records from the assets while the installer is constructed, and binds them to
 * the container later, in InstallBindings, which reads no assets itself. The line records give way
 * to bindings that are already there, while the others are bound without asking. The signal bus
 * comes last, through a small installer of its own.
 */
#include "core/game_settings_installer.hpp"

#include "core/line_disbale_signal.hpp"
#include "drawing/line_facade.hpp"
#include "platform/inject/signal_bus.hpp"
#include "platform/storage/assets.hpp"
#include "ui/music_player.hpp"
#include "ui/sound_player.hpp"
#include "world/milk_box/facade_box_milk.hpp"

namespace inkpaw {
namespace {

_GameSettingsInstaller::LineFacadeSettings ReadLineSettings(const Config& lines) {
    return {_LineStateStartDraw::Settings::Read(lines["startDraw"]),
            _LineStateDrawing::Settings::Read(lines["drawing"]),
            _LineStateEndDraw::Settings::Read(lines["endDraw"]),
            _LineStateDrawSpecial::Settings::Read(lines["drawSpecial"]),
            _LineStateLineHint::Settings::Read(lines["hint"]),
            _LineStateDropSpecial::Settings::Read(lines["dropSpecial"])};
}

_GameInstaller::Settings ReadInstallerSettings(Assets& assets) {
    // The cast keeps just the low byte, so 300 would turn into 44. CheckShippedSettings holds the
    // number to 0 to 255 before it is read here.
    return {_LineFacade::Build, static_cast<std::uint8_t>(assets.settings()["lines"]["maxSizeListLineFacade"].AsInt()),
            std::make_shared<const _DataSoundInGame>(_DataSoundInGame::Read(assets)),
            std::make_shared<const _DataMusicInGame>(_DataMusicInGame::Read(assets)), _FacadeBoxMilk::Build};
}

template <class Record>
void Bind(Container& container, Record& record) {
    container.BindInstance<Record>(record);
}

template <class Record>
void BindIfNotBound(Container& container, Record& record) {
    // An earlier binding of the same type stays in force and the record passed here is ignored, so
    // line settings can be replaced by binding them beforehand.
    if (!container.HasBinding<Record>()) Bind(container, record);
}

}  // namespace

_GameSettingsInstaller::_GameSettingsInstaller(Assets& assets)
    : lineFacadeSettings(ReadLineSettings(assets.settings()["lines"])),
      gameInstallerSettings(ReadInstallerSettings(assets)),
      catSettings{_StateAppearCat::Settings::Read(assets.settings()["characters"]["catAppear"])},
      bullDogSettings{_BullDogStateIdle::Settings::Read(assets.settings()["characters"]["bullDogIdle"]),
                      _BullDogStateStun::Setting::Read(assets.settings()["characters"]["bullDogStun"])} {}

void _GameSettingsInstaller::InstallBindings(Container& container) {
    BindIfNotBound(container, lineFacadeSettings.lineStartDrawLineSettings);
    BindIfNotBound(container, lineFacadeSettings.lineDrawingLineSettings);
    BindIfNotBound(container, lineFacadeSettings.lineeEndDrawLineSettings);
    BindIfNotBound(container, lineFacadeSettings.lineDrawSpecialSettings);
    BindIfNotBound(container, lineFacadeSettings.lineHintSettings);
    BindIfNotBound(container, lineFacadeSettings.lineDropSpecialSettings);
    Bind(container, catSettings.catAppearMap1Settings);
    Bind(container, bullDogSettings.bullDogIdleSettings);
    Bind(container, bullDogSettings.bullDogStunSettings);
    // This is the record that _GameInstaller fills its _settings from, which is why this installer
    // has to run before that one.
    Bind(container, gameInstallerSettings);
    // A temporary will do, since the signal installer keeps no state.
    _GameSignalInstaller{}.InstallBindings(container);
}

void _GameSignalInstaller::InstallBindings(Container& container) {
    container.BindSingle<SignalBus>();
    // The bus is resolved at once and not at its first use, so that the signal is already declared
    // when a later installer or service gets the bus.
    container.Resolve<SignalBus>().Declare<LineDisbaleSignal>();
}

}  // namespace inkpaw
