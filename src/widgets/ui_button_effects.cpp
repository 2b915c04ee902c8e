/*
 * Answers pointer events on a button by setting the particles' speed and starting tweens. Enabling
 * brings the calm state, a press quickens the particles and swells the banner, and both letting go
 * and leaving run Release. The glow's endless fade is replaced and not added to, because Pulse
 * ends the old one first.
 */
#include "widgets/ui_button_effects.hpp"

#include "engine/node.hpp"
#include "engine/particles.hpp"
#include "engine/tween.hpp"
#include "engine/ui/image.hpp"

namespace orvenda {
namespace {

constexpr float kPressedParticleSpeed = 5;
constexpr float kCalmPulseTime = 1;
constexpr float kPressedPulseTime = 0.3F;
constexpr float kSwellTime = 0.05F;
constexpr float kShrinkDelay = 0.3F;
constexpr float kShrinkTime = 0.1F;
constexpr float kSweepTime = 0.5F;
constexpr float kSweepReach = 0.5F;

}  // namespace

void UI_Button_Effects::Set_Particle_Params(float simul_speed) const {
    _refs.back_particle->simulationSpeed = simul_speed;
}

void UI_Button_Effects::OnEnable() {
    Set_Particle_Params(1);
    _refs.back_particle->Play();
    Pulse(_refs.minAlpha, kCalmPulseTime);
}

void UI_Button_Effects::OnPointerDown(const PointerEvent&) {
    Set_Particle_Params(kPressedParticleSpeed);
    tween::Scale(*_refs.banner_rect, _refs.to_scale, kSwellTime);
    if (_refs.animate_glow) Pulse(_refs.minAlpha, kPressedPulseTime);
}

void UI_Button_Effects::OnPointerClick(const PointerEvent&) {
    Image& picture = *_refs.shine_effect;
    // Set anew for each click, so that every sweep runs the whole way from -0.5 to 0.5.
    picture.shine.offset = -kSweepReach;
    tween::Field(picture, picture.shine.offset, kSweepReach, kSweepTime);
}

void UI_Button_Effects::Release() const {
    Set_Particle_Params(1);
    // The delay keeps the banner large for a moment, so even the shortest tap shows its swell.
    tween::Scale(*_refs.banner_rect, _refs.normal_scale, kShrinkTime).Delay(kShrinkDelay);
    Pulse(0, kCalmPulseTime);
}

void UI_Button_Effects::Pulse(float fromAlpha, float time) const {
    Image& glow = *_refs.glow;
    glow.color.a = fromAlpha;
    // The last fade loops for ever and would go on writing the same alpha beside the new one.
    tween::Kill(glow);
    tween::Fade(glow, _refs.maxAlpha, time).Loops(kForever, Loop::Yoyo);
}

}  // namespace orvenda
