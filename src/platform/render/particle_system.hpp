#pragma once

#include <vector>

#include "platform/base/color.hpp"
#include "platform/render/renderer.hpp"

namespace inkpaw {

struct Picture;

/// Scatters small pictures from its object's place. They stay behind in the world, shrink and fade.
class ParticleSystem : public Renderer {
public:
    struct Settings {
        const Picture* picture = nullptr;
        /// Each particle takes one of these at random.
        std::vector<Color> colors{kWhite};
        float perSecond = 30.0f;
        float lifeSeconds = 0.6f;
        /// World units, and world units a second.
        float size = 0.25f;
        float speed = 0.8f;
    };

    explicit ParticleSystem(Settings settings);

    void Play();
    void Pause();
    bool isPlaying() const;

    void Draw(Painter& painter) const override;
};

}  // namespace inkpaw
