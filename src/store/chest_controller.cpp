/*
 * Plays a chest's clips on a timetable and starts the chip piles at the right moments. `Show` runs
 * `Appear`, which ends in the shaking clip; `Open` cuts that short and runs `Burst`, which starts
 * one `ChipReward` for each colour that has chips. Those run side by side, held apart only by
 * their delays.
 */
#include "store/chest_controller.hpp"

#include "engine/animation.hpp"
#include "engine/particles.hpp"
#include "engine/ui/text.hpp"
#include "store/chest_clips.hpp"
#include "store/chip_pile.hpp"
#include "store/menu_add_resources_manager.hpp"

namespace orvenda {
namespace {

constexpr float kShakeDelay = 1;
constexpr float kTimeBetweenColours = 2;
constexpr float kLabelY = 325;
constexpr float kLabelFadeTime = 0.2F;

}  // namespace

void ChestController::Reset() {
    for (const ChipType type : kChipTypes) Pile(type).Reset();
    RewindChest(*_refs.chestAnimation);
}

void ChestController::Show(float delay) {
    StartRoutine(Appear(delay));
}

void ChestController::Open(int redCount, int greenCount, int goldCount) {
    const ChipAmounts counts{redCount, greenCount, goldCount};
    for (const ChipType type : kChipTypes) Pile(type).Label().SetNumber(counts[type]);
    // An `Appear` that is still waiting would otherwise play the shaking clip over the burst.
    StopAllRoutines();
    StartRoutine(Burst(counts));
}

ChipPile& ChestController::Pile(ChipType type) const {
    if (type == ChipType::Red) return *_refs.redChips;
    return type == ChipType::Green ? *_refs.greenChips : *_refs.goldChips;
}

Routine ChestController::Appear(float delay) {
    co_await Seconds{delay};
    _refs.chestAnimation->Play(chest_clip::kStart);
    co_await Seconds{kShakeDelay};
    _refs.chestAnimation->Play(chest_clip::kShake);
}

Routine ChestController::Burst(ChipAmounts counts) {
    _refs.chestAnimation->Stop();
    _refs.chestAnimation->Play(chest_clip::kBlow);
    co_await Seconds{chest_clip::kBurstTime};

    _refs.chestParticleSystem->Play();
    float delayChip = 0;
    for (const ChipType type : kChipTypes) {
        // A colour left out costs no time: with 500 red, 0 green and 20 gold, the gold follows 2
        // seconds after the red, not 4.
        if (counts[type] == 0) continue;
        StartRoutine(ChipReward(type, delayChip));
        delayChip += kTimeBetweenColours;
    }
}

Routine ChestController::ChipReward(ChipType type, float delayChip) {
    co_await Seconds{delayChip};
    ChipPile& pile = Pile(type);
    pile.Spill(kLabelY);
    co_await Seconds{ChipPile::kSpillTime};
    co_await pile.FlyTo(&MenuAddResourcesManager::Instance()->CollectPoint(type));
    // `FlyTo` ends only after the last chip has left, so the amount stays readable until then.
    tween::Fade(pile.Label(), 0, kLabelFadeTime);
}

}  // namespace orvenda
