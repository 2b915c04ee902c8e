#pragma once

#include <array>
#include <string>

#include "scenes/kit/kit.hpp"

/// The tile of one pack, and the pieces that dress it.
namespace orvenda {

inline constexpr float kPackTileHeight = 610;

/// The gold in the three gold packs, which is also what comes with the three VIP packs.
inline constexpr std::array kGoldInPacks{30, 110, 500};

/// A part of a tile that an animation drops in from a few of its own heights away. Its rectangle is a short band
/// across the middle of its place, so that the drop stays inside the tile and the part is seen in every frame of it;
/// what it shows goes on `face`, which fills the place.
struct PackPart {
    Node& rect;
    Node& face;
};

/// What a tile shows. Each part rests at anchored position (0, 0), for an animation to move.
struct PackLook {
    Node& root;
    PackPart headline;  ///< A red band.
    Node& tag;          ///< Room for a `GoldTag` under it.
    PackPart picture;
    PackPart corner;  ///< Room for a `Seal` or a badge on the picture.
};

struct PackTile {
    Button* button;  ///< The whole tile.
    Image* background;
    Node& window;  ///< Inside the tile's frame.
    PackLook look;
    PackPart priceButton;
    Text* price;
};

/// `cloth` is a "store/tile_..." picture, and `art` that of the pack.
PackTile BuildPackTile(Node& parent, std::string name, Vec2 position, float width, std::string_view cloth,
                       std::string_view art);
/// A look for a tile's window. One made after the tile, as a second look, lies over the price button.
PackLook BuildPackLook(Node& window, std::string name, std::string_view art);
/// Moves the place where `part` rests, which must be of a fixed height.
void Rest(const PackPart& part, const Placement& place);

/// The middle of tile `index` of `count` that stand `pitch` apart.
Vec2 TilePosition(std::size_t index, std::size_t count, float pitch);

Text& Headline(Node& band);
Text& HeadlineAmount(Node& band, kit::Chip chip);
/// A gold ribbon with a text.
Text& GoldTag(Node& parent, const Placement& at);
/// A wax seal with a text.
Text& Seal(Node& parent, const Placement& at);

struct VipTile {
    PackTile tile;
    Text* period;
};

/// The week, the month or the year of VIP, by `index`.
VipTile BuildVipTile(Node& parent, std::size_t index, float width, float pitch);

}  // namespace orvenda
