/*
 * Builds the store's chest with its three clips, and the piles of chips. BuildChest stacks the
 * pictures in a body node of scale 0, so the chest is invisible until a clip gives it a size. The
 * clips are made of curves for the body's scale, lift and rotation and for the opening of the lid.
 * BuildChipPile puts all chips on one source point and works out a slot for each, and ChipPile
 * receives both lists.
 */
#include "scenes/store/chest.hpp"

#include "engine/animation.hpp"
#include "scenes/kit/kit.hpp"
#include "store/chest_clips.hpp"
#include "store/chip_pile.hpp"

namespace orvenda {
namespace {

constexpr Vec2 kChestSize{440, 400};
// Has to be even, because the chips are split into two equal fans.
constexpr int kChipsInPile = 12;

struct Limbs {
    Node& body;  ///< Its pivot is under the chest, on which it lands and rocks.
    Node& closedLid;
    Node& openLid;
    Image& light;
};

/// Every clip poses all of the chest, so that any can follow any other.
struct Motion {
    // A single key at time 0 is the rest pose. A clip that leaves a curve out puts that part back
    // to rest.
    Curve scaleX{{0, 1}};
    Curve scaleY{{0, 1}};
    Curve lift{{0, 0}};
    Curve rotation{{0, 0}};
    Curve open{{0, 0}};
};

Clip MakeClip(const char* name, const Limbs& chest, const Motion& motion) {
    // Captures the struct by value. The copy's references still lead to the nodes, whereas a
    // reference to `chest` itself would dangle, as the struct is a temporary of BuildChest.
    const auto showLid = [chest](float open) {
        // The lids swap at once as soon as `open` leaves 0, while the light follows gradually:
        // 0.25 shows the open lid with the light at a quarter.
        chest.closedLid.SetActive(open <= 0);
        chest.openLid.SetActive(open > 0);
        chest.light.color.a = open;
    };
    return {name,
            {track::ScaleX(chest.body, motion.scaleX), track::ScaleY(chest.body, motion.scaleY),
             track::AnchoredY(chest.body, motion.lift), track::Rotation(chest.body, motion.rotation),
             Track{showLid, motion.open}}};
}

/// Rocks from side to side until `time`, from `fromDegrees` a swing to `toDegrees`, and then rests until `length`.
Curve Rattle(float time, float fromDegrees, float toDegrees, float length) {
    constexpr float kSwingTime = 0.07F;
    // For a time of 0.6 this gives 8, so the loop sets keys 1 to 7, at 0.07 to 0.49. From 6
    // degrees to 1, the first is about -5.4 and the second 4.8. Stopping one short keeps the last
    // swing before `time`, where the chest comes back to 0.
    const int swings = static_cast<int>(time / kSwingTime);
    std::vector<Curve::Key> keys{{0, 0}};
    for (int i = 1; i < swings; ++i) {
        const float at = static_cast<float>(i) * kSwingTime;
        keys.push_back({at, Lerp(fromDegrees, toDegrees, at / time) * (i % 2 == 0 ? 1.F : -1.F), ease::InOutSine});
    }
    keys.push_back({time, 0, ease::InOutSine});
    // Must not be earlier than `time`. For the shake it adds a rest of 0.8 after 0.6 of rocking,
    // before the loop starts again.
    keys.push_back({length, 0});
    return Curve{std::move(keys)};
}

void AddClips(Animation& animation, const Limbs& chest) {
    // Width and height change in opposite directions. The chest falls from 130, lands at 0.4, is
    // squashed to 1.14 by 0.82 at 0.5, and settles at 0.75.
    animation.AddClip(MakeClip(
        chest_clip::kStart, chest,
        {.scaleX = {{0, 0}, {0.2F, 0.9F, ease::OutQuad}, {0.4F, 0.9F}, {0.5F, 1.14F}, {0.75F, 1, ease::OutBack}},
         .scaleY = {{0, 0}, {0.2F, 1.08F, ease::OutQuad}, {0.4F, 1.08F}, {0.5F, 0.82F}, {0.75F, 1, ease::OutBack}},
         .lift = {{0, 60}, {0.2F, 130, ease::OutQuad}, {0.4F, 0, ease::InQuad}}}));

    Clip shake = MakeClip(chest_clip::kShake, chest,
                          {.lift = {{0, 0}, {0.14F, 16, ease::OutQuad}, {0.4F, 0, ease::OutBounce}},
                           .rotation = Rattle(0.6F, 6, 1, 1.4F)});
    shake.loops = true;
    animation.AddClip(std::move(shake));

    // The times hang on kBurstTime, so moving the burst moves the crouch, the leap and the lid
    // with it. It has to be greater than 0.1, or the crouch would come before the key at 0.
    constexpr float kCrouch = chest_clip::kBurstTime - 0.1F;
    constexpr float kLeap = chest_clip::kBurstTime + 0.04F;
    constexpr float kSettled = chest_clip::kBurstTime + 0.6F;
    animation.AddClip(
        MakeClip(chest_clip::kBlow, chest,
                 {.scaleX = {{0, 1}, {kCrouch, 1.18F, ease::InQuad}, {kLeap, 0.92F}, {kSettled, 1, ease::OutElastic}},
                  .scaleY = {{0, 1}, {kCrouch, 0.84F, ease::InQuad}, {kLeap, 1.18F}, {kSettled, 1, ease::OutElastic}},
                  .rotation = Rattle(kCrouch, 1, 7, kSettled),
                  .open = {{chest_clip::kBurstTime - 0.04F, 0}, {kLeap, 1}}}));
}

}  // namespace

ChestParts BuildChest(Node& parent, Vec2 position, float scale) {
    Node& root = parent.AddChild("Chest", place::Centre(position, kChestSize));
    root.SetScale(scale);
    Node& body = root.AddChild("Body", place::At(anchor::kBottom, {}, kChestSize));
    body.SetScale(0);
    const auto layer = [&body](std::string name, std::string_view art) -> Image& {
        return kit::Plate(body, std::move(name), place::Fill(), art);
    };
    // The order of creation is the order of drawing: the open lid behind the base, the glow over
    // both, the closed lid on top.
    Node& openLid = layer("OpenLid", "store/chest_lid_open").GetNode();
    layer("Base", "store/chest_base");
    Image& light = layer("Light", "store/chest_glow");
    Node& closedLid = layer("ClosedLid", "store/chest_lid_closed").GetNode();

    auto& animation = root.Add<Animation>();
    AddClips(animation, {body, closedLid, openLid, light});
    // The burst belongs to the root and not to the body, so it doesn't rock or stretch with the
    // chest.
    return {root, &animation, &kit::SparkleBurst(root, "Burst", {0, -10}, 420, 56)};
}

ChipPile& BuildChipPile(Node& parent, std::string name, const ChipPileSetup& setup) {
    // Two fans, one to each side, leave the middle to the labels.
    constexpr float kSteepestDegrees = 27;
    constexpr float kFanDegrees = 80;
    constexpr int kChipsInFan = kChipsInPile / 2;
    Node& root = parent.AddChild(std::move(name));
    // Each colour's fan is turned a little, so that three together don't hide each other.
    const float stagger = (static_cast<float>(setup.chip) - 1) / 3;

    std::vector<Image*> chips;
    std::vector<Vec2> slots;
    for (int i = 0; i < kChipsInPile; ++i) {
        // Chips are dealt in pairs, left and right, and both of a pair share a rank. With no
        // stagger, rank 0 lies at 27 + 80 * 0.5 / 6, about 34 degrees to either side, and rank 5
        // at about 100.
        const int rank = i / 2;
        const float along = (static_cast<float>(rank) + 0.5F + stagger) / kChipsInFan;
        const float degrees = (i % 2 == 0 ? -1.F : 1.F) * (kSteepestDegrees + along * kFanDegrees);
        // The reach cycles through 1, 0.83 and 0.66 of the spread, and the chip's kind shifts the
        // cycle, so the slots don't form a plain arc.
        const float reach = 1 - 0.17F * static_cast<float>((rank + static_cast<int>(setup.chip)) % 3);
        Image& chip =
            kit::ChipIcon(root, "Chip", place::Centre(setup.source, {setup.chipSize, setup.chipSize}), setup.chip);
        chip.GetNode().rotation = degrees * -0.4F;
        chips.push_back(&chip);
        slots.push_back(setup.source + Heading(degrees) * setup.spread * reach);
    }

    // Indexed by the kind of chip, so the order has to match that enum. A kind without a tint
    // makes `at` throw.
    constexpr std::array kTints{Color::Hex(0xFF9A8F), kit::kGold, kit::kGain};
    const kit::Style style = kit::type::kNumber.Size(setup.labelSize)
                                 .Tint(kTints.at(static_cast<size_t>(setup.chip)))
                                 .Outlined(setup.labelSize / 14);
    // Created after the chips, so the amount is drawn over them. Its box grows with the text: a
    // size of 50 gives 350 by 70.
    Text& label = kit::Label(root, "Amount", place::Centre(setup.labelRest, Vec2{7, 1.4F} * setup.labelSize), style);
    return root.Add<ChipPile>({.chips = std::move(chips), .slots = std::move(slots), .label = label});
}

}  // namespace orvenda
