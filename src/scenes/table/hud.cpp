/*
 * Builds the panels around the table: the scores, the last trick, the settings and the friends'
 * controls. Most of them sit in a holder made by Sliding, so GameMenuManager can move a panel away
 * and bring it back to (0, 0) without knowing its corner. Each public builder returns the nodes
 * and widgets that the manager works with, and adds binders for the captions that need
 * translating. Widgets outside the manager's own structs are returned beside them.
 */
#include "scenes/table/hud.hpp"

#include "localisation/binders/table_binders.hpp"
#include "scenes/friends/friends_dialog.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/table/pictures.hpp"

namespace orvenda {
namespace {

constexpr Vec2 kScoresSize{440, 164};
constexpr Vec2 kLastTrickSize{404, 164};
constexpr Vec2 kRoundScoreSize{300, 84};
constexpr Vec2 kShownCardSize{84, 120};
// A card is 84 wide, so a step of 93 leaves 9 units between neighbours.
constexpr float kShownCardStep = 93;
/// The panels on the top edge hang from above the window.
constexpr Insets kHanging{0, -40, 0, 6};

/// A node at rest on `corner` of a holder, which stands `offset` from that corner of the HUD.
Node& Sliding(Node& hud, const std::string& name, Vec2 corner, Vec2 offset, Vec2 size) {
    return hud.AddChild(name + "Holder", place::At(corner, offset, size)).AddChild(name, place::At(corner, {}, size));
}

struct TeamScore {
    Text* team;
    Text* score;
    // Stays null for a round's score, which has no target to show.
    Text* target = nullptr;
};

TeamScore BuildGameScore(Node& panel, std::string name, float x, Color tint) {
    Node& well = kit::Panel(panel, std::move(name), place::Centre({x, 6}, {196, 128}), kit::Material::Well).GetNode();
    Text& team = kit::Label(well, "Team", place::TopBand(40, 6, 8), kit::type::kButton.Size(30).Tint(tint));
    // The score is aligned right and ends at x = 120; the target is aligned left and starts at 196
    // - 6 - 68 = 122. The two therefore read as one group however many digits they have.
    return {&team,
            &kit::Label(well, "Score", place::At(anchor::kBottomLeft, {8, 6}, {112, 80}),
                        kit::type::kNumber.Size(66).Right(), "0"),
            &kit::Label(well, "Target", place::At(anchor::kBottomRight, {-6, 14}, {68, 40}),
                        kit::type::kCaption.Left().OneLine())};
}

TeamScore BuildRoundScore(Node& panel, Color tint) {
    // The right inset of -50 carries the pill past the panel's edge, so its rounded end lies
    // outside the HUD and the plate seems to grow out of the side.
    kit::Panel(panel, "Plate", place::Fill({0, 4, -50, 4}), kit::Material::Pill);
    kit::Icon(panel, "Icon", place::At(anchor::kLeft, {24, 0}, {44, 44}), "cards", kit::kBrass);
    return {&kit::Label(panel, "Team", place::At(anchor::kLeft, {80, 0}, {96, 50}),
                        kit::type::kButton.Size(32).Left().Tint(tint)),
            &kit::Label(panel, "Score", place::At(anchor::kRight, {-24, 0}, {100, 64}),
                        kit::type::kNumber.Size(50).Right(), "0")};
}

GameMenuManager::LastTrick::Group BuildShownCards(Node& window, std::string name, float y) {
    Node& rect = window.AddChild(std::move(name), place::Centre({0, y}, {}));
    std::array<Image*, kSeatCount> cards{};
    std::array<Image*, kSeatCount> marks{};
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // Centres the row on the node. With four seats the cards would stand at -139.5, -46.5,
        // 46.5 and 139.5.
        const float x = kShownCardStep * (static_cast<float>(seat) - (kSeatCount - 1) / 2.0F);
        Node& place = rect.AddChild("Place" + std::to_string(seat), place::Centre({x, 0}, kShownCardSize));
        // The mark is 7 units larger than the card on each side and is added before it, so only a
        // rim shows around the card. It starts disabled, leaving no winner marked.
        Image& mark = kit::Plate(place, "Winner", place::Fill(-7), "kit/rounded", Color::Hex(0xFFC83D));
        mark.sliceScale = 0.5F;
        mark.SetEnabled(false);
        marks[seat] = &mark;
        cards[seat] = &kit::Plate(place, "Card", place::Fill(), "cards/back");
    }
    return {.rect = rect, .showCardImages = RefsOf(cards), .showCardBackgroundImages = RefsOf(marks)};
}

// Only the label is returned, for the caller's binder. The switch needs no further wiring here,
// since it is built with the audio type it controls.
Text& BuildAudioRow(Node& panel, std::string name, float y, AudioSwitch::AudioType type) {
    Node& row = kit::Panel(panel, std::move(name), place::TopBand(190, y, 36), kit::Material::Well).GetNode();
    kit::MuteButton(row, "Switch", place::At(anchor::kBottom, {0, 14}, {96, 96}), type);
    return kit::Label(row, "Label", place::TopBand(60, 16, 20), kit::type::kHeading);
}

}  // namespace

