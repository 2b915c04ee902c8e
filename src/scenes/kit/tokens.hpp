#pragma once

#include <cstdint>
#include <string>

#include "engine/sprite.hpp"
#include "engine/ui/slider.hpp"
#include "scenes/kit/basics.hpp"

/// What stands for a player, their wealth and their progress, and for the game itself.
namespace orvenda::kit {

enum class Chip : std::uint8_t { Red, Gold, Green };

/// The picture of a chip that is drawn about `size` units wide.
Sprite ChipSprite(Chip chip, float size = 144);
Image& ChipIcon(Node& parent, std::string name, const Placement& at, Chip chip);
/// A red chip that swells and turns before a shine once a minute. `at` gives its size.
Node& BouncingRedChip(Node& parent, std::string name, const Placement& at);

struct AmountParts {
    Node& root;
    Image* chip;
    Text* amount;
};

/// A dark capsule with a number, and a chip over its left end. `at` gives its height, best 56 to 72.
AmountParts ChipPill(Node& parent, std::string name, const Placement& at, Chip chip);
/// A chip and a number side by side, which together stand at `alignment` whatever the number's length.
AmountParts ChipAmount(Node& parent, std::string name, const Placement& at, Chip chip,
                       const Style& style = type::kNumber, Vec2 alignment = anchor::kCentre);

/// The two default portraits.
Sprite ManAvatar();
Sprite WomanAvatar();

struct AvatarParts {
    Node& root;
    Image* picture;  ///< Cut round; starts as `ManAvatar`.
    Image* frame;
    Image* vipFrame;  ///< A laurel and crown, a quarter larger than the root, on an inactive node.
};

/// A portrait in a brass ring, in a square box.
AvatarParts Avatar(Node& parent, std::string name, const Placement& at);

/// A gold star with a number on it. The star's node is the parent of the text's.
Text& LevelStar(Node& parent, std::string name, const Placement& at);

enum class BarColor : std::uint8_t { Brass, Green };

struct BarParts {
    Node& root;
    Slider* slider;  ///< From 0 to 1; starts empty.
    Image* fill;
};

/// A progress bar, best 36 units high.
BarParts Bar(Node& parent, std::string name, const Placement& at, BarColor color = BarColor::Brass);

struct LogoParts {
    Node& root;
    Image* emblem;
    Image* name;
};

/// The fan of cards over the game's name, 960x600 units at scale 1, with its middle `offset` from the parent's `point`.
LogoParts Logo(Node& parent, Vec2 point, Vec2 offset, float scale = 1);

}  // namespace orvenda::kit
