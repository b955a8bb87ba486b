#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "drawing/texture_theme_line_fill.hpp"
#include "platform/base/event.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/scene/game_object.hpp"

namespace inkpaw {

class BoxCollider;
class EventSystem;
class FrameStreams;
class Input;
class _Attempt;
class _CreateLineHint;
class _DataGame;
class _GameController;
class _LineFacade;
class _PopupController;
class _ScalerCanvas;
class _UiLoadScene;
template <class T>
class PooledFactory;

/// The root object that the pooled lines live under.
inline constexpr std::string_view kLineGroupName = "LineFacadeClone";

/// The colours at the two ends of a line.
struct ColorPair {
    Color start;
    Color end;
};

/// Stands for all lines together: arms the touch that starts the next one, and holds what they share.
class _LineView : public Component {
public:
    static _LineView& Build(GameObject& object);

    /// Dots a closed path whose points are in the world.
    std::function<void(const std::vector<Vector2>&)> drawLineHintHandler;

    /// Every line that is in play, or fading, listens.
    Event<>& EventDisableLineEvent() { return _disableLineHandler; }
    const Template& elementTemplate() const { return _elementTemplate; }
    const Material& materialFill() const { return _materialFill; }
    const Material& materialLineError() const { return _materialLineError; }
    const Material& materialLineNormal() const { return _materialLineNormal; }
    const ColorPair& color2RedError() const { return _color2RedError; }
    const ColorPair& colorStartLine() const { return _colorStartLine; }
    std::vector<BoxCollider*>& listElementInLine() { return _listElementInLine; }
    Transform& myTrf() const { return *_myTrf; }
    Vector2 posFirstTouch() const { return _posFirstTouch; }
    /// A layer index, not a mask.
    int layerMaskObjectMap() const { return _layerMaskObjectMap; }
    std::span<RaycastHit> arrRaycastHitNonOc() { return _arrRaycastHitNonOc; }
    /// A line below this height has fallen out of the level.
    float sizeYCam() const { return _sizeYCam; }
    const std::vector<std::uint8_t>& dataTracesLine() const { return _dataTracesLine; }
    const Gradient& rainbowLine() const { return _rainbowLine; }
    const Gradient& gradientDefault() const { return _gradientDefault; }

    /// Lets the next touch in the open level start one line.
    void WaitPlayerStartDraw();
    /// Takes every line out of play and hides the hints.
    void DisableLine();

    /// These two take the player's choice from the saved skins.
    void SetTextureMaterialLineFill();
    void SetDataTracesLine();
    /// The one sparkle object; null for a trace that has none.
    GameObject* GetTraceParticleLine(int index);

    /// The size of an element that is `x` long.
    Vector2 SetSizeBoxColliderLine(float x);
    /// Whether the stroke under the finger holds up what falls on it. Rays hit it either way.
    void SetStrokeSolid(bool isSolid);

private:
    void Inject(Container& container) override;
    void OnCreate() override;
    void OnStart() override;
    bool IsStartingTouch() const;
    void StartLine();

    std::vector<BoxCollider*> _listElementInLine;
    Transform* _myTrf = nullptr;
    Transform* _lineFacadeClone = nullptr;
    std::vector<std::uint8_t> _dataTracesLine;
    Vector2 _sizeBoxColliderLine{1.0f, 0.03f};
    Lifetime _disposable;
    bool _isArmed = false;
    Vector2 _posFirstTouch{};
    Event<> _disableLineHandler;
    int _layerMaskObjectMap = 0;
    std::array<RaycastHit, 3> _arrRaycastHitNonOc{};
    float _sizeYCam = 0.0f;
    ColorPair _color2RedError{kRed, kRed};
    ColorPair _colorStartLine{kWhite, kWhite};
    GameObject* _particleBling = nullptr;

    PooledFactory<_LineFacade>* _lineFacadeFactory = nullptr;
    _GameController* _gameController = nullptr;
    _ScalerCanvas* _scalerCanvas = nullptr;
    _PopupController* _popupController = nullptr;
    _DataGame* _dataGame = nullptr;
    _CreateLineHint* _createLineHint = nullptr;
    _UiLoadScene* _uiLoadScene = nullptr;
    _Attempt* _attempt = nullptr;
    EventSystem* _eventSystem = nullptr;
    FrameStreams* _streams = nullptr;
    Input* _input = nullptr;

    Material _materialFill;
    _TextureThemeLineFill _textureThemeLine;
    Template _elementTemplate;
    Material _materialLineError;
    Material _materialLineNormal;
    Template _sparkleTemplate;
    Gradient _rainbowLine;
    Gradient _gradientDefault;
};

}  // namespace inkpaw
