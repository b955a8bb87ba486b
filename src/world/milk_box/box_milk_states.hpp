#pragma once

#include <array>
#include <cstdint>

#include "platform/inject/factory.hpp"

namespace inkpaw {

class _BoxMilkManager;
class _FacadeBoxMilk;

enum class _StateBoxMilk : std::uint8_t { Idle, PourMilk, Finish, Null };

/// The base of a milk box's states.
class _BoxMilkStateClass {
public:
    virtual ~_BoxMilkStateClass() = default;

    void Inject(Container& container);
    virtual void Start() {}

protected:
    _FacadeBoxMilk* _facadeBoxMilk = nullptr;
    _BoxMilkManager* _boxMilkManager = nullptr;
};

class _BoxMilkStateIdle : public _BoxMilkStateClass {
public:
    using Factory = FactoryOf<_BoxMilkStateIdle>;

    void Start() override;
};

class _BoxStatePourMilk : public _BoxMilkStateClass {
public:
    using Factory = FactoryOf<_BoxStatePourMilk>;
};

class _BoxMilkStateFinish : public _BoxMilkStateClass {
public:
    using Factory = FactoryOf<_BoxMilkStateIdle>;

    void Start() override;
};

/// Holds a milk box's state, which is `Idle` from the start of its container.
class _BoxMilkStateManager : public Initializable {
public:
    void Inject(Container& container);
    void Initialize() override { ChangeStateBoxMilk(_StateBoxMilk::Idle); }

    void ChangeStateBoxMilk(_StateBoxMilk state);

private:
    void Constructor(_BoxMilkStateIdle& idle, _BoxStatePourMilk& pour, _BoxMilkStateFinish& finish);

    _StateBoxMilk _stateBoxMilk = _StateBoxMilk::Null;
    _BoxMilkStateClass* _state = nullptr;
    /// In the order of `_StateBoxMilk`.
    std::array<_BoxMilkStateClass*, 3> _listState{};
};

}  // namespace inkpaw
