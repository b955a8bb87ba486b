#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/math.hpp"
#include "platform/scene/component.hpp"

namespace inkpaw {

class Assets;
class Config;
class Image;
class Label;
class Random;
struct Picture;

enum class _TypeGiftSpin : std::uint8_t { Gold10 = 0, Gold20 = 1, Gold50 = 2, Gold100 = 3, Gold200 = 4, GiftSkin = 5 };

/// One gift of the lucky wheel.
struct _DatagiftSpin {
    /// Canvas units.
    static constexpr Vector2 sizeImageCoin{116.0f, 120.0f};
    static constexpr Vector2 sizeImageGift{115.0f, 111.0f};

    const Picture* imageGift = nullptr;
    std::string textGift;
    _TypeGiftSpin type = _TypeGiftSpin::Gold10;

    static _DatagiftSpin Read(const Config& gift, Assets& assets);
};

/// One slot of the lucky wheel.
class _GiftSpin : public Component {
public:
    /// `object` is a widget on the wheel's hub; the slot reaches upward from there.
    static _GiftSpin& Build(GameObject& object);

    _TypeGiftSpin type() const { return _type; }
    void InitGiftPin(const _DatagiftSpin& data);

private:
    _TypeGiftSpin _type = _TypeGiftSpin::Gold10;
    Image* _imageGiftSpin = nullptr;
    Label* _textGiftSpin = nullptr;
};

/// Shuffles the gifts.
class _RandomGift {
public:
    explicit _RandomGift(Random& random) : _random(random) {}

    /// The numbers from 0 up to `numGift`, each once, in any order.
    std::vector<int> ListRandomIndex(int numGift);

private:
    Random& _random;
};

}  // namespace inkpaw
