#pragma once

#include <optional>
#include <string>

#include "standin/rules/bidding.hpp"
#include "standin/rules/declarations.hpp"

namespace orvenda::standin {

constexpr int kTricks = 8;
constexpr int kFirstCards = 5;
/// Card points and declarations count a tenth towards the game.
constexpr int kPointsPerScore = 10;

/// What a card brought about.
struct Played {
    std::string blotWord;  ///< "blot" with the first of the king and queen of trumps, "reblot" with the second.
    Cards fullTrick;       ///< The trick, if the card completed it.
    int trickLeader = kNobody;
};

/// The reckoning of a round.
struct RoundResult {
    PerTeam points{};  ///< Card points with the last trick's ten and the ninety for taking all; doubled in no trumps.
    PerTeam taken{};   ///< The same as game score.
    PerSeat<Declarations> extras;
    bool contractMade = false;
    PerTeam score{};  ///< What the game's score grows by.
};

/// One deal from its first card to its reckoning. It knows nothing of players, time or messages.
struct Round {
    /// Eight cards a seat, of which the first five are taken up now.
    Round(const PerSeat<Cards>& dealt, int firstSeat);

    /// The call of the seat whose turn it is; it must be allowed. Settling a contract hands out the last cards.
    void Take(Call call);

    Cards Legal() const { return LegalCards(hands[turn], trick, bidding.contract); }
    /// The card of the seat whose turn it is; it must be legal. The winner of a full trick has the next turn.
    Played Play(Card card);

    bool IsOver() const { return tricksPlayed == kTricks; }
    RoundResult Reckon() const;

    PerSeat<Cards> hands;
    PerSeat<Cards> lastCards;
    int first;  ///< Bids first, and leads the first trick.
    int turn;
    Bidding bidding;

    PerSeat<Declarations> declarations;  ///< Emptied for a seat that declines its own.
    PerSeat<Declarations> blots;
    Cards trick;
    int leader;
    Cards gone;  ///< Every card played so far.
    int tricksPlayed = 0;
    PerTeam tricksTaken{};
    PerTeam points{};

private:
    std::string SayBlot(Card card);
};

}  // namespace orvenda::standin
