// The carousel of the six rooms.
#include "foundation/audio/on_button_click_play_sound.hpp"
#include "lobby/item_effect.hpp"
#include "lobby/scroller.hpp"
#include "localisation/binders/cash_games_binder.hpp"
#include "localisation/language_manager.hpp"
#include "localisation/translated.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/lobby/carousel_view.hpp"
#include "scenes/lobby/lobby_scene.hpp"
#include "scenes/lobby/stakes_label.hpp"

namespace orvenda {
namespace {

// With this pitch and zone the centred tile is 1.78 times its size, and its neighbours are still a little lit.
constexpr Vec2 kTileSize{340, 420};
// From centre to centre. A tile of 340 grown 1.78 times is about 605 wide, so half of it and half
// of a neighbour at plain size take 303 + 170 = 473 of the 530 units, which leaves a gap of about
// 57.
constexpr float kPitch = 530;
constexpr float kZoneRadius = 6;

// The ribbon is 8 units wider than the tile, so it juts out by 4 on either side.
constexpr Vec2 kRibbonSize{348, 72};
constexpr float kRibbonRise = 8;  ///< Above the tile's top edge.

// The fixed part of a room's tile. `name` becomes the tile's node name, and `chip` is left out
// wherever the stakes are in red chips.
struct RoomLook {
    const char* name;
    const char* art;
    FixedText title;
    Color glow;
    kit::Chip chip = kit::Chip::Red;
};

// The order matters twice: a row's index sets the tile's place on the strip and its slot in
// `item_effect`, and the structured binding in `BuildCashGames` names the tiles by the same order.
// Moving a row without the binding would give a button the wrong room.
constexpr std::array<RoomLook, scroller::kRoomCount> kRooms{{
    {"training", "lobby/room_training", LanguageManager::Games_Training, Color::Hex(0xBFF0A8)},
    {"fast", "lobby/room_fast", LanguageManager::Games_Fast, Color::Hex(0xA9B8FF)},
    {"micro", "lobby/room_micro", LanguageManager::Games_Micro, Color::Hex(0xFFC08A)},
    {"big", "lobby/room_big", LanguageManager::Games_Big, Color::Hex(0xFFE39A)},
    {"professional", "lobby/room_professional", LanguageManager::Games_Professional, Color::Hex(0xE3B0FF)},
    {"bonus", "lobby/room_bonus", LanguageManager::Games_Bonus, Color::Hex(0x8FF5DC), kit::Chip::Green},
}};

// Holds pointers, not references, so that an array of tiles can start out empty and be filled in
// the loop.
struct RoomTile {
    Item_Effect* effect;
    Button* button;
    Localization_CashGames::Tile texts;
};

struct Glows {
    Image& back;
    Node& flare;
    Image& rays;
    Image& pulse;
    ParticleSystem& sparkles;
};

// The glows and rays go on a screen with a sorting order of their own, so their place against
// other tiles does not depend on the order of the tile's children. The sparkles hang from the tile
// itself. The rays start clear, and `Item_Effect` is handed all five parts to drive.
Glows AddGlows(Node& tile) {
    Node& light = kit::Screen(tile, "Light", kit::order::kLobbyLight).root;
    Image& back = kit::Glow(light, place::Centre({}, {700, 720}));
    Node& flare = light.AddChild("Flare", place::Centre({}, {640, 640}));
    Image& rays = kit::Rays(flare, place::Fill(), kClear, 0);
    Image& pulse = kit::Glow(light, place::Centre({}, {560, 620}));
    ParticleSystem& sparkles = kit::Sparkles(tile, "Sparkles", place::Centre({}, {460, 460}), 14);
    // Without this, each tile would begin to sparkle as soon as the page is shown, centred or not.
    sparkles.setup.playsOnEnable = false;
    sparkles.setup.size = {12, 30};
    return {back, flare, rays, pulse, sparkles};
}

struct Lock {
    Node& root;
    Image& shackle;
    Image& body;
};

// Shackle and case are two pictures that fill the same box, so they fit together at rest and can
// still be moved apart. The case is added second and so covers the shackle's lower end.
Lock AddLock(Node& picture) {
    Node& root = picture.AddChild("Lock", place::Centre({0, 6}, {112, 140}));
    Image& shackle = kit::Artwork(root, "Shackle", place::Fill(), "lobby/lock_shackle");
    return {root, shackle, kit::Artwork(root, "Case", place::Fill(), "lobby/lock_case")};
}

struct Labels {
    Ribbon_Controller* ribbon;
    CanvasGroup& ribbonGroup;
    Text& name;
    Text& cost;
    Text& unlock;
    Text& score;
    Image& chip;
};

/// The name stays legible on a tile whose ribbon is rolled up, so it is not the ribbon's caption. It lies under the
/// ribbon, just where the caption shows it again, so that the rolls pass over it as they run apart and back.
Text& AddName(Node& tile, const RoomLook& room, const kit::RibbonParts& ribbon) {
    // The caption is finished first, because the name below copies its style, size and position.
    // It gets its own translation here, as only the name is passed on to `Localization_CashGames`.
    Text& caption = *ribbon.caption;
    caption.color = kWhite;
    Translated(caption, room.title);
    const Node& captionNode = caption.GetNode();
    // The ribbon's middle measured from the tile's top edge: 8 - 72 / 2 = -28, so 28 units below
    // it. Adding the caption's offset within the ribbon puts the name exactly where the caption
    // stands.
    const Vec2 ribbonMiddle{0, kRibbonRise - kRibbonSize.y / 2};
    Text& name = kit::Label(
        tile, "Name", place::Around(anchor::kTop, ribbonMiddle + captionNode.anchoredPosition, captionNode.sizeDelta),
        caption.style);
    // The name was added last and would cover the ribbon. Taking the ribbon's index pushes the
    // ribbon one place up, and so over the name.
    name.GetNode().SetSiblingIndex(ribbon.root.SiblingIndex());
    return name;
}

Labels AddLabels(Node& tile, const RoomLook& room) {
    const auto ribbon = kit::RibbonBanner(tile, "Ribbon", place::At(anchor::kTop, {0, kRibbonRise}, kRibbonSize));
    auto& ribbonGroup = ribbon.root.Add<CanvasGroup>();
    Text& name = AddName(tile, room, ribbon);

    // Shared by the cost and the unlock text, which would overlap if both were shown at once.
    const Placement costLine = place::At(anchor::kBottom, {0, 48}, {316, 66});
    const kit::Style costStyle = kit::type::kBody.Size(26).Bold();
    Text& cost = kit::Label(tile, "Cost", costLine, costStyle);
    cost.AddIcon("chip", kit::ChipSprite(room.chip, 60));
    StackLongStakes(cost, "chip  ");
    Text& unlock = kit::Label(tile, "Unlock", costLine, costStyle.Tint(kit::kGold));
    Text& score =
        kit::Label(tile, "Score", place::At(anchor::kBottom, {0, 18}, {300, 34}), kit::type::kBody.Size(26).OneLine());
    Image& chip = kit::Artwork(tile, "Chip", place::Around(anchor::kBottom, {0, -9}, {26, 26}), "");
    chip.sprite = kit::ChipSprite(room.chip);
    return {ribbon.controller, ribbonGroup, name, cost, unlock, score, chip};
}

// `x` is measured from the strip's middle. Children are added from back to front: glows, shadow,
// card, picture with its lock, then the labels and the hat. `burst` is one particle system shared
// by all the tiles, so it belongs to the caller.
RoomTile BuildTile(Node& strip, const RoomLook& room, float x, ParticleSystem& burst) {
    Node& tile = strip.AddChild(room.name, place::Centre({x, 0}, kTileSize));
    Button& button = tile.Add<Button>();
    const Glows glows = AddGlows(tile);
    kit::Shadow(tile);
    kit::Plate(tile, "Card", place::Fill(), "lobby/room_card");
    // The window starts 63 units below the top and ends at 63 + 229 = 292, which leaves 128 of the
    // tile's 420 units for the labels. The lock hangs from it, and so is centred on the picture
    // and not on the tile.
    Node& window = tile.AddChild("Window", place::At(anchor::kTop, {0, -63}, {306, 229}));
    Image& image = kit::Artwork(window, "Picture", place::Fill(), room.art);
    const Lock lock = AddLock(window);
    const Labels labels = AddLabels(tile, room);
    AddNewYearHat(tile, place::Around(anchor::kTopRight, {-4, 4}, {84, 73}), -24);
    AddCarouselContact(tile);
    tile.Add<OnButtonClickPlaySound>();

    // Comes after the visible parts, as it takes references to them. Note the pairing: `text` is
    // the cost and `text2` is the name.
    auto& effect = tile.Add<Item_Effect>({.button = button,
                                          .image = image,
                                          .text = labels.cost,
                                          .text2 = labels.name,
                                          .totalScoreText = labels.score,
                                          .textUnlock = labels.unlock,
                                          .img_chip = labels.chip,
                                          .flare_tr = glows.flare,
                                          .f_img = glows.rays,
                                          .b_img = glows.back,
                                          .f_img_2 = glows.pulse,
                                          .psys = glows.sparkles,
                                          .particle_blow = burst,
                                          .ribbon_controller = labels.ribbon,
                                          .ribbon_group = labels.ribbonGroup,
                                          .lock_trans = lock.root,
                                          .lock_up = lock.shackle,
                                          .lock_down = lock.body,
                                          .color = room.glow,
                                          .text_inactive_color = kWhite.WithAlpha(0.3F)});
    // These texts are the same ones `Item_Effect` holds: the binder is given them for their words,
    // the effect for their look.
    return {
        &effect,
        &button,
        {.txt_name = &labels.name, .txt_cost = &labels.cost, .txt_lvl = &labels.unlock, .score_end = &labels.score}};
}

// Stands at the right of the footer, opposite the Back button that `MenuElement` puts at its left.
Button* BuildFriendsButton(Node& footer) {
    const auto friends =
        kit::PrimaryButton(footer, "Friends", place::At(anchor::kRight, {-36, 4}, {320, 96}), "friends");
    Translated(*friends.label, LanguageManager::Game_Friends);
    return friends.button;
}

}  // namespace

// Builds the page in the order its references demand: the burst before the tiles that share it,
// the tiles before the scroller that takes their effects, and the binder after the two special
// labels have been taken out.
CashGamesParts BuildCashGames(LobbyScene& lobby) {
    const MenuElementParts screen = MenuElement(lobby, "CashGames");
    // The distance between the first and the last tile's centres: 530 * 5 = 2650. The strip is
    // wider than the view by this much, which is just enough for either end tile to reach the
    // centre.
    constexpr float kSpan = kPitch * (scroller::kRoomCount - 1);
    CarouselViewParts view = CarouselView(screen.body, "Rooms", kSpan);
    view.setup.distance = kZoneRadius;

    // Made before the tiles, because each of them takes a reference to it.
    ParticleSystem& burst = kit::SparkleBurst(view.strip, "particle_blow", {}, 620, 60);
    std::array<RoomTile, scroller::kRoomCount> tiles{};
    scroller::Refs carousel{.carousel = view.setup};
    for (size_t i = 0; i < tiles.size(); ++i) {
        // Spreads the tiles evenly about the strip's middle: index 0 stands at -1325, index 2 at
        // -265, index 3 at 265 and index 5 at 1325.
        tiles[i] = BuildTile(view.strip, kRooms[i], static_cast<float>(i) * kPitch - kSpan / 2, burst);
        carousel.item_effect[i] = tiles[i].effect;
    }
    // The burst was the strip's first child, so the tiles would hide it. This moves it over them.
    burst.GetNode().SetAsLastSibling();
    // Added only now, when each slot of `item_effect` has been filled.
    view.root.Add<scroller>(carousel);

    // These two are only ever locked by being closed, not by level.
    auto& [training, fast, micro, big, professional, bonus] = tiles;
    // Takes the label out of the room's texts and leaves null there, so the binder does not write
    // a required level into it. It is handed over as `txt_soon_fast` instead. `Item_Effect` still
    // has it as `textUnlock`. This has to happen before the binder below receives the texts.
    Text* fastSoon = std::exchange(fast.texts.txt_lvl, nullptr);
    // The same for this room, but its label is tied to the "soon" text right here, so the binder
    // needs no field for it.
    Translated(*std::exchange(micro.texts.txt_lvl, nullptr), LanguageManager::Games_FastSoon);

    auto& localization = screen.root.Add<Localization_CashGames>({.training = training.texts,
                                                                  .fast = fast.texts,
                                                                  .micro = micro.texts,
                                                                  .big = big.texts,
                                                                  .professional = professional.texts,
                                                                  .bonus = bonus.texts,
                                                                  .txt_soon_fast = fastSoon});
    return {.root = screen.root,
            .rooms = view.root,
            .localization = localization,
            .training = training.button,
            .fast = fast.button,
            .micro = micro.button,
            .big = big.button,
            .professional = professional.button,
            .bonus = bonus.button,
            .friends = BuildFriendsButton(screen.footer)};
}

}  // namespace orvenda
