/*
 * Keeps the stake, level and lock of three rooms and shows them on their tiles. The static setters
 * only store values, which `OnEnable` turns into texts and locks, so a value set while the screen
 * is open shows the next time it is enabled. A tap on an open room goes to
 * `TournamentManager::PlayGame`.
 */
#include "tournaments/tournament_game_pick.hpp"

#include <algorithm>

#include "engine/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/account.hpp"
#include "localisation/language_manager.hpp"
#include "tournaments/tournament_manager.hpp"
#include "widgets/rattle.hpp"

namespace orvenda {
namespace {

constexpr Color kLockedColor{0.7F, 0.7F, 0.7F, 1};

}  // namespace

TournamentGamePick::TournamentGamePick(const Refs& refs)
    : TournamentScreen{refs.frame},
      _rooms{{{"micro", refs.micro}, {"big", refs.big}, {"professional", refs.professional}}} {}

void TournamentGamePick::OnCreate() {
    TournamentScreen::OnCreate();
    instance = this;
    // The handler refers to the room itself, which stays put in the fixed array, so a tap sees the
    // lock as it is then.
    for (const Room& room : _rooms) room.tile.button->onClick.Connect(*this, [&room] { Game(room); });
}

TournamentGamePick::Room* TournamentGamePick::RoomOf(std::string_view type) {
    auto* const found = std::ranges::find(_rooms, type, &Room::type);
    return found == _rooms.end() ? nullptr : found;
}

void TournamentGamePick::SetBetWin(std::string_view type, int bet, int win) {
    if (Room* room = instance->RoomOf(type)) {
        room->bet = bet;
        room->win = win;
    }
}

void TournamentGamePick::SetMinimumLevel(std::string_view type, int level) {
    if (Room* room = instance->RoomOf(type)) room->level = level;
}

void TournamentGamePick::OnEnable() {
    for (Room& room : _rooms) {
        // A room of level 5 is locked for a player at 4 and open at 5. Without a lock node
        // `isLocked` stays false, whatever the level, and the tile shows the stake.
        if (room.tile.lock) Lock(room, Account::level < room.level);
        room.tile.betWinText->SetText(room.isLocked ? LanguageManager::Games_UnlockLevel(room.level)
                                                    : LanguageManager::Games_Cost(room.bet, room.win));
    }
}

void TournamentGamePick::Lock(Room& room, bool value) {
    room.isLocked = value;
    room.tile.lock->SetActive(value);
    for (Image* image : room.tile.images) image->color = value ? kLockedColor : kWhite;
}

void TournamentGamePick::Game(const Room& room) {
    if (room.isLocked) {
        // The node exists here, since `isLocked` is only set for rooms that have one.
        Rattle(*room.tile.lock);
    } else {
        TournamentManager::PlayGame(room.type);
    }
}

}  // namespace orvenda
