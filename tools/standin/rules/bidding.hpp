#pragma once

#include "standin/rules/cards.hpp"

namespace orvenda::standin {

constexpr int kNobody = -1;

/// One step of the bidding. The first six are the contracts, lowest first.
enum class Call : int { Hearts, Diamonds, Spades, Clubs, NoTrumps, AllTrumps, Pass, Contra, Recontra };

constexpr bool IsContract(Call call) {
    return call < Call::Pass;
}

/// Where the bidding of one deal stands. It ends with three passes after a call, four without one, or a Recontra.
struct Bidding {
    int contract = -1;
    int holder = kNobody;
    int doubler = kNobody;
    int redoubler = kNobody;
    int passes = 0;  ///< In a row.

    bool HasContract() const { return holder != kNobody; }
    bool IsOver() const { return redoubler != kNobody || passes == (HasContract() ? kSeats - 1 : kSeats); }
    int Multiplier() const { return redoubler != kNobody ? 4 : doubler != kNobody ? 2 : 1; }

    bool Allows(int seat, Call call) const {
        switch (call) {
            case Call::Pass: return true;
            case Call::Contra: return HasContract() && doubler == kNobody && TeamOf(seat) != TeamOf(holder);
            case Call::Recontra: return doubler != kNobody && TeamOf(seat) == TeamOf(holder);
            default: return static_cast<int>(call) > contract;
        }
    }

    /// The call must be allowed.
    void Take(int seat, Call call) {
        passes = call == Call::Pass ? passes + 1 : 0;
        if (IsContract(call)) *this = {.contract = static_cast<int>(call), .holder = seat};
        if (call == Call::Contra) doubler = seat;
        if (call == Call::Recontra) redoubler = seat;
    }
};

}  // namespace orvenda::standin
