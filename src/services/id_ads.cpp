/*
 * Builds one network's identifiers from a config section, reading each field as text from the key
 * of the same name.
 */
#include "services/id_ads.hpp"

#include "platform/storage/config.hpp"

namespace inkpaw {

_IDAds _IDAds::Read(const Config& config) {
    return {.ID_App = config["ID_App"].AsString(),
            .ID_Banner = config["ID_Banner"].AsString(),
            .ID_Inter = config["ID_Inter"].AsString(),
            .ID_VideoReward = config["ID_VideoReward"].AsString()};
}

}  // namespace inkpaw
