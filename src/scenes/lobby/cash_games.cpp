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
constexpr float kPitch = 530;
constexpr float kZoneRadius = 6;

struct RoomLook {
    const char* name;
    const char* art;
    Color glow;
    kit::Chip chip = kit::Chip::Red;
};

constexpr std::array<RoomLook, scroller::kRoomCount> kRooms{{
    {"training", "lobby/room_training", Color::Hex(0xBFF0A8)},
    {"fast", "lobby/room_fast", Color::Hex(0xA9B8FF)},
    {"micro", "lobby/room_micro", Color::Hex(0xFFC08A)},
    {"big", "lobby/room_big", Color::Hex(0xFFE39A)},
    {"professional", "lobby/room_professional", Color::Hex(0xE3B0FF)},
    {"bonus", "lobby/room_bonus", Color::Hex(0x8FF5DC), kit::Chip::Green},
}};

struct RoomTile {
    Item_Effect* effect;
    Button* button;
    Localization_CashGames::Tile texts;
};

void AddGlows(Node& tile, Item_Effect::Refs& refs) {
    Node& light = kit::Screen(tile, "Light", kit::order::kLobbyLight).root;
    refs.b_img = &kit::Glow(light, place::Centre({}, {700, 720}));
    refs.flare_tr = &light.AddChild("Flare", place::Centre({}, {640, 640}));
    refs.f_img = &kit::Rays(*refs.flare_tr, place::Fill(), kClear, 0);
    refs.f_img_2 = &kit::Glow(light, place::Centre({}, {560, 620}));
    refs.psys = &kit::Sparkles(tile, "Sparkles", place::Centre({}, {460, 460}), 14);
    refs.psys->setup.playsOnEnable = false;
    refs.psys->setup.size = {12, 30};
}

void AddLock(Node& picture, Item_Effect::Refs& refs) {
    refs.lock_trans = &picture.AddChild("Lock", place::Centre({0, 6}, {112, 140}));
    refs.lock_up = &kit::Artwork(*refs.lock_trans, "Shackle", place::Fill(), "lobby/lock_shackle");
    refs.lock_down = &kit::Artwork(*refs.lock_trans, "Case", place::Fill(), "lobby/lock_case");
}

void AddLabels(Node& tile, const RoomLook& room, Item_Effect::Refs& refs) {
    // The name stays legible on a tile whose ribbon is rolled up, so it is not the ribbon's caption.
    const auto ribbon = kit::RibbonBanner(tile, "Ribbon", place::At(anchor::kTop, {0, 8}, {348, 72}));
    refs.ribbon_controller = ribbon.controller;
    refs.ribbon_group = &ribbon.root.Add<CanvasGroup>();
    refs.text2 =
        &kit::Label(tile, "Name", place::At(anchor::kTop, {0, -4}, {312, 44}), kit::type::kHeading.Size(32).OneLine());

    const Placement costLine = place::At(anchor::kBottom, {0, 48}, {316, 66});
    const kit::Style costStyle = kit::type::kBody.Size(26).Bold();
    refs.text = &kit::Label(tile, "Cost", costLine, costStyle);
    refs.text->AddIcon("chip", kit::ChipSprite(room.chip, 60));
    StackLongStakes(*refs.text, "chip  ");
    refs.textUnlock = &kit::Label(tile, "Unlock", costLine, costStyle.Tint(kit::kGold));
    refs.totalScoreText =
        &kit::Label(tile, "Score", place::At(anchor::kBottom, {0, 18}, {300, 34}), kit::type::kBody.Size(26).OneLine());
    refs.img_chip = &kit::Artwork(tile, "Chip", place::Around(anchor::kBottom, {0, -9}, {26, 26}), "");
    refs.img_chip->sprite = kit::ChipSprite(room.chip);
}

RoomTile BuildTile(Node& strip, const RoomLook& room, float x, ParticleSystem& burst) {
    Node& tile = strip.AddChild(room.name, place::Centre({x, 0}, kTileSize));
    Item_Effect::Refs refs{.button = &tile.Add<Button>(),
                           .particle_blow = &burst,
                           .color = room.glow,
                           .text_inactive_color = kWhite.WithAlpha(0.3F)};
    AddGlows(tile, refs);
    kit::Shadow(tile);
    kit::Plate(tile, "Card", place::Fill(), "lobby/room_card");
    Node& window = tile.AddChild("Window", place::At(anchor::kTop, {0, -63}, {306, 229}));
    refs.image = &kit::Artwork(window, "Picture", place::Fill(), room.art);
    AddLock(window, refs);
    AddLabels(tile, room, refs);
    AddNewYearHat(tile, place::Around(anchor::kTopRight, {-4, 4}, {84, 73}), -24);
    AddCarouselContact(tile);
    tile.Add<OnButtonClickPlaySound>();

    return {
        &tile.Add<Item_Effect>(refs),
        refs.button,
        {.txt_name = refs.text2, .txt_cost = refs.text, .txt_lvl = refs.textUnlock, .score_end = refs.totalScoreText}};
}

Button* BuildFriendsButton(Node& footer) {
    const auto friends =
        kit::PrimaryButton(footer, "Friends", place::At(anchor::kRight, {-36, 4}, {320, 96}), "friends");
    Translated(*friends.label, LanguageManager::Game_Friends);
    return friends.button;
}

}  // namespace

CashGamesParts BuildCashGames(LobbyScene& lobby) {
    const MenuElementParts screen = MenuElement(lobby, "CashGames");
    constexpr float kSpan = kPitch * (scroller::kRoomCount - 1);
    CarouselViewParts view = CarouselView(screen.body, "Rooms", kSpan);
    view.setup.distance = kZoneRadius;

    ParticleSystem& burst = kit::SparkleBurst(view.strip, "particle_blow", {}, 620, 60);
    std::array<RoomTile, scroller::kRoomCount> tiles{};
    scroller::Refs carousel{.carousel = view.setup};
    for (size_t i = 0; i < tiles.size(); ++i) {
        tiles[i] = BuildTile(view.strip, kRooms[i], static_cast<float>(i) * kPitch - kSpan / 2, burst);
        carousel.item_effect[i] = tiles[i].effect;
    }
    burst.GetNode().SetAsLastSibling();
    view.root.Add<scroller>(carousel);

    // These two are only ever locked by being closed, not by level.
    auto& [training, fast, micro, big, professional, bonus] = tiles;
    Text* fastSoon = std::exchange(fast.texts.txt_lvl, nullptr);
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
