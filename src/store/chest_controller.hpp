#pragma once

#include "engine/component.hpp"
#include "store/chip_ledger.hpp"

namespace orvenda {

class Animation;
class ChipPile;
class ParticleSystem;

/// The chest of the level-up and badge pop-ups. It drops in, shakes, and bursts; its colours then spill out one after
/// the other and fly to the upper bar. It shows amounts only: crediting them is the pop-up's business.
class ChestController final : public Component {
public:
    struct Refs {
        Ref<Animation> chestAnimation;            ///< With the clips of chest_clips.hpp.
        Ref<ParticleSystem> chestParticleSystem;  ///< When it bursts.
        Ref<ChipPile> redChips;
        Ref<ChipPile> greenChips;
        Ref<ChipPile> goldChips;
    };

    explicit ChestController(Refs refs) : _refs{refs} {}

    /// Makes it closed, unseen and full again, at once. Running routines go on.
    void Reset();
    /// It appears after `delay` seconds, and shakes until it is opened.
    void Show(float delay);
    /// Ends whatever it was doing, and bursts. A colour whose count is 0 is left out.
    void Open(int redCount, int greenCount, int goldCount);

private:
    ChipPile& Pile(ChipType type) const;
    Routine Appear(float delay);
    Routine Burst(ChipAmounts counts);
    Routine ChipReward(ChipType type, float delayChip);

    Refs _refs;
};

}  // namespace orvenda
