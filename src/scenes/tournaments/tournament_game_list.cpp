// A joined tournament's screen, and the history, which is laid out like one of its tabs.
#include "localisation/binders/tournament_binders.hpp"
#include "scenes/tournaments/tournament_pieces.hpp"
#include "scenes/tournaments/tournament_scene.hpp"

namespace orvenda {
namespace {

// Width of the time-left well and of the three figures under it. The column that holds them takes
// the same width, and the tabs start 44 beyond it, at 370 + 44 = 414 from the body's left edge.
constexpr float kSideWidth = 370;
constexpr Vec2 kTabSize{350, 88};
constexpr float kTabInset = 28;
constexpr float kTabGap = 10;

// Both texts go to TournamentGameList, the caption as well as the value, unlike the tabs' labels,
// which go to the localisation binder.
struct Figure {
    Text* caption;
    Text* value;
};

Figure BuildFigure(Node& column, std::string name, std::string_view art) {
    Node& card = kit::Panel(column, std::move(name), kit::Sized(kSideWidth, 200), kit::Material::Walnut).GetNode();
    // Centred 78 from the left and 92 wide, the picture ends at 78 + 46 = 124, which leaves 10
    // before the value's left inset of 134.
    kit::Artwork(card, "Picture", place::Around(anchor::kLeft, {78, -26}, {92, 100}), art);
    return {&kit::Label(card, "Caption", place::TopBand(50, 20, 24), kit::type::kHeading.Size(36).OneLine()),
            &kit::Label(card, "Value", place::Fill({134, 78, 24, 26}), kit::type::kNumber.Size(64).Tint(kit::kGold))};
}

Placement TabPlace(int index) {
    // Each step is a tab's width and a gap, 350 + 10 = 360, so indices 0, 1 and 2 start at x 28,
    // 388 and 748, and the third ends at 1098. The history uses index 0 for its only tab.
    return place::At(anchor::kTopLeft, {kTabInset + static_cast<float>(index) * (kTabSize.x + kTabGap), 0}, kTabSize);
}

/// The panel on whose top edge the tabs stand.
Node& TabPanel(Node& parent) {
    // The panel starts 86 below the parent's top while a tab is 88 high, so the two overlap by 2
    // and no seam shows between them.
    Node& panel = kit::Panel(parent, "Pages", place::Fill({0, kTabSize.y - 2, 0, 0}), kit::Material::Felt).GetNode();
    kit::Plate(panel, "Shade", place::Fill(4), "kit/rounded", kit::kDeepFelt.WithAlpha(0.55F));
    return panel;
}

}  // namespace

TournamentGameList& BuildTournamentGameList(Node& parent) {
    const auto dialog = TournamentDialog(parent, "TournamentGameList", kGameListSize, false);
    const auto about = kit::RoundButton(dialog.panel, "About", place::Around(anchor::kTopLeft, {22, -22}, {96, 96}),
                                        "info", kit::Tone::Primary);

    // The height is the exact sum of what the column holds: the well of 120, three figures of 200
    // and three gaps of 22 make 120 + 600 + 66 = 786. A change to any of these sizes, or another
    // figure, has to change it too.
    Node& side = kit::Column(dialog.body, "Standing", place::At(anchor::kLeft, {}, {kSideWidth, 786}), 22);
    const auto timeLeft = TimeLeft(side, kit::Sized(kSideWidth, 120));
    const Figure score = BuildFigure(side, "Score", "kit/level_star");
    const Figure position = BuildFigure(side, "Position", "kit/cup_gold");
    const Figure reward = BuildFigure(side, "Reward", "kit/chip_red");

    Node& tabs = dialog.body.AddChild("Tabs", place::Fill({kSideWidth + 44, 0, 0, 0}));
    // All three tabs join this one group. Only the first is built switched on, which has to agree
    // with the one page left active below.
    auto& group = tabs.Add<ToggleGroup>();
    const auto statusTab = kit::Tab(tabs, "StatusTab", TabPlace(0), group, true);
    const auto positionTab = kit::Tab(tabs, "PositionTab", TabPlace(1), group);
    const auto rewardTab = kit::Tab(tabs, "RewardTab", TabPlace(2), group);
    Node& pages = TabPanel(tabs);
    Node& slots = pages.AddChild("Slots");
    Node& leaderboard = pages.AddChild("Leaderboard");
    Node& rewards = pages.AddChild("Rewards");
    BuildGameSlots(slots);
    BuildLeaderboard(leaderboard);
    BuildRewardTable(rewards);
    // The slots stay shown as the page of the tab that starts switched on; the other two pages are
    // filled first and then hidden.
    leaderboard.SetActive(false);
    rewards.SetActive(false);

    // Takes only the captions that are left over: the title travels in the frame and the figures'
    // captions go straight to the screen below.
    dialog.root.Add<Localization_Tournament_GameList>({.txt_timeLeft = timeLeft.caption,
                                                       .txt_tab_status = statusTab.label,
                                                       .txt_tab_position = positionTab.label,
                                                       .txt_tab_reward = rewardTab.label});
    // The toggles and the pages are listed in the same order, so index 1 is the position tab in
    // one and the leaderboard in the other. A new tab has to take the same place in both.
    return dialog.root.Add<TournamentGameList>({.frame = FrameOf(dialog, timeLeft),
                                                .scoreText = score.value,
                                                .positionText = position.value,
                                                .rewardText = reward.value,
                                                .scoreTextLocalization = score.caption,
                                                .positionTextLocalization = position.caption,
                                                .rewardTextLocalization = reward.caption,
                                                .tabToggles = {statusTab.toggle, positionTab.toggle, rewardTab.toggle},
                                                .tabGameobjects = {&slots, &leaderboard, &rewards},
                                                .aboutButton = about.button});
}

TournamentHistory& BuildTournamentHistory(Node& parent) {
    const auto dialog = TournamentDialog(parent, "TournamentHistory", {1400, 900}, false);
    // A plain plate in the look of a switched-on tab, with no toggle or group, as there is nothing
    // to switch to. It stands where the game list's first tab would, so TabPanel meets its lower
    // edge in the same way.
    Node& tab = kit::Plate(dialog.body, "Tab", TabPlace(0), "kit/tab_on").GetNode();
    Text& tabLabel = kit::Label(tab, "Label", place::Fill({18, 10, 18, 4}), kit::type::kButton.Size(36).Inked());
    // Shares the strip with the tab: as high as a tab, and as far from the right edge as the tab
    // is from the left.
    Text& played = kit::Label(dialog.body, "Played", place::At(anchor::kTopRight, {-kTabInset, 0}, {700, kTabSize.y}),
                              kit::type::kBody.Right().Tint(kit::kGold));
    BuildHistoryList(TabPanel(dialog.body));

    // This screen has no count-down and so no frame. Its title is handed to the binder, and its
    // close button goes to the screen on its own.
    dialog.root.Add<Localization_Tournament_History>({.txt_title = dialog.title, .txt_hisstoryTab = &tabLabel});
    return dialog.root.Add<TournamentHistory>({.playedToursText = &played, .closeButton = dialog.close});
}

}  // namespace orvenda
