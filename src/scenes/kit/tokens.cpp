/*
 * Builds the small tokens of the game: chips, amounts, avatars, level stars, bars and the logo.
 * Most sizes derive from the height of the piece or the size of its text, so one builder serves
 * small and large places. Where a place may be stretched, the height is read from the finished
 * node; the pill and the bouncing chip read it from the placement, and so need one with a fixed
 * size.
 */
#include "scenes/kit/tokens.hpp"

#include <algorithm>
#include <array>

#include "engine/assets.hpp"
#include "engine/canvas.hpp"
#include "engine/node.hpp"
#include "engine/ui/image.hpp"
#include "scenes/kit/panels.hpp"
#include "widgets/red_chip_bounce.hpp"

namespace orvenda::kit {
namespace {

/// Up to this size a chip is drawn from its simpler picture, which stays crisp.
constexpr float kSmallChip = 72;

}  // namespace

Sprite ChipSprite(Chip chip, float size) {
    constexpr std::array kArt{"kit/chip_red", "kit/chip_gold", "kit/chip_green"};
    const std::string art = kArt.at(static_cast<size_t>(chip));
    // The limit itself counts as small: 72 takes the simple picture, 73 the detailed one.
    return Art(size <= kSmallChip ? art + "_small" : art);
}

Image& ChipIcon(Node& parent, std::string name, const Placement& at, Chip chip) {
    Node& node = parent.AddChild(std::move(name), at);
    // Reads the node's height and not the placement's, which says nothing of the real size when
    // the place is stretched.
    return node.Add<Image>({.sprite = ChipSprite(chip, node.Height()), .preserveAspect = true});
}

Node& BouncingRedChip(Node& parent, std::string name, const Placement& at) {
    Node& root = parent.AddChild(std::move(name), at);
    Image& shine = Plate(root, "Shine", place::Centre({}, at.sizeDelta * 2.6F), "kit/glow", kClear);
    // The node is made larger by the factor that the scale takes away, so at rest the chip has the
    // size asked for. With a start size of 0.5, a chip of 100 would be a node of 200 shown at
    // half. The bounce can then work on the scale alone.
    Node& chip = root.AddChild("Chip", place::Centre({}, at.sizeDelta / RedChipBounce::startSize));
    chip.SetScale(RedChipBounce::startSize);
    // Chosen by the size seen at rest, not by the node's own.
    chip.Add<Image>({.sprite = ChipSprite(Chip::Red, at.sizeDelta.y)});
    root.Add<RedChipBounce>({.shineImageRaw = &shine, .redChipRect = &chip});
    return root;
}

AmountParts ChipPill(Node& parent, std::string name, const Placement& at, Chip chip) {
    const float height = at.sizeDelta.y;
    Image& pill = Panel(parent, std::move(name), at, Material::Pill);
    // Scales the picture's border with the height, so that the round ends keep their shape.
    pill.sliceScale = height / pill.sprite->size.y;
    Node& root = pill.GetNode();
    // The chip is a little higher than its pill. At a height of 60 it is 67 wide around x = 26, so
    // it juts out by about 8 on the left and ends near 60, and the number starts at 66.
    const float chipSize = height * 1.12F;
    return {root,
            &ChipIcon(root, "Chip", place::Around(anchor::kLeft, {height / 2 - 4, 0}, {chipSize, chipSize}), chip),
            &Label(root, "Amount", place::Fill({height + 6, 2, height / 3, 2}), type::kNumber.Size(height * 0.58F))};
}

AmountParts ChipAmount(Node& parent, std::string name, const Placement& at, Chip chip, const Style& style,
                       Vec2 alignment) {
    Node& root = Row(parent, std::move(name), at, style.size / 4, alignment);
    const float chipSize = style.size * 1.25F;
    return {root, &ChipIcon(root, "Chip", Sized(chipSize, chipSize), chip),
            &Label(root, "Amount", Sized(0, style.size * 1.5F), style.FitWidth())};
}

Sprite ManAvatar() {
    return Art("kit/avatar_man");
}

Sprite WomanAvatar() {
    return Art("kit/avatar_woman");
}

AvatarParts Avatar(Node& parent, std::string name, const Placement& at) {
    Node& root = parent.AddChild(std::move(name), at);
    Node& window = root.AddChild("Window", Share(0.91F));
    // The round mask is 91% of the box, so the frame, added later, covers the picture's rim.
    window.Add<Mask>(Mask::Shape::Round);
    auto& picture = window.AddChild("Picture").Add<Image>({.sprite = ManAvatar()});
    Image& frame = Plate(root, "Frame", place::Fill(), "kit/avatar_frame");
    Image& vipFrame = Plate(root, "VipFrame", Share(1.25F), "kit/avatar_frame_vip");
    // Hidden until a caller turns it on; it lies over the plain frame and is a quarter larger than
    // the box.
    vipFrame.GetNode().SetActive(false);
    return {root, &picture, &frame, &vipFrame};
}

Text& LevelStar(Node& parent, std::string name, const Placement& at) {
    Node& star = Artwork(parent, std::move(name), at, "kit/level_star").GetNode();
    Placement number = Share(0.62F);
    // Shifts the number by 4% of the star's height. Its size is 34% of that height but at least
    // 26, a floor reached below about 76 units.
    number.anchoredPosition.y = star.Height() * -0.04F;
    return Label(star, "Level", number, type::kNumber.Inked().Size(std::max(26.F, star.Height() * 0.34F)));
}

BarParts Bar(Node& parent, std::string name, const Placement& at, BarColor color) {
    Image& track = Plate(parent, std::move(name), at, "kit/bar_track");
    Node& root = track.GetNode();
    // Track, groove and fill share this scale, so that their rounded ends fit into one another at
    // any height.
    track.sliceScale = root.Height() / track.sprite->size.y;
    Node& groove = root.AddChild("Groove", place::Fill(5 * track.sliceScale));
    Image& fill =
        Plate(groove, "Fill", place::Fill(), color == BarColor::Green ? "kit/bar_fill_green" : "kit/bar_fill");
    fill.sliceScale = track.sliceScale;
    return {root, &root.Add<Slider>({.fill = &fill.GetNode()}), &fill};
}

LogoParts Logo(Node& parent, Vec2 point, Vec2 offset, float scale) {
    // Emblem and name are 380 + 250 = 630 high in a box of 600, so the name overlaps the emblem by
    // 30. Only the root is scaled, which keeps that fit.
    Node& root = parent.AddChild("Logo", place::Around(point, offset, {960, 600}));
    root.SetScale(scale);
    return {root, &Artwork(root, "Emblem", place::At(anchor::kTop, {}, {570, 380}), "kit/logo_emblem"),
            &Artwork(root, "Name", place::At(anchor::kBottom, {}, {960, 250}), "club/logo_name")};
}

}  // namespace orvenda::kit
