#pragma once

#include <array>
#include <cstdint>

#include "platform/inject/container.hpp"
#include "world/milk_box/box_milk_components.hpp"

namespace inkpaw {

enum class _TypeComponent : std::uint8_t { Sprite, Spawner, Rotation, PlaneScaler, PosCamFix, Null };

/// Starts the components of a milk box.
class _BoxMilkManager : public Initializable {
public:
    void Inject(Container& container);
    void Initialize() override {}

    /// The set-up that follows each placement.
    void InitBoxMilk();
    /// Starts the component, unless it is the one started last.
    void GetComponentBoxMilk(_TypeComponent type);
    void DoStateDefault() { _listComponent.front()->DoStateDefault(); }

private:
    void Contructor(_BoxMilkRotation& rotation, _SpriteBoxMilk& sprite, _SpawnerMilk& spawnerMilk, _PlaneScaler& plane,
                    _PosCamTextureFixing& cam, _FacadeBoxMilk& facadeBoxMilk);

    _TypeComponent _typeComponent = _TypeComponent::Null;
    _BoxMilkComponentClass* _component = nullptr;
    /// In the order of `_TypeComponent`.
    std::array<_BoxMilkComponentClass*, 5> _listComponent{};
    _FacadeBoxMilk* _facadeBoxMilk = nullptr;
};

}  // namespace inkpaw
