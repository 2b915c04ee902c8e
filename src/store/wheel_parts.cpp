/*
 * Dresses the wheel's sectors, flicks its pointer and turns the small wheel in the lobby.
 * Wheel_Controller hands each sector its look and angle through Init, and writes the arrow's speed
 * as the wheel moves. That speed takes effect at the next Tick.
 */
#include "store/wheel_parts.hpp"

#include "engine/animation.hpp"
#include "engine/node.hpp"
#include "engine/trigger.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace orvenda {
namespace {

constexpr float kIdleTurnTime = 5;
constexpr float kWhirlDegrees = 1000;
constexpr float kWhirlTime = 1;

}  // namespace

void Wheel_Sector::Init(RewardType kind, std::string_view str_text, Color color, Color text_color, float angle) {
    // "x2" goes to the big label and "500" to the small one. The loop switches the other label
    // off, since an earlier Init may have used it.
    Text* chosen = str_text.starts_with('x') ? _refs.text_big : _refs.text_small;
    for (Text* label : {_refs.text_small, _refs.text_big}) {
        label->SetEnabled(label == chosen);
        label->color = text_color;
    }
    chosen->SetText(str_text);
    _refs.image->color = color;
    _refs.prize->sprite = _refs.prizeSprites.at(static_cast<size_t>(kind));
    GetNode().rotation = angle;
}

void Arrow::OnStart() {
    _refs.trigger->onEnter.Connect(*this, [this](Node*) { Tick(); });
}

void Arrow::Tick() const {
    _refs.anim->Stop();
    _refs.anim->SetSpeed(kClip, anim_speed);
    _refs.anim->Play(kClip);
}

void WheelButton::OnStart() {
    GetNode().Get<Button>()->onClick.Connect(*this, &WheelButton::OnClick);
}

void WheelButton::OnEnable() {
    _turn = tween::RotateBy(*_refs.wheelRect, 360, kIdleTurnTime).Ease(ease::Linear).Loops(kForever, Loop::Incremental);
}

void WheelButton::OnClick() {
    // The running turn is killed first, or two tweens would drive one rotation. The whirl does not
    // loop, so the idle turn returns only with the next OnEnable.
    _turn.Kill();
    _turn = tween::RotateBy(*_refs.wheelRect, kWhirlDegrees, kWhirlTime).Ease(ease::Linear);
}

}  // namespace orvenda
