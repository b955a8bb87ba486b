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

class Camera;
class _LoadMapInEditor;
class _SaveMap;

/// A real scene of tagged level objects with the authoring tools in it. Its time stands still.
class EditingScene {
public:
    /// The tools write their files below `dataFolder`.
    EditingScene(const SceneDescription& description, Assets& assets, const std::filesystem::path& dataFolder);

    std::string idea;

    Scene& scene() const { return _engine.scene(); }
    _SaveMap& writer() const;
    _LoadMapInEditor& loader() const;
    _SaveLineHint& hintWriter() const;
    GameObject& finishMarker() const { return *_finishMarker; }
    /// Whether the level has a cat that goes somewhere else on a win.
    bool hasOwnFinish() const;

    /// The level's objects, those that are switched off included.
    std::vector<GameObject*> objects() const;
    /// Null when there is none.
    GameObject* Find(_TagInGame tag) const;
    GameObject& Add(const SceneObject& description);
    void Remove(GameObject& object);

    /// The spline under the hint writer, from which it can take a row; null when there is none.
    GameObject* hintShape() const;
    GameObject& AddHintShape(Vector2 position);
    void ClearHintPreviews();

    SceneDescription ToDescription() const;
    /// Draws that part of the world in the level's theme.
    void Draw(Painter& painter, const Rect& visible);

private:
    void AddTools(const SceneDescription& description, const std::filesystem::path& dataFolder);
    /// Where the finish marker is unless the scene says otherwise.
    Vector2 CatPosition() const;
    void RefreshLooks();

    DesktopApplication _application{false};
    SilentAudioDevice _audio;
    SplineProfile _profile;
    Engine _engine;
    Camera* _camera = nullptr;
    GameObject* _bathMark = nullptr;
    GameObject* _level = nullptr;
    GameObject* _characters = nullptr;
    GameObject* _hints = nullptr;
    GameObject* _finishMarker = nullptr;
};

}  // namespace inkpaw
