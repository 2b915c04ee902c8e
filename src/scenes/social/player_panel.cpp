/*
 * Builds the player's profile: a full-screen shade with a tap area, and over them a panel at the
 * left edge with an identity card, two statistics and a shelf of badges. Each part has a function
 * that creates its nodes and returns those that the components need. BuildPlayerPanel gathers them
 * into one UserInfoPanel on the screen's root, gives the captions to Localization_UserInfo, and
 * connects the badge strip last. No player's data is filled in here.
 */
#include "scenes/social/player_panel.hpp"

#include <utility>

#include "engine/animation.hpp"
#include "localisation/binders/table_binders.hpp"
#include "scenes/badges/badge_strip.hpp"
#include "scenes/kit/kit.hpp"
#include "table/social/user_info_panel.hpp"

namespace orvenda {
namespace {

constexpr float kPanelWidth = 800;
// The parts add up with gaps of 16. Downwards, the card takes 0 to 380, the statistics 396 to 780,
// and the shelf the last 228, from 796 to 1024. Across, two statistics of 362 and one gap make
// 740. A change to one of these sizes has to be carried into the others.
constexpr Vec2 kContentSize{740, 1024};
constexpr Vec2 kStatSize{362, 384};
constexpr float kFactsWidth = 400;

/// A look without its experience bar, which stands with the facts.
struct Portrait {
    Node& root;
    Image* picture;
    Text& level;
    Color color;

