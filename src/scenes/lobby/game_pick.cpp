// The lobby's first screen: cash games or a tournament.
#include "localisation/binders/lobby_binders.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/lobby/lobby_scene.hpp"
#include "store/wheel_parts.hpp"

namespace orvenda {
namespace {

// With centres at -392 and 392 the two pictures stand 784 - 650 = 134 units apart. The frames
// reach 26 units beyond each picture, which leaves 82 between them.
constexpr Vec2 kPictureSize{650, 500};

struct Tile {
    Button* button;
    Text* title;
};

/// `side` is -1 for the left tile and 1 for the right.
Tile BuildTile(Node& parent, std::string name, float side, std::string_view art) {
    const auto banner = kit::BannerButton(parent, std::move(name), place::Centre({side * 392, 0}, kPictureSize), art);
    kit::Plate(banner.content, "Frame", place::Fill(-26), "lobby/picture_frame");
    const auto ribbon =
        kit::RibbonBanner(banner.content, "Ribbon", place::Around(anchor::kBottom, {0, -26}, {550, 120}));
    // Puts the hat on the outer top corner: side -1 gives an anchor x of 0.5 - 0.5 = 0 and a turn
    // of 24 degrees, side 1 gives 1 and -24. The rise of 26 matches the frame's overhang.
    AddNewYearHat(banner.content, place::Around({0.5F + side / 2, 1}, {side * 4, 26}, {190, 165}), side * -24);
    return {banner.button, ribbon.caption};
}

Button* BuildWheelButton(Node& parent) {
    const auto wheel = kit::BannerButton(parent, "WheelButton", place::At(anchor::kBottomRight, {-36, 30}, {164, 164}),
                                         "lobby/pick_wheel");
    wheel.root.Add<WheelButton>({.wheelRect = &wheel.face->GetNode()});
    // Starts hidden. The button still goes to the caller, so whoever shows it must activate its
    // node.
    wheel.root.SetActive(false);
    return wheel.button;
}

}  // namespace

// The wheel button hangs from the page's root and not from `Tiles`, so its corner is the page's
// and ignores the room kept for the upper bar.
GamePickParts BuildGamePick(LobbyScene& lobby) {
    Node& root = lobby.menuPage.AddChild("GamePick");
    Node& tiles = root.AddChild("Tiles", place::Fill({0, kUpperBarHeight, 0, 60}));
    const Tile cashGames = BuildTile(tiles, "ToCashGames", -1, "lobby/pick_cash");
    const Tile tournament = BuildTile(tiles, "ToTournament", 1, "lobby/pick_tournaments");
    root.Add<Localization_GamePick>({.txt_cashgames = cashGames.title, .txt_tournament = tournament.title});

    return {.root = root,
            .toCashGames = cashGames.button,
            .toTournament = tournament.button,
            .wheel = BuildWheelButton(root)};
}

}  // namespace orvenda
