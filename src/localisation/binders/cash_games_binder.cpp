/*
 * Writes the names, costs, unlock levels and end scores of the cash-game tiles. Each setter stores
 * its numbers in the tile's `Room` before it writes the text, and `Translate` passes the stored
 * numbers through the same setters again, so a change of language loses nothing.
 */
#include "localisation/binders/cash_games_binder.hpp"

#include "localisation/binders/writing.hpp"

namespace orvenda {
namespace {

// The prefix stays outside the translated text, so it is the same in both languages: a cost of
// "50" is written as "chip  50".
void WriteCost(Text* widget, const std::string& cost) {
    writing::Write(widget, "chip  " + cost);
}

}  // namespace

using namespace writing;

// Each `Room` takes just its tile here, which leaves its four numbers at 0.
Localization_CashGames::Localization_CashGames(const Refs& refs)
    : Binder{BinderTrigger::Live},
      _training{refs.training},
      _fast{refs.fast},
      _micro{refs.micro},
      _big{refs.big},
      _classic{refs.classic},
      _professional{refs.professional},
      _friends{refs.friends},
      _bonus{refs.bonus},
      _txt_soon_fast{refs.txt_soon_fast} {}

void Localization_CashGames::SetScoreEnd(const std::map<std::string, int>& scoreEnd) {
    // "classic" and "friends" are not in this list, so a score under either key is ignored.
    const std::pair<const char*, Room*> rooms[] = {
        {"training", &_training},         {"fast", &_fast},  {"micro", &_micro}, {"big", &_big},
        {"professional", &_professional}, {"bonus", &_bonus}};
    for (const auto& [type, room] : rooms) {
        // A room that the map does not mention keeps the score it had.
        if (const auto found = scoreEnd.find(type); found != scoreEnd.end()) SetScoreEnd(*room, found->second);
    }
}

void Localization_CashGames::SetCost_Bonus(int bet) {
    _bonus.bet = bet;
    WriteCost(_bonus.tile.txt_cost, Texts::Games_Bonus_Cost(bet));
}

void Localization_CashGames::Translate() {
    Write(_training.tile.txt_name, Texts::Games_Training());
    Write(_fast.tile.txt_name, Texts::Games_Fast());
    Write(_micro.tile.txt_name, Texts::Games_Micro());
    Write(_big.tile.txt_name, Texts::Games_Big());
    Write(_professional.tile.txt_name, Texts::Games_Professional());
    Write(_bonus.tile.txt_name, Texts::Games_Bonus());
    Write(_txt_soon_fast, Texts::Games_FastSoon());

    WriteCost(_training.tile.txt_cost, Texts::Games_Training_Cost());
    // Hands the stored bet back to its own setter, which stores the same value and rewrites the
    // text.
    SetCost_Bonus(_bonus.bet);
    for (Room* room : {&_fast, &_micro, &_big, &_classic, &_professional}) SetCost(*room, room->bet, room->win);
    for (Room* room : {&_big, &_classic, &_professional, &_friends, &_bonus}) SetLevel(*room, room->lvl);
    for (Room* room : {&_training, &_fast, &_micro, &_big, &_professional, &_bonus}) SetScoreEnd(*room, room->scoreEnd);
}

void Localization_CashGames::SetCost(Room& room, int bet, int win) {
    room.bet = bet;
    room.win = win;
    WriteCost(room.tile.txt_cost, Texts::Games_Cost(bet, win));
}

void Localization_CashGames::SetLevel(Room& room, int lvl) {
    room.lvl = lvl;
    Write(room.tile.txt_lvl, Texts::Games_UnlockLevel(lvl));
}

void Localization_CashGames::SetScoreEnd(Room& room, int scoreEnd) {
    room.scoreEnd = scoreEnd;
    Write(room.tile.score_end, Texts::Score_End(scoreEnd));
}

}  // namespace orvenda
