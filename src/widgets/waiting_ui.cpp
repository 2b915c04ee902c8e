/*
 * Runs a busy ring on endless tweens between enabling and disabling. OnEnable resets the ring,
 * starts its sweep and its turn under one shared id and fades the group in; OnDisable ends both
 * loops through that id.
 */
#include "widgets/waiting_ui.hpp"

#include "engine/canvas.hpp"
#include "engine/node.hpp"
#include "engine/tween.hpp"
#include "engine/ui/image.hpp"

namespace orvenda {
namespace {

constexpr const char* kTweens = "waitingUI";
constexpr float kSweepTime = 1;
constexpr float kTurnTime = 2;
constexpr float kFadeTime = 0.5F;

}  // namespace

void WaitingUI::OnEnable() {
    using enum Image::Fill;
    Image& circle = *_refs.circleImage;
    // A ring shown again may have stopped in mid-sweep, so its fill, direction and angle start
    // afresh.
    circle.fillAmount = 1;
    circle.fill = Anticlockwise;
    circle.GetNode().rotation = 0;

    // Emptying from one end and filling from the other makes the arc chase itself.
    tween::Fill(circle, 0, kSweepTime)
        .Ease(_refs.circleAnimationCurve)
        .Loops(kForever, Loop::Yoyo)
        .Id(kTweens)
        .OnStep([&circle] { circle.fill = circle.fill == Clockwise ? Anticlockwise : Clockwise; });
    // A full circle ends where it began, so the loop repeats without a jump.
    tween::RotateBy(circle.GetNode(), -360, kTurnTime).Ease(_refs.circleAnimationCurve).Loops(kForever).Id(kTweens);

    _refs.canvasGroup->alpha = 0;
    tween::Fade(*_refs.canvasGroup, 1, kFadeTime);
}

void WaitingUI::OnDisable() {
    tween::Kill(kTweens);
}

}  // namespace orvenda
