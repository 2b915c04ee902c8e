#pragma once

#include <string>

#include "scenes/kit/tokens.hpp"

namespace orvenda {

class Animation;
class ChipPile;
class ParticleSystem;

struct ChestParts {
    Node& root;            ///< 440x400 at scale 1, and free to be moved and scaled.
    Animation* animation;  ///< With the clips of store/chest_clips.hpp. The chest is unseen until the first plays.
    ParticleSystem* burst;
};

/// The reward chest of every pop-up.
ChestParts BuildChest(Node& parent, Vec2 position, float scale = 1);

struct ChipPileSetup {
    kit::Chip chip = kit::Chip::Red;
    Vec2 source;            ///< Where the chips come out, from the parent's middle.
    Vec2 spread{330, 300};  ///< How far from there they land, to the sides and upwards.
    float chipSize = 76;
    Vec2 labelRest;
    float labelSize = 84;
};

/// A dozen chips that spill in a fan, and their label. The pile's node fills `parent`.
ChipPile& BuildChipPile(Node& parent, std::string name, const ChipPileSetup& setup);

}  // namespace orvenda
