#pragma once

#include "platform/scene/component.hpp"

namespace inkpaw {

class _PopupController;

/// A canvas that fits itself to the shape of the screen.
class _BasePopup : public Component {
public:
    virtual void SetDisable() {}

protected:
    _BasePopup() = default;

    void Inject(Container& container) override;
    void OnCreate() override;
    void ConfigCanvasScaler();

    _PopupController* _popupController = nullptr;
};

/// A full-screen canvas that is not on the popup stack.
class _PopupUI : public _BasePopup {};

}  // namespace inkpaw
