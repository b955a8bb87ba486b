#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "data/data_map.hpp"

namespace inkpaw {

class GameObject;

/// A part of a level's record that must be there. `field` names it in the error.
template <class Record>
const Record& Required(const std::optional<Record>& record, std::string_view field) {
    if (!record) throw std::runtime_error("the level has no " + std::string{field});
    return *record;
}

/// Puts an object at rest where the record says, and makes that the place to which a refused line returns it.
void Place(GameObject& object, const _InfoAGameobjectOnMap& info);
/// The same, but rotation and scale stay.
void Place(GameObject& object, Vector2 position);

}  // namespace inkpaw
