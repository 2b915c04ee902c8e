/*
 * Builds one row of the badges screen and hands its pieces to BadgeRow. A locked and an unlocked
 * panel share one place, a requirement strip lies along the bottom, and a claim view covers the
 * shelf on the right. The claim view has two halves, one for the badge being claimed and one for
 * the next goal, and starts hidden. Later children lie over earlier ones, so the order in which
 * the parts are built is also their depth.
 */
#include "scenes/badges/badge_row.hpp"

#include "scenes/badges/badge_picture.hpp"
#include "scenes/kit/kit.hpp"
#include "tournaments/badges/claim.hpp"

namespace orvenda {
namespace {

// The name and the stars stand on the left; the rest of the row is the shelf, which the claim view covers.
constexpr float kNameX = -438;
// With a width of 868 the shelf runs from -288 to 580, which leaves 10 units to the right edge of
// the 1180 wide row.
constexpr float kShelfX = 146;
constexpr Vec2 kShelfSize{868, 246};
// A badge is 210 * 0.78 = 163.8 wide, so neighbours stand about 6 units apart. Five take 4 * 170 +
// 163.8 = 843.8, just within the shelf's 868; change step and size together.
constexpr float kSlotStep = 170;
constexpr float kBadgeSize = 0.78F;

// In the claim view, from its middle.
constexpr float kClaimBadgeX = -322;
// The 420 wide text block then runs from -222 to 198, between the badge and the claim button,
// which begins at 210.
constexpr float kCurrentInfoX = -12;
constexpr float kPillsY = -72;
constexpr float kRedPillX = -88;
constexpr float kGoldPillX = 116;

struct Amounts {
    kit::AmountParts red;
    kit::AmountParts gold;
};

// The zoom applies to the size of the pills and not to their positions: at 0.86 the red one is
// about 169 by 48, still centred on redPosition.
Amounts BuildAmounts(Node& parent, Vec2 redPosition, Vec2 goldPosition, float zoom = 1) {
    return {kit::ChipPill(parent, "Red", place::Centre(redPosition, Vec2{196, 56} * zoom), kit::Chip::Red),
            kit::ChipPill(parent, "Gold", place::Centre(goldPosition, Vec2{148, 56} * zoom), kit::Chip::Gold)};
}

/// Chips that lie unseen on `source`, and rise from there in a fan that leans by `lean` degrees.
std::vector<CountUpChip> BuildRisingChips(Node& flights, const Image& source, kit::Chip kind, int count, float lean) {
    constexpr float kDegreesApart = 34;
    // Taken once, at building time: the source must already stand in its place, and the chips do
    // not follow if it moves later.
    const Vec2 rest = flights.WorldToLocal(source.GetNode().WorldPosition());
    std::vector<CountUpChip> chips;
    for (int i = 0; i < count; ++i) {
        // The fan is centred on `lean`. Four chips at 36 fly at -15, 19, 53 and 87 degrees; three
        // at 46 fly at 12, 46 and 80. The division is done in floats, so an even count falls
        // evenly on both sides of the middle.
        const float degrees = lean + kDegreesApart * (static_cast<float>(i) - static_cast<float>(count - 1) / 2);
        Image& chip = kit::ChipIcon(flights, "Chip", place::Centre(rest, {46, 46}), kind);
        chip.sprite = kit::ChipSprite(kind);
        chip.GetNode().rotation = -degrees;
        // Each chip is stored with the point it rises to. The distances alternate between 140 and
        // 112, so that neighbours do not end on one arc.
        chips.push_back({rest + Heading(degrees) * (i % 2 == 0 ? 140.F : 112.F), &chip});
    }
    return chips;
}

// Texts and pills hang under Info, while the button and the badge's holder are its siblings, so
// infoContent can be moved or hidden without them.
CurrentBadgeRewardInfo& BuildCurrentReward(Node& claim) {
    Node& root = claim.AddChild("Current");
    Node& info = root.AddChild("Info", place::Centre({kCurrentInfoX, 0}, {420, kShelfSize.y}));
    Text& sentence = kit::Label(info, "Sentence", place::Centre({0, 60}, {424, 96}), kit::type::kBody.Size(36).Bold());
    Text& caption =
        kit::Label(info, "Caption", place::Centre({0, -14}, {420, 42}), kit::type::kCaption.Tint(kit::kGold));
    const Amounts amounts = BuildAmounts(info, {kRedPillX, kPillsY}, {kGoldPillX - 10, kPillsY});
    const auto button = kit::PositiveButton(root, "Claim", place::Centre({312, -2}, {204, 104}));
    // Stays empty here: unlike the next reward, this view builds no badge of its own and only
    // offers a place for one.
    Node& holder = root.AddChild("Holder", place::Centre({kClaimBadgeX, 0}, {}));

    Node& flights = root.AddChild("Flights");
    // A canvas with its own order lifts the flying chips out of the row's order, so that parts
    // built after them, such as the next reward, do not cover them.
    flights.Add<Canvas>(kit::order::kFlights);
    return root.Add<CurrentBadgeRewardInfo>(
        {.badgeHolder = &holder,
         .achievementInfoText = &sentence,
         .yourRewardText = &caption,
         .claimButtonText = button.label,
         .redChipsText = amounts.red.amount,
         .yellowChipsText = amounts.gold.amount,
         .infoContent = &info,
         .claimButton = button.button,
         .countupIconRed = BuildRisingChips(flights, *amounts.red.chip, kit::Chip::Red, 4, 36),
         .countupIconYellow = BuildRisingChips(flights, *amounts.gold.chip, kit::Chip::Gold, 3, 46)});
}

NextBadgeRewardInfo& BuildNextReward(Node& claim) {
    Node& root = claim.AddChild("Next", place::Fill(4));
    // Clips the view to its box, 4 units inside the shelf.
    root.Add<Mask>();
    Node& info = root.AddChild("Info", place::Centre({104, 0}, {600, kShelfSize.y}));
    Text& caption = kit::Label(info, "Caption", place::Centre({0, 80}, {600, 56}),
                               kit::type::kHeading.Size(40).Tint(kit::kGold).OneLine());
    Text& goal = kit::Label(info, "Goal", place::Centre({0, 8}, {600, 84}), kit::type::kBody.Size(34));
    const Amounts amounts = BuildAmounts(info, {kRedPillX, kPillsY}, {kGoldPillX, kPillsY});
    // The group starts at 0, so this half is unseen until its group is raised. Its badge, 189 wide
    // at a size of 0.9, ends at -227.5, clear of the texts that begin at -196.
    return root.Add<NextBadgeRewardInfo>({.canvasGroup = &root.Add<CanvasGroup>(0.F),
                                          .badge = &BuildBadge(root, {kClaimBadgeX, 0}, 0.9F),
                                          .rewardInfo = &info,
                                          .achievementDescriptionText = &goal,
                                          .nextAchievementText = &caption,
                                          .redChipsText = amounts.red.amount,
                                          .yellowChipsText = amounts.gold.amount});
}

Claim& BuildClaim(Node& row) {
    Node& root = row.AddChild("ClaimView", place::Centre({kShelfX, 0}, kShelfSize));
    auto& canvas = root.Add<Canvas>();
    // With its canvas off the whole claim view is hidden, though its nodes exist and can be filled
    // beforehand.
    canvas.SetEnabled(false);
    Image& dimmer = kit::Plate(root, "Dimmer", place::Fill(), "badges/claim_plate");
    // Braced initialisers run in order, so Current is built before Next and lies beneath it; the
    // dimmer, made above, lies behind both.
    return root.Add<Claim>({.canvas = &canvas,
                            .currentBadgeReward = &BuildCurrentReward(root),
                            .nextBadgeReward = &BuildNextReward(root),
                            .dimmer = &dimmer});
}

// Locked and unlocked panels get the same box, so that one can take the place of the other without
// a shift.
Node& BuildPanel(Node& row, std::string name) {
    return row.AddChild(std::move(name), place::Centre({0, BadgeRow::kPanelLift}, kBadgeRowSize));
}

struct LockedPanel {
    Node& panel;
    Text& name;
    std::array<BadgeSlot, kTopBadgeLevel> slots;
    std::array<Image*, kTopBadgeLevel> stars;
};

LockedPanel BuildLockedPanel(Node& row) {
    Node& panel = BuildPanel(row, "Locked");
    // The references must be bound at once; the slots and stars start empty and the loop below
    // fills them.
    LockedPanel locked{panel,
                       kit::Label(panel, "Title", place::Centre({kNameX, 26}, {268, 108}),
                                  kit::type::kHeading.Size(38).Tint(kit::kGold)),
                       {},
                       {}};
    for (size_t i = 0; i < locked.slots.size(); ++i) {
        // Subtracting 2 centres exactly five: the slots stand at -194, -24, 146, 316 and 486, and
        // the stars, as wide as their step, touch one another from -530 to -346. Another
        // kTopBadgeLevel would need another middle.
        const float fromMiddle = static_cast<float>(i) - 2;
        locked.slots[i] = BuildBadgeSlot(panel, {kShelfX + fromMiddle * kSlotStep, -2}, kBadgeSize);
        locked.stars[i] = &kit::Artwork(panel, "Star", place::Centre({kNameX + fromMiddle * 46, -50}, {46, 46}),
                                        "kit/level_star", Color::Hex(0x000A05, 0.55F));
    }
    return locked;
}

// Each reward keeps the root of its pill beside the amount, so that a pill can be hidden as a
// whole.
struct Requirement {
    BadgeRequirement& requirement;
    Text& description;
    Slider* progress;
    Text& progressText;
    BadgeRow::RewardLabel red, gold;
};

Requirement BuildRequirement(Node& row) {
    Node& root = row.AddChild("Requirement", place::Around(anchor::kBottom, {0, 44}, {kBadgeRowSize.x - 20, 68}));
    kit::Plate(root, "Band", place::Fill(), "kit/rounded", kBlack.WithAlpha(0.28F));
    // The group is added first, as the argument, and covers the band with everything on it.
    auto& requirement = root.Add<BadgeRequirement>(root.Add<CanvasGroup>());
    Text& description =
        kit::Label(root, "Goal", place::At(anchor::kLeft, {22, 0}, {550, 66}), kit::type::kBody.Size(31).Left());
    const auto bar = kit::Bar(root, "Bar", place::Centre({120, 0}, {230, 44}), kit::BarColor::Green);
    Text& progress = kit::Label(bar.root, "Progress", place::Fill(), kit::type::kNumber.Size(28).Outlined(2.5F));
    // Zoomed, the pills are about 169 and 127 wide. They fit between the bar, which ends at 235,
    // and the end of the strip at 580.
    const Amounts amounts = BuildAmounts(root, {342, 0}, {506, 0}, 0.86F);
    return {requirement,
            description,
            bar.slider,
            progress,
            {&amounts.red.root, amounts.red.amount},
            {&amounts.gold.root, amounts.gold.amount}};
}

}  // namespace

BadgeRow& BuildBadgeRow(Node& parent) {
    Node& root = kit::Panel(parent, "Row", place::Centre({}, kBadgeRowSize), kit::Material::Row).GetNode();
    const LockedPanel locked = BuildLockedPanel(root);
    Node& unlocked = BuildPanel(root, "Unlocked");
    const Requirement requirement = BuildRequirement(root);
    // Built last, so that it covers the shelves of both panels.
    Claim& claim = BuildClaim(root);
    // Badges are not built here: BadgeRow gets a function that makes one on a given shelf. The
    // unlocked panel serves both as the container and as the node to show or hide. The claim
    // button is looked up in the claim view's tree, so a second Button there could make the lookup
    // ambiguous.
    return root.Add<BadgeRow>({
        .badgeTemplate = [](Node& shelf) -> Badge& { return BuildBadge(shelf, {}, kBadgeSize); },
        .container = unlocked,
        .claim = claim,
        .claimButton = claim.GetNode().GetInChildren<Button>(),
        .requirement = requirement.requirement,
        .unlockedRectTransform = unlocked,
        .lockedRectTransform = locked.panel,
        .levelImages = locked.slots,
        .starImages = RefsOf(locked.stars),
        .commonColor = kWhite,
        .badgeNameText = locked.name,
        .descriptionText = requirement.description,
        .redChipReward = requirement.red,
        .yellowChipReward = requirement.gold,
        .progressText = requirement.progressText,
        .progressSlider = requirement.progress,
    });
}

}  // namespace orvenda