    // The portrait is built before the facts column, so its bar doesn't exist yet at that point.
    // This joins the two once both are there.
    UserInfoPanel::Look With(Slider* experience) const {
        return {.avatarGameobject = root,
                .avatarImage = picture,
                .levelText = level,
                .experienceSlider = experience,
                .color = color};
    }
};

// Called twice for the same card, so the simple and the VIP portrait lie on the same spot, centred
// at (160, 10). Both nodes are left as they were built: which of them shows is not decided here.
Portrait BuildPortrait(Node& card, bool isVip) {
    const float size = isVip ? 216 : 240;
    const auto avatar =
        kit::Avatar(card, isVip ? "Vip" : "Simple", place::Around(anchor::kLeft, {160, 10}, {size, size}));
    avatar.vipFrame->GetNode().SetActive(isVip);
    // The plate is added last and would cover the picture, so it is moved to the front of the
    // child list, where it is drawn first and lies behind.
    kit::Plate(avatar.root, "Vacancy", kit::Share(0.94F), "kit/disc", kit::kDeepFelt).GetNode().SetAsFirstSibling();
    return {avatar.root, avatar.picture, kit::LevelStar(avatar.root, "Star", place::Centre({0, -120}, {104, 104})),
            isVip ? kit::kGold : kit::kCream};
}

struct CardParts {
    UserInfoPanel::Look simple, vip;
    Text& name;
    Node& userId;
    Text& userIdLabel;
    Text& userIdNumber;
    Text& vipDays;
    kit::ButtonParts edit, report;
};

/// Who it is. Lines that do not apply leave no gap.
CardParts BuildCard(Node& content) {
    Node& card = kit::Panel(content, "Card", place::TopBand(380)).GetNode();
    kit::Glow(card, place::Around(anchor::kLeft, {160, 10}, {330, 330}), kit::kGold.WithAlpha(0.35F));
    const Portrait simple = BuildPortrait(card, false);
    const Portrait vip = BuildPortrait(card, true);

    // The column has no room for all seven lines at once: their heights come to 396, and six gaps
    // of 12 make 468, against a height of 350. With one experience bar and one button it needs 268
    // and four gaps, or 316, which fits. Lines that don't apply therefore have to be inactive.
    Node& facts = kit::Column(card, "Facts", place::At(anchor::kRight, {-26, 0}, {kFactsWidth, 350}), 12);
    Text& name = kit::Label(facts, "Name", kit::Sized(kFactsWidth, 66), kit::type::kTitle.Size(54).OneLine());
    Node& userId = kit::Row(facts, "UserId", kit::Sized(kFactsWidth, 36), 10);
    // Both labels are given a width of 0 because FitWidth takes the width from the text, so the
    // number follows closely after "ID:".
    constexpr kit::Style kId = kit::type::kBody.Size(30).FitWidth();
    Text& userIdLabel = kit::Label(userId, "Label", kit::Sized(0, 36), kId, "ID:");
    Text& userIdNumber = kit::Label(userId, "Number", kit::Sized(0, 36), kId.Bold());
    // Each look gets a bar of its own. Both stand in the column, so the one for the look that
    // isn't used has to be hidden too, or it takes up a line.
    Slider* simpleExperience = kit::Bar(facts, "Experience", kit::Sized(380, 36), kit::BarColor::Green).slider;
    Slider* vipExperience = kit::Bar(facts, "VipExperience", kit::Sized(380, 36)).slider;
    Text& vipDays = kit::Label(facts, "VipDays", kit::Sized(kFactsWidth, 38), kit::type::kBody.Size(30).Markup());

    const auto edit = kit::QuietButton(facts, "EditName", kit::Sized(390, 92), "edit");
    // QuietButton takes no text style, so the size is changed on the finished label.
    edit.label->style.size = 29;
    const auto report = kit::DangerButton(facts, "Report", kit::Sized(330, 92), "report");
    return {simple.With(simpleExperience),
            vip.With(vipExperience),
            name,
            userId,
            userIdLabel,
            userIdNumber,
            vipDays,
            edit,
            report};
}

struct StatParts {
    Text& label;
    Text& number;
};

/// Three aces fan out, and the number comes up under them; the animation plays the fan.
std::pair<StatParts, Animation&> BuildGamesPlayed(Node& content) {
    constexpr float kFanTime = 0.45F;
    constexpr float kFanStep = 19;
    Node& well =
        kit::Panel(content, "GamesPlayed", place::At(anchor::kTopLeft, {0, -396}, kStatSize), kit::Material::Well)
            .GetNode();
    // The clip takes its name from UserInfoPanel, which is also given the Animation, so both sides
    // refer to it by the same constant.
    Clip clip{UserInfoPanel::kCardsClip, {}};
    // The angle runs 19, 0, -19 over the three cards. Each hand is a point without size, and its
    // card sits 136 above it, so turning the hand swings the card along an arc instead of spinning
    // it on the spot. All hands share that point, and the spades, added last, lie on top.
    for (float angle = kFanStep; const char* art : {"cards/clubs_ace", "cards/hearts_ace", "cards/spades_ace"}) {
        Node& hand = well.AddChild("Hand", place::Centre({0, -46}, {}));
        kit::Plate(hand, "Card", place::Centre({0, 136}, {112, 160}), art);
        clip.tracks.push_back(track::Rotation(hand, {{0, 0}, {kFanTime, angle, ease::OutBack}}));
        angle -= kFanStep;
    }
    Text& total = kit::Label(well, "Total", place::BottomBand(86, 94, 20), kit::type::kNumber.Size(76));
    Text& label = kit::Label(well, "Label", place::BottomBand(48, 52, 12),
                             kit::type::kHeading.Size(36).Tint(kit::kGold).OneLine());
    // The number stays invisible until 0.15, then fades in and is complete at 0.45, just as the
    // fan stops.
    clip.tracks.push_back(track::Alpha(total, {{0, 0}, {0.15F, 0}, {kFanTime, 1}}));
    Animation& cards = well.Add<Animation>();
    cards.AddClip(std::move(clip));
    return {{label, total}, cards};
}

struct WinRateParts {
    StatParts stat;
    Text& note;
    Image& ring;
    Node& crown;
};

WinRateParts BuildWinRate(Node& content) {
    Node& well = kit::Panel(content, "WinRate", place::At(anchor::kTopRight, {0, -396}, kStatSize), kit::Material::Well)
                     .GetNode();
    Node& dial = kit::Plate(well, "Dial", place::Centre({0, 46}, {256, 256}), "social/rate_dial").GetNode();
    // The ring fills the whole dial, so the two pictures stay aligned. Clockwise fill lets a part
    // of the ring be drawn, and UserInfoPanel gets the image as `winRateImage`.
    Image& ring = kit::Plate(dial, "Ring", place::Fill(), "social/rate_ring");
    ring.fill = Image::Fill::Clockwise;
    Node& crown = kit::Plate(dial, "Crown", place::Centre({0, 42}, {60, 60}), "table/holder_crown").GetNode();
    Text& percent = kit::Label(dial, "Percent", place::Centre({0, -20}, {150, 70}), kit::type::kNumber.Size(60));
    Text& label = kit::Label(well, "Label", place::BottomBand(48, 52, 12),
                             kit::type::kHeading.Size(36).Tint(kit::kGold).OneLine());
    // The note takes 18 to 52 from the bottom, and the label above begins at 52. The label of the
    // games played uses the same band, so the two captions line up.
    Text& note = kit::Label(well, "Note", place::BottomBand(34, 18, 12), kit::type::kCaption.Size(26));
    return {{label, percent}, note, ring, crown};
}

}  // namespace

void BuildPlayerPanel(Node& parent) {
    Node& root = kit::Screen(parent, "PlayerPanel", kit::order::kLobbyMenus).root;
    // Both ends of the fade have the same colour and differ only in alpha, so the shade changes in
    // strength and not in hue. It starts at the hidden end.
    const Color shown = kit::kShade;
    const Color hidden = kit::kShade.WithAlpha(0);
    Image& backdrop = kit::Wash(root, "Shade", hidden);
    // Created before the panel, so that the panel lies over it and only taps beside the panel
    // reach it.
    Button& backdropButton = kit::TapArea(root.AddChild("Backdrop"));

    // Anchored to both left corners with a height of 0 to add, the panel is as tall as the screen
    // and 800 wide.
    Node& panel = root.AddChild("Panel", {anchor::kBottomLeft, anchor::kTopLeft, anchor::kLeft, {}, {kPanelWidth, 0}});
    kit::WaitsForArt(panel, {"badges", "cards", "social", "table"});
    kit::Shadow(panel);
    // The plate runs 40 past the panel on the left, top and bottom, which puts those borders
    // outside the screen. It takes raycasts so that a tap between the buttons stops here and
    // doesn't fall through to the backdrop.
    kit::Panel(panel, "Plate", place::Fill({-40, -40, 0, -40}), kit::Material::Walnut).raycastTarget = true;
    Node& content = panel.AddChild("Content", place::Centre({-4, 0}, kContentSize));
    // These fill the room that a tall window has to spare.
    for (const int side : {-1, 1}) kit::Divider(content, place::Centre({0, side * 610}, {520, 36}));

    const CardParts card = BuildCard(content);
    const auto [played, cardsAnimation] = BuildGamesPlayed(content);
    const WinRateParts winRate = BuildWinRate(content);
    Node& shelf = kit::Panel(content, "Shelf", place::BottomBand(228), kit::Material::Well).GetNode();
    const BadgeStripParts badges = BuildBadgeStrip(shelf, kit::Sized(720, 208));
    // The content's right edge is at -4 + 370 = 366 from the panel's middle. Another 34 puts the
    // button's centre at 400, exactly on the panel's own edge.
    Button* close = kit::RoundButton(content, "Close", place::Around(anchor::kTopRight, {34, -34}, {96, 96}), "close",
                                     kit::Tone::Danger)
                        .button;

    panel.Add<Localization_UserInfo>({.txt_playedGames = &played.label,
                                      .txt_winrate = &winRate.stat.label,
                                      .txt_editName = card.edit.label,
                                      .winRateDescription = &winRate.note});
    auto& info = root.Add<UserInfoPanel>({.panelRect = panel,
                                          .backdropImage = backdrop,
                                          .backdropButton = backdropButton,
                                          .menuFadeColor = shown,
                                          .menuFadeColor2 = hidden,
                                          .closeButton = close,
                                          .simple = card.simple,
                                          .vip = card.vip,
                                          .nameText = card.name,
                                          .userIdGameobject = card.userId,
                                          .userIdLabelText = card.userIdLabel,
                                          .userIdText = card.userIdNumber,
                                          .vipDaysText = card.vipDays,
                                          .editNameButton = card.edit.button,
                                          .reportButton = card.report.button,
                                          .reportButtonText = card.report.label,
                                          .gamesPlayedText = played.number,
                                          .cardsAnimation = cardsAnimation,
                                          .winRateText = winRate.stat.number,
                                          .winRateImage = winRate.ring,
                                          .crownRect = winRate.crown,
                                          .badgeScroller = badges.scroller});
    // The handler is a method of `info`, so this has to wait until that component exists.
    badges.strip->onItemClick.Connect(info, &UserInfoPanel::OnBadgesButton);
}

}  // namespace orvenda
