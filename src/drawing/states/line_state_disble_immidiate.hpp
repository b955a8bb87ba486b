#pragma once

#include "drawing/states/line_state_class.hpp"

namespace inkpaw {

class Container;
class _LineFacade;
class _LineManager;
class _LineView;
class _TraceLine;

/// Returns the line to the pool at once.
class _LineStateDisbleImmidiate final : public _LineStateClass {
public:
    void Inject(Container& container);
    void Enter() override;

private:
    _LineFacade* _lineFacade = nullptr;
    _LineManager* _lineManager = nullptr;
    _LineView* _lineView = nullptr;
    _TraceLine* _traceLine = nullptr;
};

}  // namespace inkpaw
