/*
 * Builds the result screen of a game and wires it to the GameEnd component. A masked window inside
 * the frame holds the pages, the stars and the offers, while the banners and best-score pieces go
 * on a separate node laid over the frame. The score, chips and points pages are built twice, once
 * for a lost game and once for a won one; the rest is built once and shared. Widgets for GameEnd
 * travel up in small structs, and labels for the localisation binder gather in one EndGameTexts,
 * which has to be complete before the binder is added at the end.
 */
#include "scenes/table/game_end.hpp"

#include "localisation/binders/table_binders.hpp"
#include "localisation/language_manager.hpp"
#include "net/social_manager.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/table/dialogs.hpp"
#include "table/game_end.hpp"

namespace orvenda {
namespace {

/// The frame's anchors are shares of this, so that it has one size in every window.
constexpr Vec2 kStageSize{1920, 1080};
// Turns the open anchors into units of the stage. Anchors running from 0.25 to 0.85 across, for
// example, would give 0.6 * 1920 = 1152 units of width.
constexpr Vec2 kFrameSize = (GameEnd::kOpenAnchorMax - GameEnd::kOpenAnchorMin) * kStageSize;
// The middle of the two anchors, measured from the centre of the stage. With 0.25 and 0.85 across,
// the middle is 0.55, which lies 0.05 * 1920 = 96 units to the right.
constexpr Vec2 kFrameCentre = ((GameEnd::kOpenAnchorMax + GameEnd::kOpenAnchorMin) / 2 - anchor::kCentre) * kStageSize;
constexpr float kFrameWidth = 29;

constexpr Color kWonCloth = Color::Hex(0x1B7553);
constexpr Color kLostCloth = Color::Hex(0x3B4558);

constexpr int kFlyingChips = 8;
constexpr Vec2 kChipSize{132, 132};
constexpr Vec2 kFigureSize{400, 130};
constexpr kit::Style kFigure = kit::type::kNumber.Size(104);
constexpr float kPictureY = 74;
constexpr float kFigureY = -84;

// A page is as large as the frame and centred in its parent. It has its own canvas group and
// canvas, so GameEnd can fade or order one page apart from the others.
GameEnd::Page BuildPage(Node& parent, std::string name) {
    Node& node = parent.AddChild(std::move(name), place::Centre({}, kFrameSize));
    return {&node, &node.Add<CanvasGroup>(), &node.Add<Canvas>()};
}

// Figures share one height, just under the pictures: a 176-unit picture centred at 74 ends at -14,
// and a 130-unit figure centred at -84 begins at -19.
Text& BuildFigure(Node& parent, std::string name, float x, Color tint) {
    return kit::Label(parent, std::move(name), place::Centre({x, kFigureY}, kFigureSize), kFigure.Tint(tint));
}

// The three pages.

struct ScorePage {
    GameEnd::Page page;
    Text& us;
    Text& them;
};

// `won` decides only which side's figure is gold. The team names go to a binder on the page
// itself, and the two figures go back to the caller for GameEnd to fill.
ScorePage BuildScore(Node& parent, bool won) {
    const GameEnd::Page score = BuildPage(parent, "Score");
    Node& page = *score.rect;
    const auto team = [&page](const char* name, float x, bool isWinner) {
        Node& plate = kit::Panel(page, name, place::Centre({x, -8}, {350, 270}), kit::Material::Well).GetNode();
        const Color tint = isWinner ? kit::kGold : kit::kCream;
        Text& figure = kit::Label(plate, "Figure", place::BottomBand(180, 10, 16), kFigure.Size(152).Tint(tint));
        return std::pair{&figure, &kit::Label(plate, "Team", place::TopBand(70, 18, 16), kit::type::kHeading.Size(48))};
    };
    // The plates are 350 wide and centred at -230 and 230, so their inner edges stand at -55 and
    // 55 and leave room for the 80-unit colon.
    const auto us = team("Us", -230, won);
    const auto them = team("Them", 230, !won);
    kit::Label(page, "Colon", place::Centre({0, -30}, {80, 170}), kFigure.Size(130).Tint(kit::kBrass), ":");
    page.Add<Localization_EndRound>({.txt_us = us.second, .txt_them = them.second});
    return {score, *us.first, *them.first};
}

/// Three chips in a fan. Gives the front one.
Node& BuildChipFan(Node& page, float x, kit::Chip chip) {
    for (const float side : {-1.F, 1.F}) {
        // For a fan at x = 230 the rear chips stand at 156 and 304, 12 units lower than the front
        // one. The left one turns by 20 degrees and the right one by -20, so they lean apart.
        const Placement at = place::Centre({x + side * 74, kPictureY - 12}, kChipSize * 0.84F);
        Image& behind = kit::ChipIcon(page, "Chip", at, chip);
        behind.color = Color::Hex(0xC8C8C8);
        behind.GetNode().rotation = -side * 20;
    }
    return kit::ChipIcon(page, "Chip", place::Centre({x, kPictureY}, kChipSize * 1.1F), chip).GetNode();
}

// The two start nodes are the front chips of the fans; the layout passes them to GameEnd as the
// start positions of the red and green chips.
struct ChipsPage {
    GameEnd::Page page;
    Node& redStart;
    Node& greenStart;
    Text& red;
    Text& green;
};

ChipsPage BuildChips(Node& parent, Color tint) {
    constexpr float kColumnX = 230;
    const GameEnd::Page chips = BuildPage(parent, "Chips");
    Node& page = *chips.rect;
    Node& redStart = BuildChipFan(page, -kColumnX, kit::Chip::Red);
    Node& greenStart = BuildChipFan(page, kColumnX, kit::Chip::Green);
    Text& red = BuildFigure(page, "Red", -kColumnX, tint);
    return {chips, redStart, greenStart, red, BuildFigure(page, "Green", kColumnX, tint)};
}

struct PointsPage {
    GameEnd::Page page;
    Node& tournament;
    Text& points;
    Node& experience;
    Text& experiencePoints;
};

PointsPage BuildPoints(Node& parent, Color tint) {
    constexpr Placement kPicture = place::Centre({0, kPictureY}, {176, 176});
    const GameEnd::Page points = BuildPage(parent, "Points");
    Node& page = *points.rect;

    // The two halves stand at equal distances from the middle, kLoneExpShift to the left and to
    // the right. Both are built around empty nodes of zero size, so a picture and its figure move
    // as one.
    Node& tournament = page.AddChild("Tournament", place::Centre({-GameEnd::kLoneExpShift, 0}, {}));
    kit::Artwork(tournament, "Sign", kPicture, "kit/cup_gold");
    Text& tournamentPoints = BuildFigure(tournament, "Figure", 0, tint);

    // The slot holds the place on the right, and Experience sits inside it. Moving Experience by
    // -kLoneExpShift within the slot therefore brings it to the middle of the page without
    // touching the slot.
    Node& slot = page.AddChild("Slot", place::Centre({GameEnd::kLoneExpShift, 0}, {}));
    Node& experience = slot.AddChild("Experience");
    kit::Artwork(experience, "Sign", kPicture, "results/experience");
    return {points, tournament, tournamentPoints, experience, BuildFigure(experience, "Figure", 0, tint)};
}

// The verdict is kept out of the layout because it goes to the binder's texts, not to GameEnd.
struct LayoutParts {
    GameEnd::Layout layout;
    Text& verdict;
};

/// The pages go into the frame's `window`, and the verdict over the `frame`.
LayoutParts BuildLayout(Node& window, Node& frame, bool won) {
    // A won game's pages stand lower, under the stars.
    Node& pages = window.AddChild(won ? "Won" : "Lost", place::Centre({0, won ? -98 : -26}, {}));
    const Color tint = won ? kit::kGold : kit::kCream;
    const ScorePage score = BuildScore(pages, won);
    const ChipsPage chips = BuildChips(pages, tint);
    const PointsPage points = BuildPoints(pages, tint);

    // The banner hangs on the frame, outside the masked window, so the mask can't cut off the part
    // that stands above the frame's top edge.
    const auto flag =
        kit::RibbonBanner(frame, won ? "WonFlag" : "LostFlag", place::Around(anchor::kTop, {0, -4}, {800, 144}),
                          {won ? kit::Cloth::Red : kit::Cloth::Brown});
    // The panel sprite is only recorded here. Both layouts share one panel image, which has to
    // receive the sprite of the layout in use.
    return {{.flagCanvas = flag.root.Add<Canvas>(),
             .flagController = flag.controller,
             .panelSprite = Art(won ? "results/panel_won" : "results/panel_lost"),
             .score = score.page,
             .scoreText1 = score.us,
             .scoreText2 = score.them,
             .chips = chips.page,
             .redChipsText = chips.red,
             .greenChipsText = chips.green,
             .redChipsStartPosRect = chips.redStart,
             .greenChipsStartPosRect = chips.greenStart,
             .points = points.page,
             .tourPointsGameobject = points.tournament,
             .pointsText = points.points,
             .expPointsRect = points.experience,
             .expText = points.experiencePoints},
            *flag.caption};
}

// What a won game adds.

GameEnd::Stars BuildStars(Node& window) {
    // The row is an empty node, so the stars' offsets count from its centre. The curve starts at
    // 0, overshoots to 1.2 at 0.6 and settles at 1.
    Node& row = window.AddChild("Stars", place::Centre({0, 140}, {}));
    CanvasGroup& group = row.Add<CanvasGroup>();
    return {.starsRects = RefsOf<Node, 3>([&](size_t i) -> Node& {
                // Indices 0, 1 and 2 become sides -1, 0 and 1. The middle star is larger and
                // upright at x = 0; the outer two stand at -180 and 180, 20 units lower, turned by
                // 14 and -14 degrees.
                const float side = static_cast<float>(i) - 1;
                const float size = side == 0 ? 224 : 180;
                const Placement at = place::Centre({side * 180, side == 0 ? 4 : -16}, {size, size});
                Node& star = kit::Artwork(row, "Star", at, "results/star").GetNode();
                star.rotation = -side * 14;
                return star;
            }),
            .starsCanvasGroup = group,
            .starsCurve = {{0, 0}, {0.6F, 1.2F, ease::InQuad}, {1, 1, ease::OutSine}}};
}

/// A pennant on a rod beside the frame for a new best, and a plaque on its lower edge for the standing one.
GameEnd::BestScore BuildBestScore(Node& frame, EndGameTexts& texts) {
    constexpr Vec2 kPennantSize{280, GameEnd::kBestScoreHeight};
    // The hook is 280 wide and its right edge lies 320 units beyond the frame's, which leaves a
    // gap of 40 between frame and pennant.
    Node& hook =
        frame.AddChild("NewBest", place::At(anchor::kTopRight, {kPennantSize.x + 40, -96}, {kPennantSize.x, 0}));
    // The roll starts with no height and masks its contents, so the full-size pennant inside stays
    // unseen until the roll is made taller. That is why the roll, not the pennant, is returned as
    // bestScoreRect.
    Node& roll = hook.AddChild("Roll", place::TopBand(0));
    roll.Add<Mask>();
    Node& pennant = kit::Plate(roll, "Pennant", place::TopBand(kPennantSize.y), "results/pennant").GetNode();
    texts.txt_newBest = &kit::Label(pennant, "Title", place::TopBand(88, 42, 44), kit::type::kHeading.Size(36));
    Text& score = kit::Label(pennant, "Figure", place::TopBand(110, 124, 40), kFigure.Size(92).Tint(kit::kGold));

    // The button hangs from the hook, not the roll, so the mask doesn't clip it. It sits 20 units
    // below the pennant's full height and has its own canvas group to fade by.
    const auto share =
        kit::TextButton(hook, "Share", kit::Tone::Blue,
                        place::At(anchor::kTop, {0, -kPennantSize.y - 20}, {kPennantSize.x, 96}), "share");
    // The binder gives the label a size of its own, about three times what the button has room for.
    constexpr float kLabelScale = 0.36F;
    Node& label = share.label->GetNode();
    // Enlarging the label by 1 / 0.36 and scaling it by 0.36 leaves its footprint as it was: a
    // width of 180 becomes 500 and is drawn as 180 again, with smaller letters. Both steps must
    // use the same factor.
    label.Place(place::Centre(label.LocalPosition(), label.Size() / kLabelScale));
    label.SetScale(kLabelScale);
    texts.txt_share = share.label;
    // The figure is read at the moment of the click, so the shared text carries the score then on
    // display. The handler holds the label by reference and needs it to be alive.
    share.button->onClick.Connect(
        score, [&score] { SocialManager::ShareOnFacebook(LanguageManager::End_NewBest() + " " + score.GetText()); });

    Node& plaque =
        kit::Panel(frame, "BestEver", place::Around(anchor::kBottom, {0, 10}, {260, 84}), kit::Material::Walnut)
            .GetNode();
    kit::Icon(plaque, "Icon", place::At(anchor::kLeft, {36, 0}, {52, 52}), "trophy", kit::kGold);
    Text& bestEver = kit::Label(plaque, "Figure", place::Fill({92, 6, 28, 6}), kit::type::kNumber.Size(50));

    return {.bestScoreRect = &roll,
            .bestScoreText = &score,
            .bestEverCanvasGroup = &plaque.Add<CanvasGroup>(),
            .bestEverScoreText = &bestEver,
            .shareCanvasGroup = &share.root.Add<CanvasGroup>()};
}

// Chips and points fly on separate screens with canvases of their own, at the same order. The
// chips start as eight red and eight green, stacked in the centre at 132 * 0.75 = 99 units.
GameEnd::Flights BuildFlights(Node& root) {
    const auto chips = kit::Screen(root, "FlyingChips", kit::order::kFlights);
    const auto points = kit::Screen(root, "FlyingPoints", kit::order::kFlights);
    GameEnd::Flights refs{.cacheChipsCanvas = chips.canvas,
                          .cachePointsCanvas = points.canvas,
                          .expCloneText = &BuildFigure(points.root, "Figure", 0, kit::kGold)};
    const Placement flyingChip = place::Centre({}, kChipSize * 0.75F);
    for (int i = 0; i < kFlyingChips; ++i) {
        refs.redChipsImages.push_back(&kit::ChipIcon(chips.root, "Red", flyingChip, kit::Chip::Red));
        refs.greenChipsImages.push_back(&kit::ChipIcon(chips.root, "Green", flyingChip, kit::Chip::Green));
    }
    return refs;
}

// The offers.

struct OfferParts {
    // The split follows the two receivers: `refs` goes to GameEnd, while the answer labels go to
    // the binder's texts.
    GameEnd::Offer refs;
    Text* yes;
    Text* no;
};

/// A dial and two answers, under the room for a question.
OfferParts BuildOffer(Node& window, std::string name) {
    const GameEnd::Page page = BuildPage(window, std::move(name));
    Node& dial = kit::Artwork(*page.rect, "Dial", place::Centre({0, -4}, {196, 196}), "results/dial").GetNode();
    Image& ring = kit::Artwork(dial, "Ring", place::Fill(), "kit/dial_ring");
    ring.fill = Image::Fill::Clockwise;
    Text& seconds = kit::Label(dial, "Seconds", kit::Share(0.56F), kit::type::kNumber.Size(76));
    const auto yes = kit::PositiveButton(*page.rect, "Yes", place::Centre({-190, -190}, {340, 108}));
    const auto no = kit::QuietButton(*page.rect, "No", place::Centre({190, -190}, {340, 108}));
    // The inner braces fill GameEnd::Offer by position, so their order has to match its fields:
    // page, yes, no, seconds, ring.
    return {{page, yes.button, no.button, &seconds, &ring}, yes.label, no.label};
}

struct Offers {
    GameEnd::Offer replay;
    GameEnd::Offer newGame;
    Node& partnerLeftLine;
};

// Both offers have the same dial and buttons; only the lines above differ. Each label is written
// into `texts`, so this has to run before the binder is added.
Offers BuildOffers(Node& window, EndGameTexts& texts) {
    const kit::Style question = kit::type::kTitle.Size(54).OneLine();
    const OfferParts replay = BuildOffer(window, "Replay");
    texts.txt_replay_text = &kit::Label(*replay.refs.page.rect, "Question", place::TopBand(100, 82, 70), question);
    texts.txt_replay_yes = replay.yes;
    texts.txt_replay_no = replay.no;

    const OfferParts newGame = BuildOffer(window, "NewGame");
    Node& page = *newGame.refs.page.rect;
    texts.txt_newgame_text1 = &kit::Label(page, "Reason", place::TopBand(56, 62, 90), kit::type::kBody.OneLine());
    texts.txt_newgame_text2 = &kit::Label(page, "Question", place::TopBand(84, 116, 70), question);
    texts.txt_newgame_yes = newGame.yes;
    texts.txt_newgame_no = newGame.no;
    // The reason line is also returned by itself, so GameEnd can reach it apart from the rest of
    // the offer.
    return {.replay = replay.refs, .newGame = newGame.refs, .partnerLeftLine = texts.txt_newgame_text1->GetNode()};
}

}  // namespace

void BuildGameEnd(Node& parent) {
    const auto screen = kit::Screen(parent, "GameEnd", kit::order::kGameEnd);
    kit::Dimmer(screen.root);
    Node& stage = screen.root.AddChild("Stage", place::Centre({}, kStageSize));

    // The background starts at the open anchors, the same ones that kFrameSize and kFrameCentre
    // come from. The trimmings below therefore cover the same rectangle, yet as a sibling they
    // don't follow when the background's anchors change.
    Node& background = stage.AddChild("Background", {GameEnd::kOpenAnchorMin, GameEnd::kOpenAnchorMax});
    kit::Shadow(background);
    // The inset is 29 - 4 = 25, so the window reaches four units under the frame and no gap shows
    // between them.
    Node& window = background.AddChild("Window", place::Fill(kFrameWidth - 4));
    window.Add<Mask>();
    Image& cloth = kit::Plate(window, "Cloth", place::Fill(), "results/cloth");
    Image& panel = kit::Plate(window, "Panel", place::Fill(), "results/panel_won");
    kit::Plate(background, "Frame", place::Fill(), "results/frame");
    Node& frame = stage.AddChild("Trimmings", place::Centre(kFrameCentre, kFrameSize));

    const GameEnd::Body body{.screenGroup = screen.group,
                             .backgroundRect = &background,
                             .backgroundImage = &cloth,
                             .winColor = kWonCloth,
                             .loseColor = kLostCloth,
                             .panelRect = &panel.GetNode(),
                             .panelImage = &panel};
    const GameEnd::Stars stars = BuildStars(window);
    const GameEnd::Flights flights = BuildFlights(screen.root);
    // This notice is a child of `parent`, not of the screen, so hiding the result screen doesn't
    // hide it.
    FastGameEnd& fastGameEnd = BuildFastGameEnd(parent);
    EndGameTexts texts;
    const LayoutParts lost = BuildLayout(window, frame, false);
    const LayoutParts won = BuildLayout(window, frame, true);
    texts.txt_flag_lost = &lost.verdict;
    texts.txt_flag_won = &won.verdict;
    const GameEnd::BestScore best = BuildBestScore(frame, texts);
    const Offers offers = BuildOffers(window, texts);
    // The order in `layouts` matters: the lost layout is at index 0 and the won one at index 1.
    GameEnd::Refs refs{.body = body,
                       .layouts = {lost.layout, won.layout},
                       .stars = stars,
                       .flights = flights,
                       .best = best,
                       .replay = offers.replay,
                       .newGame = offers.newGame,
                       .partnerLeftLine = offers.partnerLeftLine,
                       .fastGameEnd = fastGameEnd};

    screen.root.SetActive(false);
    // The binder takes `texts` as it stands, so the verdicts, the best-score labels and the offer
    // labels must have been filled in by now.
    screen.root.Add<Localization_EndGame>(texts);
    screen.root.Add<GameEnd>(std::move(refs));
}

}  // namespace orvenda
