/*
 * Drives one clip in both directions, unrolling the ribbon at a positive speed and rolling it up
 * at a negative one. `_opens` remembers whether the last move was an opening, so that `RollUp`
 * acts once on it.
 */
#include "widgets/ribbon_controller.hpp"

#include <stdexcept>

#include "engine/animation.hpp"
#include "engine/node.hpp"
#include "engine/tween.hpp"
#include "engine/ui/text.hpp"

namespace orvenda {

void Ribbon_Controller::OnStart() {
    if (_refs.play_in_start) PlayForward(1);
}

void Ribbon_Controller::PlayForward(float speed) {
    _opens = true;
    Anim().SetSpeed(kClip, speed);
    Anim().Play(kClip);
}

void Ribbon_Controller::Reset() {
    // Running backwards from the very start leaves the clip nowhere to go but rolled up.
    PlayFrom(0, -1);
}

void Ribbon_Controller::PlayBackward(float speed) {
    PlayFrom(1, -speed);
}

void Ribbon_Controller::RollUp(float speed) {
    if (!_opens) return;
    // A clip that has finished opening must start again from its end, while one still playing only
    // needs its speed reversed.
    if (!Anim().IsPlaying(kClip)) return PlayBackward(speed);
    _opens = false;
    Anim().SetSpeed(kClip, -speed);
    Anim().Play(kClip);
}

void PutAwayFocus(Ribbon_Controller& ribbon, bool wasOpened, Node& grown, float seconds) {
    constexpr float kRollUpSpeed = 2;
    if (wasOpened) ribbon.RollUp(kRollUpSpeed);
    // A growth still under way would work against the shrinking.
    tween::Kill(grown);
    if (grown.scale.x != 1) tween::Scale(grown, 1, seconds).Ease(ease::OutQuart);
}

void Ribbon_Controller::SetText(std::string_view str) {
    _refs.text->SetText(str);
}

void Ribbon_Controller::PlayFrom(float normalizedTime, float speed) {
    _opens = false;
    Anim().SetSpeed(kClip, speed);
    Anim().SetNormalizedTime(kClip, normalizedTime);
    Anim().Play(kClip);
}

Animation& Ribbon_Controller::Anim() {
    // Looked up on first use, so calls may come before `OnStart`.
    if (!_anim) _anim = GetNode().Child(0).Get<Animation>();
    if (!_anim) throw std::logic_error("The ribbon " + GetNode().Path() + " has no animation");
    return *_anim;
}

}  // namespace orvenda