ScoresParts BuildScores(Node& hud) {
    Node& game = Sliding(hud, "GameScore", anchor::kTopLeft, {16, 0}, kScoresSize);
    kit::Panel(game, "Plate", place::Fill(kHanging), kit::Material::Walnut);
    const TeamScore us = BuildGameScore(game, "Us", -103, kit::kGain);
    const TeamScore them = BuildGameScore(game, "Them", 103, kit::kLoss);
    game.Add<Localization_GameMenu>({.txt_us = us.team, .txt_them = them.team});

    Node& round = hud.AddChild("RoundScore");
    // The two rows are 84 high and stand at 104 and 20, so ours rests directly on theirs. The
    // 4-unit insets of the plates leave 8 units between the pills.
    Node& own = Sliding(round, "Us", anchor::kBottomRight, {0, 104}, kRoundScoreSize);
    Node& other = Sliding(round, "Them", anchor::kBottomRight, {0, 20}, kRoundScoreSize);
    const TeamScore ownRound = BuildRoundScore(own, kit::kGain);
    const TeamScore otherRound = BuildRoundScore(other, kit::kLoss);
    round.Add<Localization_GameMenu>({.txt_us = ownRound.team, .txt_them = otherRound.team});

    // Our round score is the bottom player's panel and theirs the right player's. The round's
    // texts are returned outside `refs`, for the caller to pass on.
    return {{.globalScoresRect = &game,
             .globalScoreTexts = {us.score, them.score},
             .globalMaxScoreTexts = {us.target, them.target},
             .rightPlayerScoreRect = &other,
             .bottomPlayerScoreRect = &own},
            ownRound.score,
            otherRound.score};
}

GameMenuManager::LastTrick BuildLastTrick(Node& hud) {
    Node& panel = Sliding(hud, "LastTrick", anchor::kTopRight, {-118, 0}, kLastTrickSize);
    kit::Panel(panel, "Plate", place::Fill(kHanging), kit::Material::Walnut);
    // The window clips the two groups of cards. GroupB waits 164 units above GroupA, outside the
    // window's height of 150, so one group can slide in as the other slides out.
    Node& window = panel.AddChild("Window", place::Fill({6, 0, 6, 14}));
    window.Add<Mask>();
    return {.lastCardsRect = &panel,
            .groups = {BuildShownCards(window, "GroupA", 0), BuildShownCards(window, "GroupB", kLastTrickSize.y)},
            .cardSprites = CardFaces(),
            .cardBackSprite = Art("cards/back")};
}

