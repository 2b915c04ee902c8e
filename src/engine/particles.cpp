/*
 * Keeps particles in one vector, in the node's local space. Emit rolls a particle's values at
 * birth and appends it; OnFrame moves and ages the living, drops the expired, then births what the
 * rate owes. Draw only reads them, sizing and fading each quad by the share of its lifetime that
 * has passed.
 */
#include "engine/particles.hpp"

#include <array>

#include "engine/clock.hpp"
#include "engine/painter.hpp"
#include "engine/random.hpp"

namespace orvenda {
namespace {

template <class T>
T Pick(const ParticleSystem::Between<T>& range) {
    return Lerp(range.from, range.to, Random::Range(0, 1));
}

}  // namespace

void ParticleSystem::Play() {
    _emitting = setup.rate > 0;
    _elapsed = 0;
    _owed = 0;
    for (int i = 0; i < setup.burst; ++i) Emit();
}

void ParticleSystem::Draw(Painter& painter, const Rect&) {
    const Picture plain;
    const Picture& picture = setup.sprite ? *setup.sprite : plain;
    const Rect& uv = picture.uv;
    painter.SetAdditive(setup.additive);
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const Vec2 up = Heading(particle.angle) * (particle.size * setup.sizeOverLife.Evaluate(life) / 2);
        // `up` turned a quarter clockwise: (0, 20) gives (20, 0). Both are half a side long, so a
        // size of 40 spans 40 units.
        const Vec2 right{up.y, -up.x};
        const Color tint = color * particle.color * kWhite.WithAlpha(setup.alphaOverLife.Evaluate(life));
        const std::array<Corner, 4> corners{{{particle.position - right + up, uv.min, tint},
                                             {particle.position - right - up, {uv.min.x, uv.max.y}, tint},
                                             {particle.position + right - up, uv.max, tint},
                                             {particle.position + right + up, {uv.max.x, uv.min.y}, tint}}};
        painter.Polygon(picture.page.get(), corners);
    }
}

void ParticleSystem::OnEnable() {
    if (setup.playsOnEnable) Play();
}

void ParticleSystem::OnFrame() {
    const float seconds = Clock::Delta() * simulationSpeed;
    for (Particle& particle : _particles) {
        particle.age += seconds;
        // Clamped, since a drag of 3 over a frame of 0.5 s would give -0.5 and turn the particle
        // back; it stops instead.
        particle.velocity = (particle.velocity + setup.gravity * seconds) * Clamp01(1 - setup.drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (!_emitting) return;
    _elapsed += seconds;
    // Fractions carry over: a rate of 90 at 1/60 s owes 1.5, so one is born and 0.5 waits, and the
    // next frame bears two.
    _owed += setup.rate * seconds;
    while (_owed >= 1) {
        _owed -= 1;
        Emit();
    }
    _emitting = setup.duration <= 0 || _elapsed < setup.duration;
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::Emit() {
    // One heading serves both birthplace and velocity, so with positive radius and speed particles
    // fly outwards.
    const Vec2 heading = Heading(Pick(setup.heading));
    const Vec2 spread{Random::Range(-0.5F, 0.5F), Random::Range(-0.5F, 0.5F)};
    // Rolled first, because the starting angle depends on it: upright without spin, random
    // otherwise.
    const float spin = Pick(setup.spin);
    _particles.push_back({.position = heading * Pick(setup.radius) + setup.area * spread,
                          .velocity = heading * Pick(setup.speed),
                          .age = 0,
                          .lifetime = Pick(setup.lifetime),
                          .size = Pick(setup.size),
                          .angle = spin == 0 ? 0 : Random::Range(0, 360),
                          .spin = spin,
                          .color = Pick(setup.startColor)});
}

}  // namespace orvenda
