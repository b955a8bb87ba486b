/*
 * Keeps the current level inside the range of existing maps.
 */
#include "data/data_pure_game.hpp"

#include <algorithm>

#include "data/data_game.hpp"
#include "platform/inject/container.hpp"

namespace inkpaw {

void _DataPureGame::Inject(Container& container) {
    container.Fill(_dataGame);
}

void _DataPureGame::SetNumMapCurrent(int level) {
    const int last = _dataGame->numMapInGame - 1;
    // With 10 maps and 6 as the highest reached, 12 becomes 6.
    if (level > last) level = std::min(_dataGame->maxMapPlayer(), last);
    _numMapCurrentCurrent = std::max(level, 0);
}

}  // namespace inkpaw
