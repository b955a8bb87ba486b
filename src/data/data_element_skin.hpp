#pragma once

#include "data/data_skin_type_buy.hpp"

namespace inkpaw {

struct Picture;

/// One item of the skin shop.
struct _DataElementSkin {
    const Picture* spriteSkin = nullptr;
    /// In coins.
    int numPriceSkin = 0;
    _TypeElementSkin typeElementSkin = _TypeElementSkin::Sell;
};

}  // namespace inkpaw
