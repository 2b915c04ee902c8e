#pragma once

#include <vector>

#include "engine/ease.hpp"
#include "engine/graphic.hpp"
#include "engine/sprite.hpp"

namespace orvenda {

/// Sparks, stars and confetti, born around the node's pivot and moving in its local space.
class ParticleSystem : public Graphic {
public:
    /// Each particle draws its own value from between the two.
    template <class T>
    struct Between {
        T from{};
        T to{};
    };

    struct Setup {
        Sprite sprite;
        int burst = 0;       ///< Particles born by `Play`.
        float rate = 0;      ///< Particles born each second.
        float duration = 0;  ///< Seconds for which `rate` goes on; 0 is until stopped.
        bool playsOnEnable = false;
        bool additive = false;

        Between<float> radius;             ///< Of the birthplace, along the particle's heading.
        Vec2 area;                         ///< A box over which birthplaces are spread besides.
        Between<float> heading{0, 360};    ///< Degrees clockwise from up.
        Between<float> speed{100, 200};    ///< Units a second.
        Between<float> lifetime{0.6F, 1};  ///< Seconds.
        Between<float> size{24, 40};
        Between<float> spin;  ///< Degrees a second.
        Between<Color> startColor;
        Vec2 gravity;
        float drag = 0;  ///< The share of its speed that a particle loses each second.
        Curve sizeOverLife{{0, 1}};
        Curve alphaOverLife{{0, 0}, {0.1F, 1}, {0.6F, 1}, {1, 0}};
    };

    explicit ParticleSystem(Setup particles) : setup(std::move(particles)) {}

    Setup setup;
    float simulationSpeed = 1;

    void Play();
    /// Ends the births; those alive live on.
    void Stop() { _emitting = false; }
    void Clear() { _particles.clear(); }
    /// Emitting, or with particles alive.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }

    void Draw(Painter& painter, const Rect& rect) override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age, lifetime, size, angle, spin;
        Color color;
    };
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void Emit();

    std::vector<Particle> _particles;
    bool _emitting = false;
    float _elapsed = 0;
    float _owed = 0;
};

}  // namespace orvenda
