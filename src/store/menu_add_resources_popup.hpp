#pragma once

#include <array>

#include "engine/component.hpp"
#include "store/chip_ledger.hpp"

namespace orvenda {

class Animation;
class Button;
class ChipPile;
class Image;
class ParticleSystem;

/// One reward: a chest spins in and shakes until the player opens it. Its chips spill out and fly to the upper bar
/// while the counters count up, and then the pop-up destroys itself.
class MenuAddResourcesPopup : public Component {
public:
    /// The chest panel's scale while the pop-up stands open.
    static constexpr float kPanelScale = 0.62F;

    struct Refs {
        Ref<ChipPile> redChips;
        Ref<ChipPile> greenChips;
        Ref<ChipPile> yellowChips;
        Ref<Button> getRewardButton;
        Ref<Image> backgroundRawImage;  ///< The dimmer.
        Ref<Node> chestPanelRect;       ///< Holds the chest and the ribbon.
        Ref<Node> ribbonRect;
        Ref<ParticleSystem> starParticleSystem;   ///< When the panel has arrived.
        Ref<ParticleSystem> chestParticleSystem;  ///< When the chest bursts.
        Ref<Animation> chestAnimation;            ///< With the clips of chest_clips.hpp.
    };

    explicit MenuAddResourcesPopup(Refs refs);

    /// The amounts above 0 are owed to the player from now on.
    void SetReward(const ChipAmounts& reward);
    void Show() { StartRoutine(ShowPanel()); }

private:
    /// The reward's part of one colour.
    struct Share {
        ChipType type;
        ChipPile* pile;
        float labelY;
        bool isRewarded = false;
        chips::Grant grant;
    };

    void OnCreate() override;
    void ResetValues();
    void PlayUnlessOpened(const char* clip) const;
    Routine ShowPanel();
    Routine GetReward();
    Routine ClosePanel();

    Refs _refs;
    std::array<Share, 3> _shares;
};

}  // namespace orvenda
