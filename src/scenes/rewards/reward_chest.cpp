/*
 * Puts a chest and three piles of chips under one scaled node, and hands them to a ChestController
 * on that same node. The piles hang on a screen of their own inside it, so their drawing order is
 * set apart from the chest's.
 */
#include "scenes/rewards/reward_chest.hpp"

#include "scenes/kit/kit.hpp"
#include "scenes/store/chest.hpp"
#include "store/chest_controller.hpp"

namespace orvenda {

ChestController& BuildRewardChest(Node& parent, Vec2 position, float scale) {
    Node& root = parent.AddChild("RewardChest", place::Centre(position, {440, 400}));
    root.SetScale(scale);
    const ChestParts chest = BuildChest(root, {});

    // The chips land on the upper bar, also while that is raised over the pop-up.
    Node& flights = kit::Screen(root, "Chips", kit::order::kFlights).root;
    const auto pile = [&flights](std::string name, kit::Chip chip) {
        return &BuildChipPile(flights, std::move(name),
                              {.chip = chip,
                               .source = {0, -10},
                               .spread = {520, 330},
                               .chipSize = 88,
                               .labelRest = {0, -10},
                               .labelSize = 120});
    };
    // The piles are built while this list is evaluated, so they become children in its order: red,
    // green, gold.
    return root.Add<ChestController>({.chestAnimation = chest.animation,
                                      .chestParticleSystem = chest.burst,
                                      .redChips = pile("Red", kit::Chip::Red),
                                      .greenChips = pile("Green", kit::Chip::Green),
                                      .goldChips = pile("Gold", kit::Chip::Gold)});
}

}  // namespace orvenda
