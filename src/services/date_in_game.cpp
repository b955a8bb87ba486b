/*
 * Keeps two saved values, the time of the first start and a flag that idle interstitials are
 * allowed, and answers from them. Initialize has to run after Inject, since it uses both injected
 * pointers.
 */
#include "services/date_in_game.hpp"

#include "data/key_data_game.hpp"
#include "platform/application.hpp"
#include "platform/base/log.hpp"
#include "platform/storage/save_store.hpp"

namespace inkpaw {

void _DateInGame::Inject(Container& container) {
    container.Fill(_store, _application);
}

void _DateInGame::Initialize() {
    Log::Info("ddddddddddddddddddd");
    _store->SaveTogether([this] {
        _store->SaveDefault(_KeyDataGame::keyDateTimeOpenGame, _application->Now());
        _store->SaveDefault(_KeyDataGame::keyIsShowInterInteraction, false);
    });
}

bool _DateInGame::IsShowInterInteraction(int valueTimeActiveInter) {
    // A stored true is final: a longer wait passed later, or a clock set back, cannot undo it.
    if (_isShowInterInteraction()) return true;
    // With 86400, a first start at 10:00 on Monday gives true from 10:00 on Tuesday, that very
    // second included.
    const auto latestFirstStart = _application->Now() - std::chrono::seconds{valueTimeActiveInter};
    SetIsShowInterInteraction(_dateTimeFirstOpenGame() <= latestFirstStart);
    return _isShowInterInteraction();
}

std::chrono::local_seconds _DateInGame::_dateTimeFirstOpenGame() const {
    return _store->Load<std::chrono::local_seconds>(_KeyDataGame::keyDateTimeOpenGame);
}

bool _DateInGame::_isShowInterInteraction() const {
    return _store->Load<bool>(_KeyDataGame::keyIsShowInterInteraction);
}

void _DateInGame::SetIsShowInterInteraction(bool value) {
    _store->Save(_KeyDataGame::keyIsShowInterInteraction, value);
}

}  // namespace inkpaw
