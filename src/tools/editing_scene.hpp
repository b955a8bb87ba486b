#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/audio_device.hpp"
#include "platform/desktop/desktop_application.hpp"
#include "platform/engine.hpp"
#include "platform/render/spline_shape.hpp"
#include "tools/scene_description.hpp"

namespace inkpaw {

class _SaveMap;

/// A real scene of tagged level objects with the authoring tools in it. Its time stands still.
class EditingScene {
public:
    /// The tools write their files below `dataFolder`.
    EditingScene(const SceneDescription& description, Assets& assets, const std::filesystem::path& dataFolder);

    std::string idea;

    Engine& engine() { return _engine; }
    Scene& scene() const { return _engine.scene(); }
    _SaveMap& writer() const;
    _SaveLineHint& hintWriter() const;
    GameObject& finishMarker() const { return *_finishMarker; }

    /// The level's objects, those that are switched off included.
    std::vector<GameObject*> objects() const;
    /// Null when there is none.
    GameObject* Find(_TagInGame tag) const;
    GameObject& Add(const SceneObject& description);
    void Remove(GameObject& object);

    SceneDescription ToDescription() const;

private:
    void AddTools(const SceneDescription& description, const std::filesystem::path& dataFolder);
    /// Where the finish marker is unless the scene says otherwise.
    Vector2 CatPosition() const;

    DesktopApplication _application{false};
    SilentAudioDevice _audio;
    SplineProfile _profile;
    Engine _engine;
    GameObject* _level = nullptr;
    GameObject* _characters = nullptr;
    GameObject* _hints = nullptr;
    GameObject* _finishMarker = nullptr;
};

}  // namespace inkpaw
