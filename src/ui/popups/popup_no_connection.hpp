#pragma once

#include "ui/popup_scaler.hpp"

namespace inkpaw {

/// Tells a player who is offline why no video can be shown.
class _PopupNoConnection : public _PopupScaler {
public:
    using _PopupScaler::_PopupScaler;
    static _PopupNoConnection& Build(GameObject& object);
};

}  // namespace inkpaw
