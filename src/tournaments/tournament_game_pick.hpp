#pragma once

#include <string>
#include <vector>

#include "tournaments/tournament_screens.hpp"

namespace orvenda {

class Image;

/// The choice of a room for the next tournament game. Stakes and locks are read each time it is shown.
class TournamentGamePick final : public TournamentScreen {
public:
    struct Tile {
        Ref<Button> button;
        Ref<Text> betWinText;
        Node* lock = nullptr;        ///< Optional: none for a room that is open to all.
        std::vector<Image*> images;  ///< Grey while the room is locked.
    };
    struct Refs {
        Frame frame;
        Tile micro, big, professional;
    };

    explicit TournamentGamePick(const Refs& refs);

    static inline Handle<TournamentGamePick> instance;

    /// `type` is "micro", "big" or "professional"; any other is ignored, and so is a level for "micro".
    static void SetBetWin(std::string_view type, int bet, int win);
    static void SetMinimumLevel(std::string_view type, int level);

    void Open(std::string_view title, std::int64_t endDate) { Show(title, endDate); }

private:
    struct Room {
        std::string type;
        Tile tile;
        int bet = 0;
        int win = 0;
        int level = 0;
        bool isLocked = false;
    };

    void OnCreate() override;
    void OnEnable() override;

    Room* RoomOf(std::string_view type);
    static void Lock(Room& room, bool value);
    static void Game(const Room& room);

    std::array<Room, 3> _rooms;
};

}  // namespace orvenda
