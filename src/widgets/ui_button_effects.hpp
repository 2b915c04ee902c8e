#pragma once

#include "engine/component.hpp"
#include "engine/pointer.hpp"

namespace orvenda {

class Image;
class ParticleSystem;

/// The feedback of a large banner button: particles that race under a press, a pulsing glow, a swell, and a sweep of
/// light on a click.
class UI_Button_Effects : public Component, public PressHandler, public HoverHandler, public ClickHandler {
public:
    struct Refs {
        Ref<ParticleSystem> back_particle;
        Ref<Node> banner_rect;
        float to_scale = 1.2F;  ///< While pressed.
        float normal_scale = 1;
        Ref<Image> glow;
        bool animate_glow = false;  ///< The glow pulses faster while pressed.
        float maxAlpha = 0.7F;
        float minAlpha = 0.7F;
        Ref<Image> shine_effect;  ///< The picture that the light sweeps over.
    };

    explicit UI_Button_Effects(Refs refs) : _refs(refs) {}

    void Set_Particle_Params(float simul_speed) const;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { Release(); }
    void OnPointerExit(const PointerEvent&) override { Release(); }
    void OnPointerClick(const PointerEvent&) override;

private:
    void OnEnable() override;
    void Release() const;
    void Pulse(float fromAlpha, float time) const;

    Refs _refs;
};

}  // namespace orvenda
