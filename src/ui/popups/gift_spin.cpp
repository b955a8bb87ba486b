/*
 * Turns the wheel's configured gifts into data, shows one gift in each slot and shuffles the order
 * of gifts. Read parses an entry, and InitGiftPin puts the result into a slot made by Build.
 */
#include "ui/popups/gift_spin.hpp"

#include <algorithm>
#include <array>
#include <numeric>
#include <stdexcept>

#include "platform/base/random.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/storage/assets.hpp"
#include "ui/widget_kit.hpp"

namespace inkpaw {
namespace {

_TypeGiftSpin GiftTypeNamed(const std::string& name) {
    constexpr std::array kNames{"Gold10", "Gold20", "Gold50", "Gold100", "Gold200", "GiftSkin"};
    // The position of a name is its enum value: "Gold50" is found at 2, which is
    // _TypeGiftSpin::Gold50. A new gift needs the same place in both lists.
    const auto* found = std::ranges::find(kNames, name);
    if (found == kNames.end()) throw std::runtime_error("the wheel has no gift of type \"" + name + "\"");
    return static_cast<_TypeGiftSpin>(found - kNames.begin());
}

}  // namespace

_DatagiftSpin _DatagiftSpin::Read(const Config& gift, Assets& assets) {
    return {&assets.GetPicture(gift["imageGift"].AsString()), gift["textGift"].AsString(),
            GiftTypeNamed(gift["type"].AsString())};
}

_GiftSpin& _GiftSpin::Build(GameObject& object) {
    auto& slot = object.Add<_GiftSpin>();
    slot._imageGiftSpin = &AddWidget(object, "Gift", {{0, 288}, {}}).Add<Image>(nullptr, Image::Fit::Contain);
    slot._textGiftSpin = &kit::AddText(object, "", kit::Outlined(56), {0, 190}, 112);
    return slot;
}

void _GiftSpin::InitGiftPin(const _DatagiftSpin& data) {
    _type = data.type;
    _imageGiftSpin->sprite = data.imageGift;
    _imageGiftSpin->rectTransform().SetSizeDelta(_type == _TypeGiftSpin::GiftSkin ? _DatagiftSpin::sizeImageGift
                                                                                  : _DatagiftSpin::sizeImageCoin);
    _textGiftSpin->text = data.textGift;
}

std::vector<int> _RandomGift::ListRandomIndex(int numGift) {
    std::vector<int> pool(static_cast<std::size_t>(numGift));
    std::iota(pool.begin(), pool.end(), 0);
    std::vector<int> order;
    while (!pool.empty()) {
        // Relies on Range leaving out its upper bound, since the result indexes the pool. For
        // three gifts, picks at 1, 1 and 0 take 1 from {0, 1, 2}, 2 from {0, 2} and then 0, giving
        // {1, 2, 0}.
        const auto picked = pool.begin() + _random.Range(0, static_cast<int>(pool.size()));
        order.push_back(*picked);
        pool.erase(picked);
    }
    return order;
}

}  // namespace inkpaw
