/*
 * Takes three values from the settings at construction and two from the application in `InitData`.
 * `Inject` has to fill `_application` before `OnCreate` runs, because `InitData` dereferences it
 * without a test.
 */
#include "data/data_previos_build_game.hpp"

#include "platform/application.hpp"
#include "platform/inject/container.hpp"
#include "platform/storage/config.hpp"

namespace inkpaw {

_DataPreviosBuildGame::_DataPreviosBuildGame(const Config& settings)
    : _linkFeedback(settings["linkFeedback"].AsString()),
      _numCoinWin(settings["numCoinWin"].AsInt()),
      _numCoinWatchVideoWin(settings["numCoinWatchVideoWin"].AsInt()) {}

void _DataPreviosBuildGame::Inject(Container& container) {
    container.Fill(_application, _dataGame);
}

void _DataPreviosBuildGame::InitData() {
    _nameGame = _application->productName;
    _packageName = _application->identifier;
}

}  // namespace inkpaw
