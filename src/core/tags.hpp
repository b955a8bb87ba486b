#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace inkpaw {

class GameObject;

/// What a level object is.
enum class _TagInGame : std::uint8_t {
    Shape,
    BoxMap1,
    WoodMap1,
    Cat,
    Water,
    Line,
    Duck,
    Donut,
    Axis,
    Block,
    ArenaDisableDraw,
    Ground,
    ArenaCheckPlayer,
    AxisSingle,
    BullDog,
    MilkDrop,
    BoxMilk,
    ThirstyDog,
};

/// Whether a line may close over an object.
enum class _TypeCanFill : std::uint8_t { CantFill, CanFill };

class _IMainTagable {
public:
    virtual ~_IMainTagable() = default;
    virtual _TagInGame mainTagGameObject() const = 0;
};

class _ICanFillable {
public:
    virtual ~_ICanFillable() = default;
    virtual _TypeCanFill tagCanFillGameObject() const = 0;
};

class _ISetInfoable : public _ICanFillable {
public:
    /// Undoes what a refused line may have done to the object.
    virtual void SetInfoGameObjectWhenDisableLine() = 0;
};

/// False for an object without a tag.
bool HasTag(const GameObject& object, _TagInGame tag);

/// One entry of a drop-down in the editor.
template <class Tag>
struct TagChoice {
    std::string_view name;
    Tag value;
};

struct MainTagGameObject {
    static const std::array<TagChoice<_TagInGame>, 18> mainTag;
};

struct TagCanFill {
    static const std::array<TagChoice<_TypeCanFill>, 2> tagCanFill;
};

}  // namespace inkpaw
