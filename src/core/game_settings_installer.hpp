/*
 * Declares the installer that owns the settings records and a second one, without state, that sets
 * up the signal bus. The constructor fills the records, and InstallBindings binds the members of
 * the line, cat and bull dog groups one by one, so a receiver asks for a state's own settings type
 * and not for a group.
 */
#pragma once

#include "core/game_installer.hpp"
#include "drawing/states/line_state_draw_special.hpp"
#include "drawing/states/line_state_drawing.hpp"
#include "drawing/states/line_state_drop_special.hpp"
#include "drawing/states/line_state_end_draw.hpp"
#include "drawing/states/line_state_line_hint.hpp"
#include "drawing/states/line_state_start_draw.hpp"
#include "world/bull_dog/bull_dog_states.hpp"
#include "world/cat/cat_states.hpp"

namespace inkpaw {

/// Holds the settings records and binds them. It runs before every other installer.
class _GameSettingsInstaller : public Component, public Installer {
public:
    // ReadLineSettings fills this by position, so a field that is added or moved here needs the
    // same change there.
    struct LineFacadeSettings {
        _LineStateStartDraw::Settings lineStartDrawLineSettings;
        _LineStateDrawing::Settings lineDrawingLineSettings;
        _LineStateEndDraw::Settings lineeEndDrawLineSettings;
        _LineStateDrawSpecial::Settings lineDrawSpecialSettings;
        _LineStateLineHint::Settings lineHintSettings;
        _LineStateDropSpecial::Settings lineDropSpecialSettings;
    };

    struct CatSettings {
        _StateAppearCat::Settings catAppearMap1Settings;
    };

    struct BullDogSettings {
        _BullDogStateIdle::Settings bullDogIdleSettings;
        _BullDogStateStun::Setting bullDogStunSettings;
    };

    explicit _GameSettingsInstaller(Assets& assets);

    // The constructor fills these records in the order of declaration, whatever the order of its
    // initialiser list.
    LineFacadeSettings lineFacadeSettings;
    _GameInstaller::Settings gameInstallerSettings;
    CatSettings catSettings;
    BullDogSettings bullDogSettings;

    void InstallBindings(Container& container) override;
};

class _GameSignalInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace inkpaw
