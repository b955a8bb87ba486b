/*
 * Watches for the touch that starts a line and holds the materials, gradients and sparkle that
 * lines share. Build sets the defaults, and OnStart replaces some with the player's saved choice.
 * WaitPlayerStartDraw begins a check on each frame; an accepted touch leads through
 * IsStartingTouch to StartLine, which ends the check, so another line needs another call.
 * DisableLine reaches the lines through an event to which their managers subscribe.
 */
#include "drawing/line_view.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "core/attempt.hpp"
#include "core/camera_controller.hpp"
#include "core/game_controller.hpp"
#include "core/look.hpp"
#include "core/ui_load_scene.hpp"
#include "data/data_game.hpp"
#include "data/data_skin_type_buy.hpp"
#include "drawing/hints/create_line_hint.hpp"
#include "drawing/line_facade.hpp"
#include "drawing/skin_trace.hpp"
#include "platform/base/log.hpp"
#include "platform/input.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/scene/scene.hpp"
#include "platform/storage/assets.hpp"
#include "platform/timing/frame_streams.hpp"
#include "platform/widgets/event_system.hpp"
#include "ui/popup_controller.hpp"

namespace inkpaw {
namespace {

/// In camera half-heights below the middle of the screen.
constexpr float kFallOutDepth = 2.0f;

void BuildElement(GameObject& object) {
    object.name = "Line Element";
    object.layer = object.scene().NameToLayer(kObjectMapLayer);
    // Marks the box as a part of a composite collider, such as the one that Build puts on the
    // view.
    object.Add<BoxCollider>().SetUsedByComposite(true);
}

void BuildSparkle(GameObject& object) {
    object.name = "Sparkle";
    auto& particles = object.Add<ParticleSystem>(ParticleSystem::Settings{
        .picture = &object.assets().GetPicture("world/sparkle"),
        .colors = {palette::kSun, palette::kPink, palette::kTeal, kWhite},
        .perSecond = 45.0f,
        .size = 0.34f,
    });
    particles.sortingOrder = order::kPointer;
}

}  // namespace

_LineView& _LineView::Build(GameObject& object) {
    const Config lines = object.assets().settings()["lines"];
    object.name = "Line View";
    object.layer = object.scene().NameToLayer(kObjectMapLayer);
    object.Add<CompositeCollider>();

    auto& view = object.Add<_LineView>();
    auto& fills = view._textureThemeLine.listTextureThemeLineFill;
    // Picture names count from 0: a fillCount of 3 loads fill_0, fill_1 and fill_2. The order
    // matters, as SetTextureMaterialLineFill uses a saved skin's index to pick from this list.
    for (int i = 0; i < lines["fillCount"].AsInt(); ++i) {
        fills.push_back(&object.assets().GetPicture("fills/fill_" + std::to_string(i)));
    }
    // At least one fill must be configured, or at() throws here.
    view._materialFill.mainTexture = fills.at(0);
    view._materialLineNormal = {.rimColor = palette::kInk, .rimWidth = lines["rimWidth"].AsFloat()};
    // A copy, so both materials start out equal; the red of a refused line comes from the fade in
    // _LineRendererLine.
    view._materialLineError = view._materialLineNormal;
    view._elementTemplate = BuildElement;
    view._sparkleTemplate = BuildSparkle;
    view._rainbowLine.colors = {palette::kCoral, palette::kGinger, palette::kSun,  palette::kLeaf,
                                palette::kTeal,  palette::kPlum,   palette::kPink, palette::kCoral};
    return view;
}

void _LineView::Inject(Container& container) {
    container.Fill(_lineFacadeFactory, _gameController, _scalerCanvas, _popupController, _dataGame, _createLineHint,
                   _uiLoadScene, _attempt, _eventSystem, _streams, _input);
}

void _LineView::OnCreate() {
    _myTrf = &transform();
    _layerMaskObjectMap = scene().NameToLayer(kObjectMapLayer);
}

void _LineView::OnStart() {
    // Assumes a level centred on height 0: with a camera half-height of 5 the limit is -2 * 5 =
    // -10, one half-height below the lower edge of the screen.
    _sizeYCam = -kFallOutDepth * _gameController->cameraController().sizeCamDevice().y;
    SetTextureMaterialLineFill();
    SetDataTracesLine();
}

void _LineView::WaitPlayerStartDraw() {
    // A call while already armed returns at once, so a touch cannot be handled by two checks and
    // start two lines.
    if (std::exchange(_isArmed, true)) return;
    _streams->EveryFrame(_disposable, [this] {
        if (IsStartingTouch()) StartLine();
    });
}

// All conditions must hold in the frame in which the pointer goes down. A press that is refused is
// not remembered, so holding the finger until a popup closes starts nothing.
bool _LineView::IsStartingTouch() const {
    if (!_input->pointerWentDown() || _eventSystem->selectedObject()) return false;
    if (_popupController->typePopup() != _TypePopup::Null) return false;
    if (_popupController->typeScene() != _TypeScene::GamePlay) return false;
    if (!_attempt->isRunning() || _uiLoadScene->isRunning()) return false;
    const _StatePlayGame state = _gameController->statePlayGame;
    return state == _StatePlayGame::EnableDraw || state == _StatePlayGame::ShowHint;
}

void _LineView::StartLine() {
    // Stored before Create, so that code running during the creation already sees where this touch
    // began.
    _posFirstTouch = _gameController->cameraController().posMouse();
    _lineFacadeFactory->Create();
    // Ends the check on each frame that WaitPlayerStartDraw tied to this lifetime; clearing the
    // flag lets the next call arm it again.
    _disposable.End();
    _isArmed = false;
}

void _LineView::DisableLine() {
    // Subscribed lines enter _LineStateDisbleImmidiate during this call and unsubscribe there, so
    // the event has to cope with handlers being removed while it runs.
    _disableLineHandler();
    _createLineHint->InActiveLineHint();
}

void _LineView::SetTextureMaterialLineFill() {
    const auto used = FirstIndexOf(OrEmpty(_dataGame->dataSkinCat().dataBuyThemes), _TypeElementSkin::Used);
    // The position of the first theme marked Used is the index of its fill. With none marked, the
    // present texture stays. The material is shared, so the change also shows on lines that exist
    // already.
    if (used) _materialFill.mainTexture = _textureThemeLine.listTextureThemeLineFill.at(*used);
}

void _LineView::SetDataTracesLine() {
    // A save without trace data gives an empty list.
    _dataTracesLine = _dataGame->dataSkinCat().dataBuyTraces.value_or(std::vector<std::uint8_t>{});
}

GameObject* _LineView::GetTraceParticleLine(int index) {
    // The group is remembered once found. If it is missing, the error is logged, the parent stays
    // null, and the next call searches again.
    if (!_lineFacadeClone) {
        if (GameObject* group = scene().Find(kLineGroupName)) {
            _lineFacadeClone = &group->transform();
        } else {
            Log::Error("don't find game object " + std::string{kLineGroupName});
        }
    }
    // Only Trace2, index 1, has an object; 0 and 2 log an error and give null.
    if (index != static_cast<int>(_SkinTrace::Trace2)) {
        Log::Error("index does not correspond to data traces");
        return nullptr;
    }
    // Created on first use and then handed out again, so callers share one sparkle and must not
    // destroy it.
    if (!_particleBling) _particleBling = &scene().Instantiate(_sparkleTemplate, _lineFacadeClone);
    return _particleBling;
}

Vector2 _LineView::SetSizeBoxColliderLine(float x) {
    // Only the length changes: for 0.5 the result is (0.5, 0.03). The value is kept until the next
    // call.
    _sizeBoxColliderLine.x = x;
    return _sizeBoxColliderLine;
}

void _LineView::SetStrokeSolid(bool isSolid) {
    // The flag is the reverse of the argument: a solid stroke is one whose collider is not a
    // trigger.
    gameObject().Get<CompositeCollider>().SetTrigger(!isSolid);
}

}  // namespace inkpaw
