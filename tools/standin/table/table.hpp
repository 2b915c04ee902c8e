#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "standin/json.hpp"
#include "standin/rules/round.hpp"
#include "standin/server.hpp"

namespace orvenda::standin {

/// Which requests a table serves.
struct TableKind {
    std::string roomType;
    std::string tournament;
    std::string password;  ///< Of a friends' table.

    bool operator==(const TableKind&) const = default;
};

/// What a seat in a room costs.
Chips CostOf(const std::string& roomType, const Room& room);

/// One game, from the first player's arrival to the last one's leaving. It puts the rules' `Round` into time and into
/// messages: at any moment it waits for one thing, which is a pause to end or a turn to be taken.
class Table {
public:
    Table(World& world, TableKind tableKind);

    const std::string id;
    const TableKind kind;

    // seating.cpp

    /// The seat of a person who has not left, or `kNobody`.
    int SeatOf(const Player& player) const;
    bool HasFreeSeat() const;
    bool IsOpenToAll() const { return kind.roomType != "training" && !_awaited; }
    bool Awaits(const Player& player) const { return _awaited == &player; }
    bool IsRunning() const { return _phase != Phase::Waiting && _phase != Phase::GameOver; }
    bool IsDeserted() const;

    /// There must be a free seat.
    void Seat(Player& player);
    /// Keeps the seat opposite the first player for the partner of the last game.
    void KeepSeatFor(Player& partner);
    /// In a running game a bot takes over.
    void Leave(Player& player);
    /// Leaves without giving the partner up. Gives the partner, if that one may still come along.
    Player* LeaveForReplay(Player& player);

    // resume.cpp

    /// Has a reconnected client subscribe to the room again; then it is told the whole table.
    void Rejoin(const Player& player);
    void OnListening(const Player& player);

    // table.cpp

    void OnEvent(Player& player, const Json& message);
    void Update();
    TableView View(const Player& player) const;

    // scoring.cpp

    void ForceEnd(const Player& winner);

private:
    struct Place {
        Player* player = nullptr;
        bool isBot = false;  ///< One of the server's, or in the place of someone who left.
        bool posesAsPerson = false;
        bool hasLeft = false;
        bool isRejoining = false;
        bool hasDeclared = false;

        bool HasPerson() const { return player && !isBot; }
    };

    /// One step of the bidding, kept to be told again to a client that comes back.
    struct Said {
        int seat;
        Call call;
        int state;
    };

    // table.cpp
    int IdAt(int seat) const { return seat != kNobody && _seats[seat].player ? _seats[seat].player->id : 0; }
    Duration Paced(Duration pause) const;
    void After(Duration wait, std::function<void()> step);
    /// Opens the turn after a pause; a bot takes it soon, a person has until `limit` from now.
    void AwaitTurn(Duration pause, Duration limit);
    void OpenTurn();
    void TakeTurnForSeat();
    bool IsTurnOf(int seat, Phase phase, const Json& message) const;
    Duration TimeLeft() const;
    void Tell(int seat, const Json& message) const;
    void TellAll(const Json& message) const;
    static Json ListOf(const Cards& cards);

    // seating.cpp
    void SeatBot(int seat, Player& bot);
    void StartWhenAllListen();
    Json Players() const;

    // friends.cpp
    Json FriendRecord(int seat) const;
    void OnFriendSeated(int seat);
    void OnFriendLeft(int seat, int userId);
    void ChoosePartner(int seat, int partnerId);
    void LetFriendDropIn();

    // social.cpp
    void SendGift(int seat, int giftId, int receiverId);
    void SendEmoji(int seat, int emojiId, bool isPhrase);

    // bidding.cpp
    void DealCards();
    Json OpeningOfBidding() const;
    void OnCall(int seat, const Json& message);
    void Say(Call call);
    Json Telling(const Said& said) const;
    Json Contract() const;
    void DealLastCards();

    // play.cpp
    void OfferCards() const;
    void OnDeclaration(int seat, const Json& message);
    void OnCard(int seat, const Json& message);
    void Play(Card card);
    Json Declare(int seat);

    // scoring.cpp
    void EndRound();
    Json Breakdown(const RoundResult& result) const;
    void CountDeeds(const RoundResult& result);
    void EndGame(int winners, Json message);

    // resume.cpp
    Json Snapshot(int seat) const;

    World& _world;
    const Room _room;
    PerSeat<Place> _seats;
    int _firstSeat = 0;  ///< Of the first player to come, who is the host of a friends' table.
    const Player* _awaited = nullptr;
    bool _isPartnerChosen = false;

    Phase _phase = Phase::Waiting;
    std::optional<Round> _round;
    std::deque<Call> _botCalls;
    std::vector<Said> _said;
    int _deals = 0;
    PerTeam _score{};
    /// Rises with every turn. The client echoes it, which gives away a choice that comes too late.
    int _state = 0;

    bool _isTurnOpen = false;
    Time _turnEnd{};
    Time _due{};
    std::function<void()> _step;
};

}  // namespace orvenda::standin
