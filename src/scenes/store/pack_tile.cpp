/*
 * Builds the tile of a pack out of nested nodes, so that an animation can move its parts without
 * knowing where they belong. Each part hangs from a "Rest" node that holds its place, and itself
 * rests at zero inside it. `BuildPackTile` makes the frame and window, has `BuildPackLook` fill
 * the window, and lays the price button over that. The text helpers then dress the empty bands and
 * return their labels for the caller to fill. `BuildVipTile` puts all of this together for one
 * kind of pack.
 */
#include "scenes/store/pack_tile.hpp"

#include <fmt/core.h>

namespace orvenda {
namespace {

constexpr float kFrameWidth = 7.5F;

// The heights of the parts' bands. The headline drops in from one of them above, a picture from three, the price
// button rises from three and a half below and the corner's badge from two: each stays mostly in the tile's window
// all the way.
constexpr float kHeadlineBand = 40;
// In units, the picture thus drops from 3 * 40 = 120 above its place, the badge from 2 * 16 = 32,
// and the price button rises from 3.5 * 12 = 42 below.
constexpr float kPictureBand = 40;
constexpr float kCornerBand = 16;
constexpr float kPriceBand = 12;

// For a part that needs no band or face, such as the tag: the outer node has the place, and the
// inner one stays at zero within it.
Node& Part(Node& parent, const std::string& name, const Placement& rest) {
    return parent.AddChild(name + "Rest", rest).AddChild(name);
}

/// A band of `height` across the middle of its parent.
constexpr Placement Across(float height) {
    return {.anchorMin = anchor::kLeft, .anchorMax = anchor::kRight, .sizeDelta = {0, height}};
}

// Makes three levels: the place, the band that moves, and the face that shows. The place has no
// placement of its own until `Rest` gives it one.
PackPart SpringingPart(Node& parent, const std::string& name, const Placement& rest, float band) {
    Node& rect = parent.AddChild(name + "Rest").AddChild(name, Across(band));
    const PackPart part{rect, rect.AddChild("Face")};
    Rest(part, rest);
    return part;
}

}  // namespace

// The face hangs from the thin band, so it can't simply fill its parent and is given the place's
// height instead. A headline of 100 on a band of 40 sticks out by 30 above and below. The width
// needs no such care, as the band is as wide as the place.
void Rest(const PackPart& part, const Placement& place) {
    part.rect.Parent()->Place(place);
    part.face.Place(Across(place.sizeDelta.y));
}

// The order of building is the order of the layers: the corner lies over the picture, and the
// headline over the tag, whose upper edge it hides. The members of `PackLook` come in another
// order, which the return has to follow.
PackLook BuildPackLook(Node& window, std::string name, std::string_view art) {
    Node& root = window.AddChild(std::move(name));
    const PackPart picture = SpringingPart(root, "Picture", place::Centre({0, -14}, {360, 285}), kPictureBand);
    kit::Plate(picture.face, "Art", place::Fill(), art);
    const PackPart corner =
        SpringingPart(root, "Corner", place::At(anchor::kBottomRight, {-8, 128}, {150, 150}), kCornerBand);
    Node& tag = Part(root, "Tag", place::TopBand(60, 116, 22));
    const PackPart headline = SpringingPart(root, "Headline", place::TopBand(100, 30), kHeadlineBand);
    kit::Plate(headline.face, "Band", place::Fill(), "store/band_red");
    return {root, headline, tag, picture, corner};
}

PackTile BuildPackTile(Node& parent, std::string name, Vec2 position, float width, std::string_view cloth,
                       std::string_view art) {
    const auto tile = kit::ArtButton(parent, std::move(name), place::Centre(position, {width, kPackTileHeight}), cloth);
    Node& window = tile.content.AddChild("Window", place::Fill(kFrameWidth));
    kit::Rays(window, place::Centre({0, -10}, {width - 16, width - 16}), kit::kGold.WithAlpha(0.4F), -8);
    const PackLook look = BuildPackLook(window, "Look", art);

    const PackPart priceButton = SpringingPart(window, "PriceButton", place::BottomBand(100, 24, 30), kPriceBand);
    kit::Plate(priceButton.face, "Plate", place::Fill(), "kit/button_positive");
    Text& price = kit::Label(priceButton.face, "Price", place::Fill({20, 6, 20, 14}), kit::type::kNumber.Size(48));
    return {tile.button, tile.face, window, look, priceButton, &price};
}

// Centres the row on zero. With four tiles 432 apart, index 0 gives (0 - 1.5) * 432 = -648 and
// index 3 gives 648. `count` must be at least 1, as `count - 1` is unsigned and would wrap.
Vec2 TilePosition(std::size_t index, std::size_t count, float pitch) {
    return {(static_cast<float>(index) - static_cast<float>(count - 1) / 2) * pitch, 0};
}

Text& Headline(Node& band) {
    return kit::Label(band, "Label", place::Fill({20, 6, 20, 16}), kit::type::kButton.Size(52));
}

Text& HeadlineAmount(Node& band, kit::Chip chip) {
    const auto parts =
        kit::ChipAmount(band, "Amount", place::Centre({0, 5}, {340, 64}), chip, kit::type::kNumber.Size(54));
    // Without a rim a red chip would be lost on the red band.
    kit::Plate(parts.chip->GetNode(), "Rim", place::Fill({0, -1, 0, 1}), "kit/ring", kit::kGold);
    return *parts.amount;
}

Text& GoldTag(Node& parent, const Placement& at) {
    // The label is a child of the band, so a caller that wants the band itself has to go through
    // the label's parent.
    Node& band = kit::Plate(parent, "GoldTag", at, "store/band_gold").GetNode();
    return kit::Label(band, "Label", place::Fill({26, 4, 26, 10}), kit::type::kButton.Size(34).Inked().OneLine());
}

Text& Seal(Node& parent, const Placement& at) {
    Node& seal = kit::Artwork(parent, "Seal", at, "store/seal").GetNode();
    // Tilts everything on the seal, including what callers add to it later.
    seal.rotation = 10;
    return kit::Label(seal, "Label", place::Centre({0, 2}, {96, 76}), kit::type::kNumber.Size(62).Tint(kit::kGold));
}

// `index` must be below 3: `kGoldInPacks` sets both the number of tiles in the row and the gold
// that comes with each, and `at` throws beyond its end.
VipTile BuildVipTile(Node& parent, std::size_t index, float width, float pitch) {
    const PackTile tile =
        BuildPackTile(parent, fmt::format("Pack{}", index + 1), TilePosition(index, kGoldInPacks.size(), pitch), width,
                      "store/tile_wine", fmt::format("store/pack_vip_{}", index + 1));
    GoldTag(tile.look.tag, kit::Sized(190, 60)).SetText("VIP");

    Text& bonus = Seal(tile.look.corner.face, place::Fill());
    // The seal has to hold a chip as well as a number here, so the number gets smaller and moves
    // below the middle, and the chip goes above it. The first pack reads "+30".
    bonus.style.size = 38;
    bonus.GetNode().Place(place::Centre({0, -16}, {88, 46}));
    bonus.SetText(fmt::format("+{}", kGoldInPacks.at(index)));
    // The label's parent is the seal, so the chip tilts with it.
    kit::ChipIcon(*bonus.GetNode().Parent(), "Chip", place::Centre({0, 26}, {44, 44}), kit::Chip::Gold);
    return {tile, &Headline(tile.look.headline.face)};
}

}  // namespace orvenda
