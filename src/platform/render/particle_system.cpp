/*
 * Emits particles at a steady rate, moves them in world space and draws each as a picture that
 * shrinks and fades. `Animate` ages and moves the particles, drops the spent ones and then emits,
 * so new ones start at age 0 in the frame that made them. `Emit` needs the random source that
 * `Inject` fills. `Draw` only reads the particles, so they still show while paused.
 */
#include "platform/render/particle_system.hpp"

#include <cmath>
#include <utility>

#include "platform/base/random.hpp"
#include "platform/inject/container.hpp"
#include "platform/render/painter.hpp"
#include "platform/scene/transform.hpp"
#include "platform/timing/time.hpp"

namespace inkpaw {
namespace {

constexpr float kFullTurn = 360.0f;
constexpr float kSlowestShare = 0.4f;

}  // namespace

ParticleSystem::ParticleSystem(Settings settings) : _settings(std::move(settings)) {}

void ParticleSystem::Inject(Container& container) {
    Renderer::Inject(container);
    container.Fill(_random);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    _particles.clear();
}

void ParticleSystem::Animate(const Time& time) {
    if (!_isPlaying) return;
    for (Particle& particle : _particles) {
        particle.age += time.deltaTime();
        particle.position += particle.velocity * time.deltaTime();
    }
    std::erase_if(_particles, [&](const Particle& particle) { return particle.age >= _settings.lifeSeconds; });
    // Carries the fraction over to the next frame: 30 a second at 60 frames a second adds 0.5 each
    // time, so every second frame emits one.
    for (_owed += _settings.perSecond * time.deltaTime(); _owed >= 1.0f; _owed -= 1.0f) Emit();
}

void ParticleSystem::Emit() {
    const float heading = glm::radians(_random->Range(0.0f, kFullTurn));
    const float speed = _settings.speed * _random->Range(kSlowestShare, 1.0f);
    const int color = _random->Range(0, static_cast<int>(_settings.colors.size()));
    _particles.push_back({.position = transform().position(),
                          .velocity = speed * Vector2{std::cos(heading), std::sin(heading)},
                          .degrees = _random->Range(0.0f, kFullTurn),
                          .color = _settings.colors.at(static_cast<std::size_t>(color))});
}

void ParticleSystem::Draw(Painter& painter) const {
    const Rect area = Rect::Around({}, Vector2{_settings.size});
    for (const Particle& particle : _particles) {
        const float spent = particle.age / _settings.lifeSeconds;
        // Above 0, since `Animate` has dropped whatever reached its full life. Halfway through, 1
        // - 0.25 leaves 0.75 of the size and opacity.
        const float left = 1.0f - spent * spent;
        const Affine toWorld = Affine::From(particle.position, RotationZ(particle.degrees), Vector2{left});
        painter.DrawPicture(_settings.picture, area, toWorld, particle.color * kWhite.WithAlpha(left));
    }
}

}  // namespace inkpaw
