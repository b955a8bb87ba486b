#pragma once

#include <vector>

#include "platform/base/tickable.hpp"
#include "platform/scene/component.hpp"

namespace inkpaw {

class Faults;
class Input;
class Time;
class _IUpdateable;
class _PopupController;

/// The per-frame dispatcher. It also answers the back key in the bare main menu.
/// All three operations are safe from inside a pass.
class _EventFunctionGameController : public Component, public Tickable {
public:
    void RegisterUpdateableObject(_IUpdateable& go);
    void DeregisterUpdateableObject(_IUpdateable& go);
    void OnClearListUpdateWhenChangeScene();
    /// Emptied slots included.
    std::size_t slotCount() const { return _listUpdateInGames.size(); }

    void Tick() override;

private:
    void Inject(Container& container) override;
    void AnswerBackKey();

    float _dt = 0.0f;
    std::size_t _listCount = 0;
    std::vector<std::size_t> _indexElementInListNull;
    /// Deregistering empties a slot, which keeps the indexes of a pass valid.
    std::vector<_IUpdateable*> _listUpdateInGames;

    _PopupController* _popupController = nullptr;
    Faults* _faults = nullptr;
    Input* _input = nullptr;
    Time* _time = nullptr;
};

}  // namespace inkpaw
