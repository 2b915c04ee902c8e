// The choice of a room for a tournament game.
#include "localisation/binders/tournament_binders.hpp"
#include "scenes/lobby/stakes_label.hpp"
#include "scenes/tournaments/tournament_pieces.hpp"
#include "scenes/tournaments/tournament_scene.hpp"
#include "tournaments/tournament_game_pick.hpp"

namespace orvenda {
namespace {

/// The tiles are the lobby's room cards, this much larger.
constexpr float kZoom = 1.44F;
// About 490x605. Three tiles and two gaps of 32 take 1533 of the dialog's 1660, so a larger zoom
// soon outgrows the row.
constexpr Vec2 kTileSize = Vec2{340, 420} * kZoom;

// `refs` goes to TournamentGamePick and the two texts to the localisation binder. `points` stays
// null for a room that has no bonus.
struct RoomTile {
    TournamentGamePick::Tile refs;
    Text* name = nullptr;
    Text* points = nullptr;
};

// `type` names the node and also picks the picture: "micro" loads lobby/room_micro. A new type
// therefore needs art of that name.
RoomTile BuildRoom(Node& row, const std::string& type) {
    const auto tile = kit::ArtButton(row, type, kit::Sized(kTileSize.x, kTileSize.y), "");
    Node& face = tile.content;
    Image& frame = kit::Plate(face, "Frame", place::Fill(), "lobby/room_card");
    Image& picture = kit::Artwork(face, "Picture", place::At(anchor::kTop, {0, -62 * kZoom}, Vec2{308, 231} * kZoom),
                                  "lobby/room_" + type);
    Text& name =
        kit::Label(face, "Name", place::TopBand(66, 16, 24), kit::type::kHeading.Size(44).OneLine().Tint(kit::kGold));
    Text& stakes = kit::Label(face, "Stakes", place::BottomBand(116, 31, 40), kit::type::kBody.Size(40).Bold());
    StackLongStakes(stakes);
    // The picture has to stay last in `images`, because BuildHigherRoom finds it there with
    // back().
    return {{.button = tile.button, .betWinText = &stakes, .images = {&frame, &picture}}, &name};
}

/// A room that opens at a level, and adds points to the game's score.
RoomTile BuildHigherRoom(Node& row, const std::string& type) {
    RoomTile room = BuildRoom(row, type);
    // The lock and the bonus are children of the picture, not of the tile, so they are placed by
    // its middle and its lower edge.
    Node& picture = room.refs.images.back()->GetNode();
    room.refs.lock = &Padlock(picture);
    // Lifts the lock off the middle, away from the ribbon below. The ribbon is centred 16 above
    // the picture's lower edge and is 72 high, so it covers the lowest 52 and hangs 20 beneath.
    room.refs.lock->anchoredPosition.y = 16;
    room.points = kit::RibbonBanner(picture, "Bonus", place::Around(anchor::kBottom, {0, 16}, {310, 72}),
                                    {.cloth = kit::Cloth::Yellow})
                      .caption;
    return room;
}

}  // namespace

TournamentGamePick& BuildTournamentGamePick(Node& parent) {
    const auto dialog = TournamentDialog(parent, "TournamentGamePick", kGameListSize);
    Node& row = kit::Row(dialog.body, "Rooms", place::Fill(), 32);
    // Rooms are added in the order in which the row shows them. Only the first is a plain room,
    // with neither lock nor bonus.
    const RoomTile micro = BuildRoom(row, "micro");
    const RoomTile big = BuildHigherRoom(row, "big");
    const RoomTile professional = BuildHigherRoom(row, "professional");
    const auto timeLeft = TimeLeft(dialog.footer, kit::Sized(370, 104));

    // The points are numbered from the second room on: 1 is big and 2 is professional, since micro
    // has no such text.
    dialog.root.Add<Localization_Tournament_GamePick>({.txt_timeLeft = timeLeft.caption,
                                                       .txt_points_1 = big.points,
                                                       .txt_points_2 = professional.points,
                                                       .txt_micro = micro.name,
                                                       .txt_big = big.name,
                                                       .txt_professional = professional.name});
    return dialog.root.Add<TournamentGamePick>(
        {.frame = FrameOf(dialog, timeLeft), .micro = micro.refs, .big = big.refs, .professional = professional.refs});
}

}  // namespace orvenda
