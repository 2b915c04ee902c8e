#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/component.hpp"
#include "engine/signal.hpp"
#include "engine/sprite.hpp"

namespace orvenda {

/// The signed-in player's state, which every screen reads and writes directly. Main thread only.
class Account : public Component {
public:
    /// What the server reports of the player.
    struct Stats {
        float rate = 0;
        int outs = 0;
        int total = 0;
        int red = 0;
        int green = 0;
        int yellow = 0;
        int lowedge = 0;
        int edge = 0;
        int points = 0;
        int level = 0;
        int bestScore = 0;  ///< 0 keeps the best score that is known.
    };

    static inline Handle<Account> instance;

    static inline int userId = 0;
    static inline std::string username;
    static inline Sprite avatar;
    static inline bool isVIP = false;

    static inline int red = 0;     ///< The stakes of cash games.
    static inline int green = 0;   ///< The stakes of the bonus room.
    static inline int yellow = 0;  ///< Gold, for gifts and friends' tables.

    static inline int level = 0;
    static inline int points = 500;  ///< Experience.
    static inline int lowedge = 0;   ///< The experience at which this level starts.
    static inline int edge = 1000;   ///< The experience at which the next level starts.

    static inline int total = 150;  ///< Games played.
    static inline float rate = 0;   ///< The share of games won, from 0 to 1.
    static inline int outs = 20;
    static inline int currentBestScore = 0;
    static inline std::map<std::string, int> badgeLevelsDictionary;  ///< The level reached, by badge id.

    // The ticket for a friends' table of the player's own.
    static inline int friendsGamePrice = 0;
    static inline std::string friendsGamePassword;
    static inline std::int64_t friendsGamePasswordEndDate = 0;  ///< As `Clock::WallMilliseconds` counts.

    /// Raised when the VIP time runs out while the client runs.
    static inline Signal<> onVIPExpired;

    static void setStats(const Stats& stats);
    static void setStats(std::string newUsername, int newUserId);

    /// How full the level bar is: 0 at `lowedge` and 1 at `edge`, and never beyond those.
    static float LevelProgress();

    /// Takes the VIP end in milliseconds since 1970 UTC. A date in the future is counted down, minute by minute, in
    /// place of any earlier one.
    static void SetVIPEndDate(std::int64_t endDate);
    /// The whole days that were left when the end date arrived, plus one.
    static int GetVipDays();

private:
    void OnCreate() override { instance = this; }
    void _SetVIPDate(std::int64_t endDate);

    double _endDateTime = 0;  ///< The seconds that were left when the end date arrived.
    RoutineHandle _vipCountDown;
};

}  // namespace orvenda
