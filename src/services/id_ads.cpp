#include "services/id_ads.hpp"

#include <nlohmann/json.hpp>

namespace inkpaw {

void from_json(const nlohmann::json& json, _IDAds& ids) {
    json.at("ID_App").get_to(ids.ID_App);
    json.at("ID_Banner").get_to(ids.ID_Banner);
    json.at("ID_Inter").get_to(ids.ID_Inter);
    json.at("ID_VideoReward").get_to(ids.ID_VideoReward);
}

}  // namespace inkpaw
