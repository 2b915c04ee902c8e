// Wheel_Controller: all that grows, glows and blinks around the spin.
#include "engine/animation.hpp"
#include "engine/engine.hpp"
#include "engine/node.hpp"
#include "engine/particles.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "platform/preferences.hpp"
#include "platform/services.hpp"
#include "store/wheel_controller.hpp"
#include "store/wheel_parts.hpp"
#include "widgets/ribbon_controller.hpp"

namespace orvenda {
namespace {

constexpr float kGrowDelay = 0.5F;
constexpr float kIconScale = 1.5F;
constexpr float kIconTime = 0.5F;
constexpr float kSectorsDelay = 0.1F;
constexpr float kFirstSectorTime = 0.05F;
constexpr float kSectorStep = 0.02F;

constexpr float kShineDelay = 1.1F;
constexpr float kShineTime = 0.3F;
constexpr float kShineAlpha = 0.3F;
constexpr float kShineFadeTime = 0.4F;
constexpr float kLeaveTime = 0.3F;

constexpr const char* kGlowsKey = "wheel_stop_glow";
constexpr int kGlowingSpins = 3;
constexpr float kGlowTime = 0.4F;
constexpr int kGlowLoops = 20;
constexpr float kStopButtonDelay = 0.3F;
constexpr float kArrowX = 20;
constexpr float kArrowTime = 0.5F;

constexpr float kPulseScale = 1.3F;
constexpr float kPulseAlpha = 0.8F;
constexpr float kPulseTime = 0.3F;
constexpr int kPulseLoops = 20;
constexpr float kDimLight = 0.3F;
constexpr float kBlinkTime = 0.1F;
constexpr int kBlinkLoops = 50;

}  // namespace

// The winner's pulse and blinking end by themselves, long before the wheel can be opened again.
void Wheel_Controller::ResetShow() {
    // DisableAfterDelay shrinks the root to nothing, so without this the wheel would stay
    // invisible when it is opened again.
    _refs.parent->SetScale(1);
    for (const Wheel_Sector* sector : _refs.sectors) sector->GetNode().SetScale(0);
    _refs.icon->SetScale(0);
    _refs.yellow_back->GetNode().SetScale(0);
    _refs.yellow_back->color.a = 0;
    _refs.class_ribbon->Reset();
    _refs.lights->Play(wheel_clip::kLightsRun);
    _refs.arrow->GetNode().anchoredPosition.x = _arrowRestX;
    // The backing takes the arrow's resting x, the only one that OnStart measures, so the two
    // share one starting place.
    _refs.arrow_back->anchoredPosition.x = _arrowRestX;

    _refs.SpinBtnAnim->Play(wheel_clip::kComing);
    _refs.stopButton->GetNode().SetActive(false);
    // Stop disabled the button in the last spin. It stays hidden until SwapButtons plays its
    // "coming" clip.
    _refs.stopButton->interactable = true;
    PutOutButtonGlow();
}

Routine Wheel_Controller::Grow() {
    // These tweens carry their own delay, so the routine goes on at once. By the constants, the
    // last sector starts at 0.5 + 0.1 + 11 * 0.02 = 0.82 seconds and grows for 0.27, so it is full
    // at 1.09, just before the shine begins at 1.1.
    tween::Scale(_refs.yellow_back->GetNode(), 1.F, kShineTime).Ease(ease::OutQuart).Delay(kShineDelay);
    tween::Fade(*_refs.yellow_back, kShineAlpha, kShineTime).Ease(ease::OutQuart).Delay(kShineDelay);

    co_await Seconds{kGrowDelay};
    _refs.class_ribbon->PlayForward(1);
    tween::Scale(*_refs.icon, kIconScale, kIconTime).Ease(ease::OutBack);

    co_await Seconds{kSectorsDelay};
    float time = kFirstSectorTime;
    for (const Wheel_Sector* sector : _refs.sectors) {
        tween::Scale(sector->GetNode(), 1.F, time);
        // Each sector starts a step after the one before and also takes a step longer: 0.05
        // seconds for the first, 0.07 for the second, 0.27 for the twelfth.
        time += kSectorStep;
        co_await Seconds{kSectorStep};
    }
}

Routine Wheel_Controller::SwapButtons() {
    _refs.SpinBtnAnim->Play(wheel_clip::kPressed);
    platform::Preferences& stored = *Platform().preferences;
    // A stored count of 0, 1 or 2 lights the glow and is raised by one. At 3 the glow stays off
    // and the count is no longer written.
    if (const int glows = stored.GetInt(kGlowsKey); glows < kGlowingSpins) {
        _refs.btn_glow->SetEnabled(true);
        tween::Fade(*_refs.btn_glow, 1, kGlowTime).Ease(ease::OutCubic).Loops(kGlowLoops, Loop::Yoyo);
        stored.SetInt(kGlowsKey, glows + 1);
    }
    co_await Seconds{kStopButtonDelay};
    _refs.StopBtnAnim->Play(wheel_clip::kComing);
}

void Wheel_Controller::SlideArrowIn() const {
    for (Node* node : {_refs.arrow_back.get(), &_refs.arrow->GetNode()}) {
        tween::AnchoredX(*node, kArrowX, kArrowTime).Ease(ease::OutQuart);
    }
}

void Wheel_Controller::PutOutButtonGlow() const {
    // The tween goes first, since a running one would write the alpha again after it is cleared.
    // Stop and ResetShow both call this, whether or not the glow was lit in that spin.
    tween::Kill(*_refs.btn_glow);
    _refs.btn_glow->color.a = 0;
    _refs.btn_glow->SetEnabled(false);
}

Routine Wheel_Controller::Highlight() {
    const int winner = _data.segment;
    const Wheel_Sector& sector = *_refs.sectors.at(winner);
    // A yoyo turns back at each loop, so an even count ends at the value it began with. ResetShow
    // relies on that, as it does not restore the scale of the texts.
    tween::Scale(sector.getTextTrans(), kPulseScale, kPulseTime).Ease(ease::OutCubic).Loops(kPulseLoops, Loop::Yoyo);
    tween::Fade(sector.getImage(), kPulseAlpha, kPulseTime).Ease(ease::OutCubic).Loops(kPulseLoops, Loop::Yoyo);
    _refs.p_sys_star_1->Play();
    _refs.p_sys_star_2->Play();

    // The running-lights clip is stopped before the lights are dimmed, so that it does not compete
    // with the alphas set below.
    _refs.lights->Stop();
    for (Image* light : _refs.lightImages) light->color.a = kDimLight;
    // The remainder closes the ring: sector 11 lies between lights 11 and 0.
    for (const int light : {winner, (winner + 1) % sector_count}) {
        tween::Fade(*_refs.lightImages.at(light), 1, kBlinkTime).Ease(ease::OutCubic).Loops(kBlinkLoops, Loop::Yoyo);
    }

    // The wait counts from the moment of rest, and the pulse and the blinking go on during it. Its
    // end is what brings up the prize.
    co_await Seconds{_callbackTimer};
    OnWheelFinish.Emit();
}

void Wheel_Controller::FadeShine(float delay) const {
    tween::Fade(*_refs.yellow_back, 0, kShineFadeTime).Ease(ease::OutQuart).Delay(delay);
}

void Wheel_Controller::DisableAfterDelay(float delay) const {
    Node& root = *_refs.parent;
    // The lambda's reference is to the node itself and not to a local object, so it stays valid
    // after this method returns, as long as the node lives. The root goes inactive only once it
    // has shrunk, or the shrinking would not be seen.
    tween::Scale(root, 0.F, kLeaveTime).Ease(ease::InBack).Delay(delay).OnComplete([&root] { root.SetActive(false); });
}

}  // namespace orvenda
