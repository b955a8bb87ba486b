/*
 * Builds the store link on the first call and returns a reference to the same string from then on.
 */
#include "ui/rate.hpp"

#include "core/singleton.hpp"
#include "data/data_previos_build_game.hpp"

namespace inkpaw {

const std::string& _Rate::LinkRate() {
    if (_linkRate.empty()) {
        _linkRate =
            "market://details?id=" + _Singleton<_DataPreviosBuildGame>::Instance(_scene).packageNameGameAndroid();
    }
    return _linkRate;
}

}  // namespace inkpaw
