#pragma once

#include <vector>

#include "core/play_state.hpp"
#include "platform/base/tickable.hpp"
#include "platform/inject/container.hpp"

namespace inkpaw {

class _GameController;
class _LineStateClass;
class _LineView;

/// The state machine of one line.
class _LineManager : public Initializable, public Tickable {
public:
    void Inject(Container& container);
    void Initialize() override;
    void Tick() override;

    _StateDrawLine currentStateDrawLine() const { return _currentStateDrawLine; }
    _LineStateClass* currentStateClassLine() const { return _currentStateClassLine; }

    /// Tells the game controller after the entry, so it is left with `state` even if that moved on at once.
    void ChangeStateDrawLine(_StateDrawLine state);
    /// Takes the line out of play at once.
    void DisableLine();
    /// Whether `_LineView::DisableLine` reaches this line.
    void SubscribeDisableLine();
    void UnsubscribeDisableLine();

private:
    _StateDrawLine _currentStateDrawLine = _StateDrawLine::Null;
    _LineStateClass* _currentStateClassLine = nullptr;
    /// Indexed by `_StateDrawLine`.
    std::vector<_LineStateClass*> _states;
    _GameController* _gameController = nullptr;
    _LineView* _lineView = nullptr;
};

}  // namespace inkpaw
