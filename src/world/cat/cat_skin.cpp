/*
 * Turns a hat or clothes value into a path string and applies that path to the skeleton's slots.
 * The enum value indexes a table of paths, and SetSkinCat splits the path into parts that either
 * show an attachment or empty slots.
 */
#include "world/cat/cat_skin.hpp"

#include <array>
#include <span>
#include <stdexcept>

#include "platform/skeleton/skeleton_animation.hpp"
#include "world/cat/path_skin_cat.hpp"

namespace inkpaw {
namespace {

using Hat = _PathSkinCat::SkinHat;
using Clothes = _PathSkinCat::SkinClothes;

// The order must match _SkinHatsCat: Default is at 0 and Hat15 at 15. The clothes table pairs with
// _SkinClothesCat in the same way.
constexpr std::array kHatPaths{Hat::skinDefault, Hat::hat1,  Hat::hat2,  Hat::hat3, Hat::hat4,  Hat::hat5,
                               Hat::hat6,        Hat::hat7,  Hat::hat8,  Hat::hat9, Hat::hat10, Hat::hat11,
                               Hat::hat12,       Hat::hat13, Hat::hat14, Hat::hat15};
constexpr std::array kClothesPaths{Clothes::skinDefault, Clothes::clothe1,  Clothes::clothe2,  Clothes::clothe3,
                                   Clothes::clothe4,     Clothes::clothe5,  Clothes::clothe6,  Clothes::clothe7,
                                   Clothes::clothe8,     Clothes::clothe9,  Clothes::clothe10, Clothes::clothe11,
                                   Clothes::clothe12,    Clothes::clothe13, Clothes::clothe14, Clothes::clothe15};

std::string_view PathAt(std::span<const std::string_view> paths, std::size_t index) {
    // With 16 paths, index 15 is the last one accepted and 16 throws.
    if (index >= paths.size()) throw std::runtime_error("error: Get path skin");
    return paths[index];
}

/// Empty pieces are kept.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // The pieces are views into the text, which must outlive them. "hat glass" split at the space
    // gives "hat" and "glass"; a text without the separator comes back as one piece.
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

}  // namespace

void _CatSkin::SetSkinHatCat(_SkinHatsCat skin) {
    SetSkinCat(GetPathSkinHat(skin), Hat::skinDefault);
}

void _CatSkin::SetSkinClothCat(_SkinClothesCat skin) {
    SetSkinCat(GetPathSkinCloth(skin), Clothes::skinDefault);
}

std::string_view _CatSkin::GetPathSkinHat(_SkinHatsCat skin) {
    return PathAt(kHatPaths, static_cast<std::size_t>(skin));
}

std::string_view _CatSkin::GetPathSkinCloth(_SkinClothesCat skin) {
    return PathAt(kClothesPaths, static_cast<std::size_t>(skin));
}

void _CatSkin::SetSkinCat(std::string_view path, std::string_view pathDefault) {
    const std::vector<std::string_view> parts = Split(path, '+');
    for (const std::string_view part : parts) {
        const std::vector<std::string_view> pieces = Split(part, '_');
        // "hat_hat/hat1" gives slot "hat" and attachment "hat/hat1". "hat glass" has no
        // underscore, stays one piece and is read as two slots to empty.
        if (pieces.size() != 2) {
            EmptySlots(part);
            continue;
        }
        _catRenderer.SetAttachment(pieces[0], pieces[1]);
        // For "glass_glass/hat6" with the default "hat glass", the glass slot is kept and the hat
        // slot emptied, so the previous hat comes off.
        if (parts.size() == 1) EmptySlots(pathDefault, pieces[0]);
    }
}

void _CatSkin::EmptySlots(std::string_view slots, std::optional<std::string_view> except) {
    for (const std::string_view slot : Split(slots, ' ')) {
        // Without an exception the optional is empty and differs from every slot, so the whole
        // list is emptied.
        if (slot != except) _catRenderer.SetAttachment(slot, {});
    }
}

}  // namespace inkpaw
