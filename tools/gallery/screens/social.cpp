/*
 * Shows what players see of each other: profiles, gifts, phrases and emojis, once as a VIP and
 * once as a newcomer. Both tours shoot a profile in the lobby, enter the micro room and play until
 * the turn is the player's, then work the chat controls. The turn time, set before the sign-in,
 * decides whether that turn outlasts the pictures or runs out among them.
 */
#include "gallery/gallery.hpp"
#include "harness/lobby_steps.hpp"
#include "harness/table_steps.hpp"
#include "table/game_manager.hpp"
#include "table/user.hpp"

namespace orvenda::gallery {
namespace {

void TapAndShoot(Visit& visit, std::string_view control, std::string_view name) {
    visit.player.TapWhenReady(control);
    visit.run.Wait(1);
    visit.Shoot(name);
}

// Reaches a sheet through the player's own avatar menu and closes it by its backdrop, so that the
// next call finds the avatar uncovered. "Emojis" with "EmojiSheet" taps AvatarMenu/Emojis, then
// EmojiSheet/Backdrop.
void ShootSheet(Visit& visit, const std::string& button, const std::string& sheet, std::string_view name) {
    visit.player.TapWhenReady("BottomSeat/Avatar");
    visit.run.Wait(0.6);
    TapAndShoot(visit, "AvatarMenu/" + button, name);
    visit.player.Tap(sheet + "/Backdrop");
}

void ShootSeats(Visit& visit) {
    GameManager& table = *GameManager::instance;
    // Index 0 is the player, followed by right, top and left. The loops below index this array up
    // to kSeatCount, which therefore must not exceed four.
    const std::array seats{GameManager::playerId, table.RightUser().id, table.TopUser().id, table.LeftUser().id};
    // The player sends to all the seats, his own included; the gift numbers come out as 1, 3, 5
    // and 7.
    for (int i = 0; i < kSeatCount; ++i) table.GiftSent(seats[0], seats[i], 2 * i + 1);
    visit.run.Wait(2.5);
    for (int i = 0; i < kSeatCount; ++i) table.ChatDialogue(seats[i], i + 2);
    table.Emoji(seats[0], 3);
    table.Emoji(seats[1], 8);
    visit.run.Wait(1);
    visit.Shoot("social-seats");
}

void AmongPeople(Visit& visit) {
    visit.server.MakeMe(standin::Profile::Regular).vipEnd = visit.server.Now() + std::chrono::days{23};
    // Long enough for the sheets, panels and profiles below to be shot within one turn.
    visit.server.config.turnTime = std::chrono::minutes{5};
    harness::SignIn(visit);
    TapAndShoot(visit, "UpperBar/Player", "social-profile-vip");
    visit.player.Tap("PlayerPanel/Close");
    visit.run.Wait(0.3);

    harness::EnterRoom(visit, "micro");
    harness::PlayUntil(visit, [](const standin::TableView& view) { return view.isMyTurn; });
    visit.run.Wait(1);
    ShootSeats(visit);
    ShootSheet(visit, "Emojis", "EmojiSheet", "social-emoji-sheet");
    ShootSheet(visit, "Phrases", "PhraseSheet", "social-phrase-sheet");
    ShootSheet(visit, "Gifts", "GiftSheet", "social-gift-sheet");
    TapAndShoot(visit, "EmojiTab", "social-emoji-panel");
    TapAndShoot(visit, "PhraseTab", "social-phrase-panel");
    visit.player.Tap("ChatPanel/Backdrop");
    TapAndShoot(visit, "RightSeat/Avatar", "social-profile-other");
    TapAndShoot(visit, "PlayerPanel/Report", "social-profile-reported");
}

// Calls no MakeMe, so it signs in with the account the server starts out with.
void Newcomer(Visit& visit) {
    visit.server.config.turnTime = std::chrono::seconds{20};
    harness::SignIn(visit);
    TapAndShoot(visit, "UpperBar/Player", "social-profile-new");
    visit.player.Tap("PlayerPanel/Close");
    visit.run.Wait(0.3);

    // Without VIP an emoji brings its notice, which leaves the bidding to the player and goes with the turn.
    harness::EnterRoom(visit, "micro");
    harness::PlayUntil(visit, [](const standin::TableView& view) { return view.isMyTurn; });
    visit.run.Wait(1);
    visit.player.TapWhenReady("EmojiTab");
    visit.run.Wait(0.6);
    TapAndShoot(visit, "ChatPanel/Emoji2", "social-vip-required-in-turn");
    // The waits above have used at least 2.6 seconds of the turn, so twenty more carry it past its
    // limit of twenty.
    visit.run.Wait(20);
    visit.Shoot("social-vip-required-turn-over");
}

const Tour amongPeople{"social-table", AmongPeople};
const Tour newcomer{"social-newcomer", Newcomer};

}  // namespace
}  // namespace orvenda::gallery
