#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace inkpaw {

class SkeletonAnimation;

enum class _SkinHatsCat : std::uint8_t {
    Default,
    Hat1,
    Hat2,
    Hat3,
    Hat4,
    Hat5,
    Hat6,
    Hat7,
    Hat8,
    Hat9,
    Hat10,
    Hat11,
    Hat12,
    Hat13,
    Hat14,
    Hat15
};

enum class _SkinClothesCat : std::uint8_t {
    Default,
    Cloth1,
    Cloth2,
    Cloth3,
    Cloth4,
    Cloth5,
    Cloth6,
    Cloth7,
    Cloth8,
    Cloth9,
    Cloth10,
    Cloth11,
    Cloth12,
    Cloth13,
    Cloth14,
    Cloth15
};

/// Dresses the cat by showing attachments in its skeleton's slots.
class _CatSkin {
public:
    explicit _CatSkin(SkeletonAnimation& catRenderer) : _catRenderer(catRenderer) {}

    std::vector<std::string> _pathSkinCat;

    void SetSkinHatCat(_SkinHatsCat skin);
    void SetSkinClothCat(_SkinClothesCat skin);
    static std::string_view GetPathSkinHat(_SkinHatsCat skin);
    static std::string_view GetPathSkinCloth(_SkinClothesCat skin);

    /// A path is parts joined by "+". "slot_attachment" shows an attachment; any other part lists slots to empty,
    /// with spaces between. A path of one assignment also empties the other slots that `pathDefault` lists.
    void SetSkinCat(std::string_view path, std::string_view pathDefault);

private:
    void EmptySlots(std::string_view slots, std::optional<std::string_view> except = {});

    SkeletonAnimation& _catRenderer;
};

}  // namespace inkpaw
