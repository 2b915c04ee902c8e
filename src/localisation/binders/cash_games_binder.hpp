#pragma once

#include <map>
#include <string>

#include "localisation/binder.hpp"

namespace orvenda {

/// The cash-game tiles of the lobby. It keeps the numbers that it is given, which are 0 at first, so that it can write
/// them again in the other language. The cost texts begin with the word "chip", for `Text::AddIcon`.
class Localization_CashGames : public Binder {
public:
    /// The widgets of one tile.
    struct Tile {
        Text* txt_name = nullptr;
        Text* txt_cost = nullptr;
        Text* txt_lvl = nullptr;  ///< The level at which it unlocks.
        Text* score_end = nullptr;
    };

    /// The classic and friends tiles get no name and no end score; the first three tiles have no level.
    struct Refs {
        Tile training, fast, micro, big, classic, professional, friends, bonus;
        Ref<Text> txt_soon_fast;
    };

    explicit Localization_CashGames(const Refs& refs);

    /// By room type; an unknown type is ignored.
    void SetScoreEnd(const std::map<std::string, int>& scoreEnd);

    void SetCost_Fast(int bet, int win) { SetCost(_fast, bet, win); }
    void SetCost_Micro(int bet, int win) { SetCost(_micro, bet, win); }
    void SetCost_Big(int bet, int win) { SetCost(_big, bet, win); }
    void SetCost_Classic(int bet, int win) { SetCost(_classic, bet, win); }
    void SetCost_Professional(int bet, int win) { SetCost(_professional, bet, win); }
    /// The one cost that is not written again in the other language.
    void SetCost_Friends(int bet, int win) { SetCost(_friends, bet, win); }
    void SetCost_Bonus(int bet);

    void SetLevel_Big(int lvl) { SetLevel(_big, lvl); }
    void SetLevel_Classic(int lvl) { SetLevel(_classic, lvl); }
    void SetLevel_Professional(int lvl) { SetLevel(_professional, lvl); }
    void SetLevel_Friends(int lvl) { SetLevel(_friends, lvl); }
    void SetLevel_Bonus(int lvl) { SetLevel(_bonus, lvl); }

    void Translate();

private:
    struct Room {
        Tile tile;
        int bet = 0;
        int win = 0;
        int lvl = 0;
        int scoreEnd = 0;
    };

    void Fill() override { Translate(); }
    static void SetCost(Room& room, int bet, int win);
    static void SetLevel(Room& room, int lvl);
    static void SetScoreEnd(Room& room, int scoreEnd);

    Room _training, _fast, _micro, _big, _classic, _professional, _friends, _bonus;
    Text* _txt_soon_fast;
};

}  // namespace orvenda
