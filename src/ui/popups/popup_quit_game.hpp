#pragma once

#include "platform/base/tickable.hpp"
#include "ui/popup_scaler.hpp"

namespace inkpaw {

class Application;

/// Asks whether to leave the game. It watches the back key itself: the dispatcher opens it on that key, and would hand
/// it the very same press.
class _PopupQuitGame : public _PopupScaler, public Tickable {
public:
    using _PopupScaler::_PopupScaler;
    static _PopupQuitGame& Build(GameObject& object);

    void OnClickOkQuitGame();
    void Tick() override;

private:
    void Inject(Container& container) override;

    Application* _application = nullptr;
};

}  // namespace inkpaw
