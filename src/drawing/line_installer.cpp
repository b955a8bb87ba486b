/*
 * Wires one line's container: the components already on its object are bound as instances, while
 * the manager and the states are bound by type. _LineManager::Inject later resolves eight of these
 * states from the same container, so a state dropped here would leave the manager's table without
 * its entry. The same container also gets the action bound under an id.
 */
#include "drawing/line_installer.hpp"

#include "drawing/line_collider.hpp"
#include "drawing/line_facade.hpp"
#include "drawing/line_manager.hpp"
#include "drawing/line_mesh_controller.hpp"
#include "drawing/line_renderer_line.hpp"
#include "drawing/line_rigidbody_2d.hpp"
#include "drawing/states/line_state_disable_line.hpp"
#include "drawing/states/line_state_disble_immidiate.hpp"
#include "drawing/states/line_state_draw_special.hpp"
#include "drawing/states/line_state_drawing.hpp"
#include "drawing/states/line_state_drop_special.hpp"
#include "drawing/states/line_state_end_draw.hpp"
#include "drawing/states/line_state_line_hint.hpp"
#include "drawing/states/line_state_start_draw.hpp"
#include "drawing/trace_line.hpp"
#include "world/cat/cat_states.hpp"

namespace inkpaw {
namespace {

// The fold over the comma operator runs one BindInstance per type, from left to right. Each part
// must already sit on the line's object, because it is fetched with Get and not created here.
template <class... Part>
void BindParts(Container& container, const GameObject& line) {
    (container.BindInstance<Part>(line.Get<Part>()), ...);
}

}  // namespace

void _LineInstaller::InstallBindings(Container& container, GameObject& line) {
    BindParts<_LineFacade, _LineRendererLine, _TraceLine, _LineMeshController, _LineCollider, _LineRigidbody2D>(
        container, line);
    container.BindSingle<_LineManager>();
    container.BindSingle<_LineStateStartDraw>();
    container.BindSingle<_LineStateDrawing>();
    container.BindSingle<_LineStateEndDraw>();
    container.BindSingle<_LineStateDisableLine>();
    container.BindSingle<_LineStateDrawSpecial>();
    container.BindSingle<_LineStateDropSpecial>();
    container.BindSingle<_LineStateLineHint>();
    container.BindSingle<_LineStateDisbleImmidiate>();
    // Bound by interface and id, so whoever needs this action asks for the pair and not for the
    // concrete type.
    container.BindSingleWithId<_IActionEndDrawLineFirstTimeable, _StateIdleCatMap_1>(
        _IdBindActionEndDrawLineFirstTime::StateCatMap1);
}

}  // namespace inkpaw
