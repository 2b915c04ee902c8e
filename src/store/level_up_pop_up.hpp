#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "store/chip_ledger.hpp"

namespace orvenda {

class Button;
class CanvasGroup;
class ChestController;
class Image;
class Ribbon_Controller;
class Text;

/// Celebrates new levels. The number counts through them; on OK the player's card turns into a chest, whose chips are
/// credited as they fly to the upper bar. When it has faded away, the badge rewards are asked for, and the badge
/// pop-ups keep its dimming for a while, so that the screen does not flash between the two.
class LevelUpPopUp final : public Component {
public:
    /// The scale at which `levelText` rests.
    static constexpr float kLevelScale = 0.5F;
    static constexpr float mainStarSize = 0.6F;
    static constexpr float secondStarSize = 0.45F;

    struct Refs {
        Ref<CanvasGroup> canvasGroup;
        Ref<Text> levelText;
        Ref<Text> reachText;
        std::vector<Node*> starsRects;  ///< The main star, then the small ones.
        Ref<Node> avatarRect;           ///< The card's front.
        Ref<Image> avatarImage;
        Ref<Node> chestBackgroundRect;  ///< Its back.
        Ref<Node> shineRect;
        std::array<Ref<Image>, 2> leafImages;
        Ref<ChestController> chest;
        Ref<Button> chestButton;  ///< On the card's back.
        Ref<Button> okButton;
        Ref<Button> facebookButton;
        Ref<Ribbon_Controller> ribbon;
        Ref<Image> backdrop;  ///< Dims the screen behind it.
    };

    explicit LevelUpPopUp(Refs refs) : _refs{std::move(refs)} {}

    /// Opens it, and sets `Account::level` to the last level; without levels nothing happens. If it is open already it
    /// starts again, and chips that are still in the chest stay in it.
    void Show(std::vector<std::string> levels, int redChips, int greenChips, int goldChips);
    /// Turns the card. The chest then opens by itself.
    void ChestTime();
    /// Opens the chest now, unless it is open.
    void OpenChest();

private:
    void OnCreate() override;
    void ResetPicture() const;
    void PlayEntrance() const;
    Routine HoldPrize();
    Routine CountLevels(std::vector<std::string> levels);
    Routine OpenChestLater();
    Routine EmptyChest();

    Refs _refs;
    ChipAmounts _inChest;
    std::array<chips::Grant, 3> _held;  ///< In the order of `kChipTypes`.
};

}  // namespace orvenda
