#pragma once

#include <vector>

#include "platform/base/color.hpp"
#include "platform/base/math.hpp"
#include "platform/render/renderer.hpp"

namespace inkpaw {

class CosmeticRandom;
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

    void Play() { _isPlaying = true; }
    /// Freezes the particles where they are. Switching the system off removes them.
    void Pause() { _isPlaying = false; }
    bool isPlaying() const { return _isPlaying; }

    void Draw(Painter& painter) const override;
    void Animate(const Time& time) override;

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float degrees;
        Color color;
        float age = 0.0f;
    };

    void Inject(Container& container) override;
    void OnDisable() override;
    void Emit();

    Settings _settings;
    CosmeticRandom* _random = nullptr;
    std::vector<Particle> _particles;
    float _owed = 0.0f;
    bool _isPlaying = false;
};

}  // namespace inkpaw
