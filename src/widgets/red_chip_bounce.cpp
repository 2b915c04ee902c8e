/*
 * Repeats a wait and a burst of tweens from each time the node is enabled, so the first burst
 * comes a full interval later.
 */
#include "widgets/red_chip_bounce.hpp"

#include "engine/node.hpp"
#include "engine/tween.hpp"
#include "engine/ui/image.hpp"

namespace orvenda {
namespace {

constexpr float kInterval = 60;
constexpr float kSwellTime = 0.25F;
constexpr float kTurnTime = 0.5F;
// The turn runs from 0.25 s to 0.75 s, so settling starts at 0.75 s and ends at 1 s.
constexpr float kSettleDelay = kSwellTime + kTurnTime;
constexpr float kEndSize = 0.65F;
constexpr Color kEndColor{1, 1, 0, 0.3F};

}  // namespace

void RedChipBounce::OnEnable() {
    StartRoutine(StartIE());
}

Routine RedChipBounce::StartIE() {
    const Seconds interval{kInterval};
    while (true) {
        co_await interval;
        Animate();
    }
}

// Sets up all the tweens at once and waits for none: the delays alone put them in order.
void RedChipBounce::Animate() const {
    Node& chip = *_refs.redChipRect;
    Image& shine = *_refs.shineImageRaw;
    tween::Scale(chip, kEndSize, kSwellTime);
    tween::Tint(shine, kEndColor, kSwellTime);
    tween::RotateBy(chip, -360, kTurnTime).Delay(kSwellTime);
    tween::Scale(chip, startSize, kSwellTime).Delay(kSettleDelay);
    tween::Tint(shine, kClear, kSwellTime).Delay(kSettleDelay);
}

}  // namespace orvenda
