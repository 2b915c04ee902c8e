/*
 * Draws a room's tile from its distance to the carousel's centre and from its locked, pressed and
 * focused states. Inside the zone `Update_Distance` passes the closeness to `Decorate`, which
 * calls `Glow` for an unlocked tile; on leaving, `Reset` runs once. Focus follows its own path:
 * `OnFocused` starts the `TakeFocus` routine, while `OnFocusLost` stops it and leaves the tidying
 * to the next `OnFrame`. `_ribbonOpened` ties these paths together by telling whether the ribbon
 * has to be played or put away.
 */
#include "lobby/item_effect.hpp"

#include "engine/canvas.hpp"
#include "engine/clock.hpp"
#include "engine/node.hpp"
#include "engine/particles.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "widgets/rattle.hpp"
#include "widgets/ribbon_controller.hpp"

namespace orvenda {
namespace {

// What a tile gains for each world unit by which it is inside the carousel's zone.
constexpr float kScaleGain = 0.13F;
constexpr float kAlphaGain = 0.5F;
constexpr float kGlowGain = 0.1F;
constexpr float kPulseGain = 0.3F;

constexpr float kFarLabelAlpha = 0.2F;
constexpr float kFarPictureAlpha = 0.4F;
constexpr float kPulseDepth = 0.7F;
constexpr float kPulseSpeed = 0.6F;
constexpr float kFlareDegreesPerStep = 0.3F;

constexpr float kPressedPulseSpeed = 2;
constexpr float kPressedGlow = 0.7F;
constexpr float kPressedFlareScale = 1.25F;
constexpr float kPressedPictureScale = 0.92F;

constexpr float kFocusBeat = 0.2F;
constexpr float kFocusedChipScale = 1.8F;
constexpr float kLockedChipScale = 1.3F;

constexpr float kBrightSparkAlpha = 0.4F;
constexpr float kFaintSparkAlpha = 0.1F;

Color Faded(Color color, float alpha) {
    return color.WithAlpha(Clamp01(alpha));
}

}  // namespace

void Item_Effect::OnCreate() {
    _refs.button->onClick.Connect(*this, &Item_Effect::ButtonClick);
    Lock(false);
    Reset();
}

// Locking puts the glows out at once. Unlocking doesn't light them: the next `Decorate` inside the
// zone does.
void Item_Effect::Lock(bool b) {
    _unlocked = !b;
    _refs.button->interactable = _unlocked;
    _refs.text->GetNode().SetActive(_unlocked);
    _refs.textUnlock->GetNode().SetActive(b);
    _refs.lock_trans->SetActive(b);
    if (b) Darken();
}

void Item_Effect::Enable_Button(bool b) {
    _refs.button->SetEnabled(b);
}

void Item_Effect::Update_Distance(float d, float max_d) {
    // The closeness is always above 0 here: with max_d 3, a distance of 2 gives 1, and a distance
    // of 3 is already outside.
    if (d < max_d) {
        _inZone = true;
        Decorate(max_d - d);
    } else if (std::exchange(_inZone, false)) {
        Reset();
    }
}

void Item_Effect::Reset() {
    GetNode().SetScale(1);
    TintLabels(_refs.text_inactive_color);
    // Changes the alpha alone, so the picture keeps the tint that `Decorate` last gave it.
    _refs.image->color.a = kFarPictureAlpha;
    Darken();
    _refs.ribbon_group->alpha = 0;
    _refs.ribbon_controller->Reset();
    // Must be cleared along with the controller, or the next `TakeFocus` would take the ribbon for
    // open and not play it.
    _ribbonOpened = false;
    _refs.lock_up->color = _refs.lock_down->color = kWhite.WithAlpha(0);
}

void Item_Effect::Decorate(float closeness) const {
    // At a closeness of 1 this is 0.5: the tile is scaled to 1.13, the labels have an alpha of
    // 0.7, the picture 0.9 and the ribbon 0.5. At 2 the sums for labels and picture exceed 1 and
    // are clamped.
    const float alpha = kAlphaGain * closeness;
    GetNode().SetScale(1 + kScaleGain * closeness);
    TintLabels(Faded(kWhite, alpha + kFarLabelAlpha));
    _refs.image->color = Faded(_unlocked ? kWhite : _refs.image_lock_color, alpha + kFarPictureAlpha);
    _refs.ribbon_group->alpha = Clamp01(alpha);
    if (_unlocked) {
        Glow(closeness);
    } else {
        _refs.lock_up->color = _refs.lock_down->color = Faded(kWhite, alpha);
    }
}

void Item_Effect::Glow(float closeness) const {
    const float pulseSpeed = _pressed ? kPressedPulseSpeed : kPulseSpeed;
    const float pulse = PingPong(static_cast<float>(Clock::Now()) * pulseSpeed, kPulseDepth);
    // A press adds to the closeness instead of replacing it: at 1 the steady glows go from 0.1 to
    // 0.8.
    _refs.f_img->color = _refs.b_img->color = Faded(_refs.color, kGlowGain * closeness + (_pressed ? kPressedGlow : 0));
    _refs.f_img_2->color = Faded(_refs.color, pulse * closeness * kPulseGain);
    for (Image* glow : {_refs.f_img, _refs.f_img_2, _refs.b_img}) glow->SetEnabled(true);
    // This runs again on each update in the zone, so a system that is already playing is left
    // alone.
    if (!_refs.psys->IsPlaying()) _refs.psys->Play();
}

void Item_Effect::Darken() const {
    for (Image* glow : {_refs.f_img, _refs.f_img_2, _refs.b_img}) glow->SetEnabled(false);
    _refs.psys->Stop();
    _refs.psys->Clear();
}

void Item_Effect::TintLabels(Color tint) const {
    _refs.text->color = _refs.text2->color = _refs.totalScoreText->color = _refs.img_chip->color = tint;
}

void Item_Effect::OnFixedStep() {
    // The flare and the particles stand still while the tile is held down.
    if (_pressed) return;
    for (Node* turning : {_refs.flare_tr.get(), &_refs.psys->GetNode()}) {
        turning->rotation = std::fmod(turning->rotation + kFlareDegreesPerStep, 360.F);
    }
}

void Item_Effect::OnFocused() {
    // Cancels a put-away still owed from this frame, so a focus that returns at once finds its
    // ribbon open.
    _isPutAwayOwed = false;
    _focusing.Stop();
    _focusing = StartRoutine(TakeFocus());
}

void Item_Effect::OnFocusLost() {
    _focusing.Stop();
    _isPutAwayOwed = true;
}

void Item_Effect::OnFrame() {
    if (std::exchange(_isPutAwayOwed, false)) PutAway();
}

void Item_Effect::PutAway() {
    // Passes on whether the ribbon had opened and clears the flag in one step. A focus lost within
    // the first beat may not have opened it yet.
    PutAwayFocus(*_refs.ribbon_controller, std::exchange(_ribbonOpened, false), _refs.img_chip->GetNode(), kFocusBeat);
}

// The ribbon and the chip start after 0.2 seconds, the rattle after 0.4. The lock is looked at
// only then, so a change during the waits counts.
Routine Item_Effect::TakeFocus() {
    co_await Seconds{kFocusBeat};
    if (!std::exchange(_ribbonOpened, true)) _refs.ribbon_controller->PlayForward(1);
    tween::Scale(_refs.img_chip->GetNode(), kFocusedChipScale, kFocusBeat).Ease(ease::OutQuart);
    co_await Seconds{kFocusBeat};
    if (!_unlocked) RattleLock();
}

void Item_Effect::RattleLock() const {
    Node& chip = _refs.img_chip->GetNode();
    // Ends a tween still running on the chip, such as the growth from `TakeFocus`, so that two
    // don't set its scale at once.
    tween::Complete(chip);
    Rattle(*_refs.lock_trans);
    tween::Scale(chip, kLockedChipScale, kRattleTime).Ease(ease::OutBounce);
}

void Item_Effect::OnPointerDown(const PointerEvent&) {
    if (_unlocked) {
        SetPressed(true);
    } else {
        RattleLock();
    }
}

// Pointer up, pointer exit and disabling can follow one another, so a repeated false must change
// nothing further, and doesn't.
void Item_Effect::SetPressed(bool pressed) {
    _pressed = pressed;
    _refs.flare_tr->SetScale(pressed ? kPressedFlareScale : 1);
    _refs.image->GetNode().SetScale(pressed ? kPressedPictureScale : 1);
}

void Item_Effect::ButtonClick() const {
    _refs.psys->Stop();
    _refs.psys->Clear();
    ParticleSystem& burst = *_refs.particle_blow;
    // The burst is shared, so it has to be moved to this tile and given its colour before it
    // plays.
    burst.GetNode().SetWorldPosition(GetNode().WorldPosition());
    burst.setup.startColor = {_refs.color.WithAlpha(kBrightSparkAlpha), _refs.color.WithAlpha(kFaintSparkAlpha)};
    burst.Play();
}

}  // namespace orvenda
