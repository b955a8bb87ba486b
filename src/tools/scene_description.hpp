#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/data_map.hpp"
#include "tools/save_line_hint.hpp"
#include "tools/scene_object.hpp"

namespace inkpaw {

/// An editing scene as a plain value: all that its file holds.
struct SceneDescription {
    /// What the level is about, in one line.
    std::string idea;
    int number = 0;
    _TypeMainCharacter mainCharacter = _TypeMainCharacter::Cat;
    _TypeCat cat = _TypeCat::OpenGift;
    _TypeThemeTexture theme = _TypeThemeTexture::Home;
    bool isScaleWater = false;
    float distanceWaterFinish = 0.0f;
    /// Where the cat goes on a win; where it stands, when absent.
    std::optional<Vector2> finish;
    std::vector<SceneObject> objects;
    std::vector<_SaveLineHint::DataPosLineHint> hints;
};

}  // namespace inkpaw
