/*
 * Drives a card from three sides: a routine follows the tournament's dates and decides whether the
 * button can be tapped, the distance to the carousel's centre sets scale and opacity, and a second
 * routine plays the focus effects. Routines need a running card, so the countdown is started again
 * on enabling, and a focus received while hidden is noted and played then.
 */
#include "tournaments/item_effect_tour.hpp"

#include "engine/canvas.hpp"
#include "engine/clock.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "tournaments/scroller_tour.hpp"
#include "tournaments/tournament_timer.hpp"
#include "widgets/rattle.hpp"
#include "widgets/ribbon_controller.hpp"

namespace orvenda {
namespace {

/// For each world unit by which a card is inside the carousel's zone.
constexpr float kAlphaGain = 0.5F;
constexpr float kFarBackAlpha = 0.2F;
constexpr Color kClosedColor{0.5F, 0.5F, 0.5F, 1};
constexpr float kPressedScale = 0.92F;

constexpr float kFocusBeat = 0.2F;
constexpr float kSwollenIconScale = 1.8F;
constexpr float kFocusedIconScale = 1.3F;

}  // namespace

void Item_Effect_Tour::OnCreate() {
    _refs.button->onClick.Connect(*this, [this] { Scroller_Tour::Instance->OnButtonClick.Emit(_index); });
    Reset();
}

void Item_Effect_Tour::OnEnable() {
    _refs.face->SetScale(1);  // A hidden card does not hear the pointer leave.
    StartTimer();
    if (_isFocusOwed) OnFocused();
}

void Item_Effect_Tour::SetIndex(int index) {
    _index = index;
    // The remainder repeats the pictures: with three of them, index 4 takes the second. `pictures`
    // must not be empty, or the remainder would divide by zero.
    _refs.image->sprite = _refs.pictures.at(static_cast<size_t>(index) % _refs.pictures.size());
}

void Item_Effect_Tour::UpdateName(std::string_view name) const {
    _refs.text_name->SetText(name);
}

void Item_Effect_Tour::InitTimer(std::int64_t startDate, std::int64_t endDate) {
    _startDate = startDate;
    _endDate = endDate;
    if (IsRunning()) StartTimer();
}

void Item_Effect_Tour::StartTimer() {
    // The earlier countdown has to end first, or two routines would write to the same text and
    // button.
    _timer.Stop();
    _timer = StartRoutine(FollowTournament());
}

Routine Item_Effect_Tour::FollowTournament() {
    _refs.timer_icon->SetEnabled(true);
    SetInteractable(false);
    co_await CountDownTo(_startDate, _refs.text_timer);

    // Remembered across the second countdown, so `OnTimerEnd` goes out only if this routine saw
    // the tournament still open. A card shown after the end just turns grey.
    const bool isRunning = Clock::WallMilliseconds() < _endDate;
    SetInteractable(isRunning);
    co_await CountDownTo(_endDate, _refs.text_timer);

    _refs.text_timer->SetText("");
    _refs.timer_icon->SetEnabled(false);
    SetInteractable(false);
    if (isRunning) Scroller_Tour::Instance->OnTimerEnd.Emit();
}

void Item_Effect_Tour::SetInteractable(bool value) const {
    _refs.button->interactable = value;
    _refs.image->color = value ? kWhite : kClosedColor;
    // Takes over the tint but keeps the picture's own opacity, which `Decorate` sets from the
    // distance.
    _refs.back_img->color = _refs.image->color.WithAlpha(_refs.back_img->color.a);
}

void Item_Effect_Tour::Enable_Button(bool b) {
    // Uses the enabled flag rather than `interactable`, which belongs to the countdown, so neither
    // setting overwrites the other.
    _refs.button->SetEnabled(b);
}

void Item_Effect_Tour::Update_Distance(float d, float max_d) {
    if (d < max_d) {
        _inZone = true;
        // Closeness is the depth inside the zone: a distance of 1 with a limit of 4 gives 3.
        // `_inZone` makes the reset happen once on leaving, not at each later update.
        Decorate(max_d - d);
    } else if (std::exchange(_inZone, false)) {
        Reset();
    }
}

void Item_Effect_Tour::Reset() {
    Decorate(0);
    _refs.ribbon_controller->Reset();
    _ribbonOpened = false;
}

// With the default sizes and colour, a closeness of 1 gives an alpha of 0.5, a scale of 1.03,
// texts and back picture at 0.7 and the ribbon at 0.5. At 0 the ribbon is invisible.
void Item_Effect_Tour::Decorate(float closeness) const {
    const float alpha = kAlphaGain * closeness;
    GetNode().SetScale(_refs.normalSizeDelta + _refs.maxSizeDelta * closeness);
    const Color& far = _refs.text_inactive_color;
    _refs.text_name->color = _refs.text_timer->color = _refs.timer_icon->color = far.WithAlpha(Clamp01(far.a + alpha));
    _refs.back_img->color.a = Clamp01(kFarBackAlpha + alpha);
    _refs.ribbon_group->alpha = Clamp01(alpha);
}

void Item_Effect_Tour::OnFocused() {
    // Cancels a pending put-away, so focus lost and regained before the next frame leaves the
    // ribbon open.
    _isPutAwayOwed = false;
    _isFocusOwed = !IsRunning();
    if (!IsRunning()) return;
    _focusing.Stop();
    _focusing = StartRoutine(TakeFocus());
}

void Item_Effect_Tour::OnFocusLost() {
    _isFocusOwed = false;
    _focusing.Stop();
    _isPutAwayOwed = true;
}

void Item_Effect_Tour::OnFrame() {
    if (std::exchange(_isPutAwayOwed, false)) PutAway();
}

void Item_Effect_Tour::PutAway() {
    // Passes on whether the ribbon had been opened and clears the flag, since the focus may have
    // gone during the first beat, before the ribbon played.
    PutAwayFocus(*_refs.ribbon_controller, std::exchange(_ribbonOpened, false), _refs.timer_icon->GetNode(),
                 kFocusBeat);
}

// The ribbon opens and the icon swells after 0.2 seconds; the mark shakes and the icon settles at
// 1.3 after 0.4. `_ribbonOpened` keeps a regained focus from playing an open ribbon again.
Routine Item_Effect_Tour::TakeFocus() {
    Node& icon = _refs.timer_icon->GetNode();
    co_await Seconds{kFocusBeat};
    if (!std::exchange(_ribbonOpened, true)) _refs.ribbon_controller->PlayForward(1);
    tween::Scale(icon, kSwollenIconScale, kFocusBeat).Ease(ease::OutQuart);
    co_await Seconds{kFocusBeat};
    Rattle(*_refs.lock_trans);
    tween::Scale(icon, kFocusedIconScale, kRattleTime).Ease(ease::OutBounce);
}

// A card beside the centre leaves the press to the carousel, and so stays as it is.
void Item_Effect_Tour::OnPointerDown(const PointerEvent&) {
    if (_refs.button->IsInteractable()) _refs.face->SetScale(kPressedScale);
}

void Item_Effect_Tour::OnPointerExit(const PointerEvent&) {
    _refs.face->SetScale(1);
}

}  // namespace orvenda