GameMenuManager::SettingsPanel BuildTableSettings(Node& hud, Node& screen) {
    Node& slider = Sliding(hud, "SettingsSlider", anchor::kTopRight, {}, {124, 124});
    const auto button = kit::RoundButton(slider, "TableSettingsButton", kit::kRoundButtonSize, "gear");
    Node& maskRoom = button.content.AddChild("MaskRoom", place::Centre({}, {72, 72}));
    // Puts the dark disc ahead of the button's other content, so that it lies behind the gear.
    maskRoom.SetAsFirstSibling();
    Image& mask = kit::Plate(maskRoom, "Mask", {}, "kit/disc", kBlack.WithAlpha(0.55F));

    // Anchored along the right edge with its pivot on the left, the panel begins exactly where the
    // screen ends. Moving it by -kSettingsWidth brings it fully into view; the zero in sizeDelta
    // keeps it as tall as the screen.
    Node& panel = screen.AddChild("TableSettings", {.anchorMin = anchor::kBottomRight,
                                                    .anchorMax = anchor::kTopRight,
                                                    .pivot = anchor::kLeft,
                                                    .sizeDelta = {GameMenuManager::kSettingsWidth, 0}});
    panel.Add<Canvas>(kit::order::kTablePanels);
    // The plate runs 40 units past the top, right and bottom, which hides those edges. As a
    // raycast target it also catches presses on the panel's empty parts.
    kit::Panel(panel, "Plate", place::Fill({0, -40, -40, -40}), kit::Material::Walnut).raycastTarget = true;
    kit::Artwork(panel, "Emblem", place::TopBand(180, 44), "kit/logo_emblem");
    kit::Divider(panel, place::TopBand(28, 244, 36));
    Text& sound = BuildAudioRow(panel, "Sound", 304, AudioSwitch::AudioType::Sound);
    // The sound row covers 304 to 494 from the top, so starting at 520 leaves a gap of 26.
    Text& music = BuildAudioRow(panel, "Music", 520, AudioSwitch::AudioType::Music);
    const auto leave = kit::DangerButton(panel, "Leave", place::BottomBand(104, 110, 36), "exit");
    panel.Add<Localization_GameSettings>({.txt_leave = leave.label, .txt_sound = &sound, .txt_music = &music});

    return {.settingsButtonRect = &slider,
            .settingsButton = button.button,
            .settingsDarkMaskRect = &mask.GetNode(),
            .settingsRect = &panel,
            .leaveLobbyButton = leave.button};
}

FriendsTableParts BuildFriendsTable(Node& hud, Node& screen) {
    Node& box = Sliding(hud, "TablePassword", anchor::kTopLeft, {16, -18}, {290, 92});
    const auto copy = kit::QuietButton(box, "Copy", place::Fill(), "copy");
    // The tooltip's right edge is 360 units beyond the box, so its left edge is 360 - 334 = 26
    // away, which leaves room for the tail. As a child of the box it moves and hides with it.
    Node& tip =
        kit::Panel(box, "Tooltip", place::At(anchor::kRight, {360, 3}, {334, 84}), kit::Material::Tooltip).GetNode();
    kit::Plate(tip, "Tail", place::Around(anchor::kLeft, {-7, 0}, {44, 26}), "kit/tooltip_tail").GetNode().rotation =
        -90;
    Text& tipText = kit::Label(tip, "Text", place::Fill({16, 6, 16, 6}), kit::type::kButton.Size(30).Inked());

    Text& caption = kit::Label(hud, "SelectPartner", place::Centre({0, -440}, {1240, 110}), kit::type::kTitle.Size(50));
    hud.Add<Localization_GameMenu>({.selectPartnersText = &caption});

    // The tooltip is hidden in its own right, so showing the box doesn't show the tooltip too.
    for (Node* hidden : {&box, &tip, &caption.GetNode()}) hidden->SetActive(false);
    // The copy button's label doubles as the password's text, so the caller gets both the label
    // and the button.
    return {{.passwordRect = &box,
             .passwordToolTip = &tip,
             .passwordToolTipText = &tipText,
             .selectPartnerText = &caption.GetNode(),
             .friendsPopup = BuildFriendsPopup(screen)},
            copy.label,
            copy.button};
}

}  // namespace orvenda
