// The lobby's menu element for tournaments: their carousel, or the notice that they are still locked.
#include "foundation/audio/on_button_click_play_sound.hpp"
#include "localisation/binders/tournament_binders.hpp"
#include "localisation/language_manager.hpp"
#include "localisation/translated.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/lobby/carousel_view.hpp"
#include "scenes/lobby/lobby_scene.hpp"
#include "scenes/tournaments/tournament_pieces.hpp"
#include "scenes/tournaments/tournament_scene.hpp"
#include "tournaments/item_effect_tour.hpp"
#include "tournaments/scroller_tour.hpp"
#include "tournaments/tournament_manager.hpp"

namespace orvenda {
namespace {

// The size before the zoom. At 1.3 a card covers 442x546.
constexpr Vec2 kCardSize{340, 420};
/// Brings the cards to the size and the pitch of the rooms' tiles.
constexpr float kCarouselZoom = 1.3F;
constexpr float kZoneRadius = 6;
/// The strip reaches half this beyond its outer cards, so that either can rest in the centre of a view this wide.
constexpr float kViewWidth = 800;

// Gathers what AddCardLabels makes, so that BuildCard can pass it on to the card's effect. Apart
// from the ribbon's controller these are references, and so have to be bound when the struct is
// made.
struct CardLabels {
    Ribbon_Controller* ribbon;
    CanvasGroup& ribbonGroup;
    Text& name;
    Image& clock;
    Text& timer;
};

CardLabels AddCardLabels(Node& face) {
    // The name stays legible on a card whose ribbon is rolled up, so it is not the ribbon's caption.
    const auto ribbon = kit::RibbonBanner(face, "Ribbon", place::At(anchor::kTop, {0, 2}, {300, 64}));
    // The group sits on the ribbon's root and so covers the ribbon alone. The name and the timer
    // are outside it and stay as they are when the ribbon fades.
    CanvasGroup& ribbonGroup = ribbon.root.Add<CanvasGroup>();
    Text& name =
        kit::Label(face, "Name", place::At(anchor::kTop, {0, -3}, {280, 44}), kit::type::kHeading.Size(32).OneLine());

    Node& plate = face.AddChild("Plate", place::At(anchor::kBottom, {0, 40}, {308, 76}));
    // Measured from the plate's middle, the clock spans -130 to -98 and the timer -82 to 134. That
    // leaves 16 between them and keeps the pair nearly centred on a plate that reaches 154 to each
    // side.
    Image& clock = kit::Icon(plate, "Clock", place::Centre({-114, 0}, {32, 32}), "clock");
    Text& timer = kit::Label(plate, "Timer", place::Centre({26, 0}, {216, 64}), kit::type::kNumber.Size(42));
    return {ribbon.controller, ribbonGroup, name, clock, timer};
}

// Not called here: BuildCarousel hands the function itself to Scroller_Tour as the way to make a
// card, so its signature has to fit that field. What is seen hangs under Face, while the button,
// the carousel contact and the click sound belong to the card's own node.
Item_Effect_Tour& BuildCard(Node& strip) {
    Node& card = strip.AddChild("Card", place::Centre({}, kCardSize));
    Node& face = card.AddChild("Face");
    Button& button = card.Add<Button>();
    // A negative inset makes the halo reach 50 beyond the face on each side, 440x520 in all. As
    // the first child it lies behind everything else on the card.
    Image& halo = kit::Plate(face, "Halo", place::Fill(-50), "tournaments/card_halo");
    Image& picture = kit::Artwork(face, "Picture", place::At(anchor::kTop, {0, -62}, {308, 231}), "");
    std::vector<Sprite> pictures;
    // Names count from 1 and the vector from 0, so pictures[0] is tournament_1 and pictures[3] is
    // tournament_4.
    for (const char* name : {"1", "2", "3", "4"})
        pictures.push_back(Art(std::string{"tournaments/tournament_"} + name));
    kit::Plate(face, "Frame", place::Fill(), "tournaments/card_frame");
    // Anchored to the card's top right corner but held by the middle of its own top edge, as if
    // hung there. That point is 340 - 56 = 284 across and 64 down, so the medal spans 257 to 311
    // and turns or scales about its upper end.
    const Placement hanging{anchor::kTopRight, anchor::kTopRight, anchor::kTop, {-56, -64}, {54, 63}};
    Node& medal = kit::Artwork(face, "Medal", hanging, "tournaments/medal").GetNode();
    const CardLabels labels = AddCardLabels(face);
    AddCarouselContact(card);
    card.Add<OnButtonClickPlaySound>();
    return card.Add<Item_Effect_Tour>({.button = button,
                                       .face = face,
                                       .image = picture,
                                       .pictures = std::move(pictures),
                                       .back_img = halo,
                                       .text_name = labels.name,
                                       .text_timer = labels.timer,
                                       .timer_icon = labels.clock,
                                       .ribbon_controller = labels.ribbon,
                                       .ribbon_group = labels.ribbonGroup,
                                       .lock_trans = medal,
                                       .normalSizeDelta = 0.85F,
                                       .maxSizeDelta = 0.06F,
                                       .text_inactive_color = kit::kCream.WithAlpha(0.4F)});
}

Node& BuildCarousel(Node& body) {
    Node& root = body.AddChild("Carousel");
    CarouselViewParts view = CarouselView(root, "Tournaments", 0);
    view.root.Place(place::Centre({}, {kViewWidth, 100}));
    // The zoom acts on the whole view, the strip and the touch area included, so sizes set beneath
    // it are in unscaled units. The view's width of 800 shows as 1040.
    view.root.SetScale(kCarouselZoom);
    view.strip.Place(place::Centre({}, {}));
    // Divided by the zoom because the area is a child of the scaled view: about 1938x625 here,
    // which the scale brings back to 2520x812.
    Node& touchArea = view.root.AddChild("TouchArea", place::Centre({}, Vec2{2520, 812} / kCarouselZoom));
    touchArea.Add<Hit_Zone>();
    // Children added later lie on top, so without this the area would cover the strip and take the
    // presses meant for the cards.
    touchArea.SetAsFirstSibling();
    // Has to be set before the setup is handed to the scroller below.
    view.setup.distance = kZoneRadius;
    view.root.Add<Scroller_Tour>({.carousel = view.setup, .card = BuildCard});
    return root;
}

// Builds the notice hidden and leaves the carousel active. The caller receives both nodes and
// chooses between them.
Node& BuildUnlockNotice(Node& body) {
    Node& panel = kit::RaisedPanel(body, "TournamentUnlock", place::Centre({0, -24}, {1240, 620}));
    Text& title = kit::TitlePlate(panel, place::Around(anchor::kTop, {0, -14}, {720, 104}));

    Image& picture = PodiumPicture(panel, place::At(anchor::kLeft, {76, -16}, {532, 412}));
    // Darkens the picture alone. Its frame is a sibling with its own colour, and the padlock is
    // added as a child so that it sits in the picture's middle.
    picture.color = Color{0.55F, 0.55F, 0.55F};
    Padlock(picture.GetNode());

    Node& words = panel.AddChild("Words", place::At(anchor::kRight, {-70, -16}, {520, 412}));
    kit::Glow(words, place::Centre({0, -16}, {400, 400}), kit::kGold.WithAlpha(0.3F));
    Text& unlocks = kit::Label(words, "Unlocks", place::TopBand(60), kit::type::kHeading.Size(48));
    // Starts 56 below the top while the line above is 60 high, so the two read as one block that
    // ends at 116. The star's box starts at 117 and ends at 307, and the ribbon takes 324 to 408
    // of the 412, so there is no room to enlarge one without moving the others.
    Text& level = kit::Label(words, "Level", place::TopBand(60, 56), kit::type::kHeading.Size(48));
    Text& number = kit::LevelStar(words, "Star", place::Centre({0, -6}, {190, 190}));
    const auto soon =
        kit::RibbonBanner(words, "Soon", place::At(anchor::kBottom, {0, 4}, {400, 84}), {.cloth = kit::Cloth::Yellow});
    // The level is passed as a function, so it is read when the binder asks for it and not while
    // the notice is being built.
    panel.Add<Localization_Tournament_Unlock>({.txt_tournament = &title,
                                               .txt_unlocks = &unlocks,
                                               .txt_level = &level,
                                               .txt_levelNumber = &number,
                                               .txt_comingSoon = soon.caption,
                                               .minLevel = [] { return TournamentManager::minLevel; }});
    panel.SetActive(false);
    return panel;
}

}  // namespace

TournamentPageParts BuildTournamentPage(LobbyScene& lobby) {
    const MenuElementParts screen = MenuElement(lobby, "Tournament");
    const auto history =
        kit::PrimaryButton(screen.footer, "History", place::At(anchor::kRight, {-36, 4}, {320, 96}), "history");
    // This label has no binder of its own and is tied to its translation directly.
    Translated(*history.label, LanguageManager::Tournament_History_History);

    // Built before the notice, which therefore is the later child of the body and lies above the
    // carousel.
    Node& carousel = BuildCarousel(screen.body);
    return {
        .root = screen.root, .carousel = carousel, .unlock = BuildUnlockNotice(screen.body), .history = history.button};
}

}  // namespace orvenda
