#pragma once

#include <chrono>

#include "platform/inject/container.hpp"

namespace inkpaw {

class Application;
class SaveStore;

/// Remembers the game's first start, and spares a new player the idle interstitial for a while after it.
class _DateInGame final : public Initializable {
public:
    void Inject(Container& container);
    void Initialize() override;

    /// Whether that many seconds have passed since the first start. Once true, it stays true for good.
    bool IsShowInterInteraction(int valueTimeActiveInter);

private:
    std::chrono::local_seconds _dateTimeFirstOpenGame() const;
    bool _isShowInterInteraction() const;
    void SetIsShowInterInteraction(bool value);

    SaveStore* _store = nullptr;
    Application* _application = nullptr;
};

}  // namespace inkpaw
