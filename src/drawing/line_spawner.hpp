#pragma once

#include "platform/inject/container.hpp"

namespace inkpaw {

class SignalBus;

/// Listens for `LineDisbaleSignal`, which asks nothing of it: lines return to the pool by themselves.
class _LineSpawner : public Initializable {
public:
    void Inject(Container& container);
    void Initialize() override;

private:
    SignalBus* _signalBus = nullptr;
};

}  // namespace inkpaw
