#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "standin/config.hpp"
#include "standin/player.hpp"
#include "standin/time.hpp"

namespace orvenda::standin {

struct Options {
    std::uint32_t seed = 1;
    Profile profile = Profile::New;  ///< Of every account that signs in.
    bool keepsRecords = true;        ///< Whether `Requests` and `Events` are kept.
    Duration veteranVip = kVeteranVip;
};

struct HttpRequest {
    std::string method;
    std::string target;                          ///< The path with its query.
    std::map<std::string, std::string> headers;  ///< By their names, in any case. "Host" makes the pictures' addresses.
    std::string body;
};

struct HttpReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

/// The far end of a socket. Neither callback may call the server back.
struct Peer {
    std::function<void(const std::string& frame)> send;
    std::function<void()> close;
};

/// A REST request as the server understood it.
struct ReceivedRequest {
    std::string endpoint;                       ///< Named as in `Faults::replies`.
    std::map<std::string, std::string> fields;  ///< Of the query, the form or the JSON object, as text.
    int status = 0;                             ///< Of its reply.
};

struct ReceivedEvent {
    int userId = 0;
    int event = 0;
    std::string json;
};

enum class Phase : std::uint8_t {
    None,     ///< At no table.
    Waiting,  ///< For the seats to fill.
    Dealing,  ///< The greeting, the first five cards, or the pause after four passes.
    Bidding,
    Playing,    ///< From the settled contract to the last card.
    RoundOver,  ///< The last trick and the breakdown are being shown.
    GameOver,
};

/// The truth about a player's table. Cards are runs of letters, and pairs are {the player's team, the other}.
struct TableView {
    Phase phase = Phase::None;
    std::string roomId;
    std::string roomType;
    int seat = 0;
    PerSeat<int> users{};  ///< Ids, by seat; 0 for an empty one.
    int deals = 0;         ///< So far in this game.
    int turn = 0;          ///< The id of whoever is awaited; 0 during a pause.
    bool isMyTurn = false;
    Bidding bidding;    ///< It names seats.
    std::string hand;   ///< In the order of the fan.
    std::string legal;  ///< Empty unless the player is to play a card.
    std::string trick;
    int tricksPlayed = 0;
    PerTeam roundPoints{};
    PerTeam gameScore{};
};

struct World;

/// A game server in memory, to run and test the client against. It has no sockets and no threads: a front hands it
/// requests and frames, and calls `Update` as its clock moves. The same seed and input give the same games.
///
///     server.Me().chips.red = 100;
///     server.config.rooms["micro"].scoreEnd = 1;
///     server.config.deals.push_back({.hands = {"cefgh"}, .botCalls = {Call::Pass, Call::Pass, Call::Contra}});
///     server.faults.replies["buy_chips"] = {.status = 503, .times = 1};
///     EXPECT_EQ(CardsInHand(), server.View().hand);
class Server {
public:
    Server(const Options& options, Clock clock);
    ~Server();

    Config config;
    Faults faults;

    // Accounts. They last as long as the server, and references to them stay good.

    /// The account of whoever signs in first. It exists from the start, so that a test can prepare it.
    Player& Me();
    /// Starts that account afresh with a profile; for a test to call before the client signs in.
    Player& MakeMe(Profile profile);
    /// Null when no account has the id. Bots have accounts too.
    Player* Find(int userId);
    /// Another person, without a client: `Act` speaks for it, and at a table the server takes its turns.
    Player& AddPlayer(std::string name);

    // Making things happen. The `json` is a game event, as R"({"event":64,"password":"123456"})".

    /// Handles an event as though the player's client had published it.
    void Act(Player& player, std::string_view json);
    /// Publishes any JSON on the player's own channel. The server's state does not follow it.
    void Push(const Player& player, std::string_view json);
    /// Gives a prize, and tells the player's client to fetch it.
    void Grant(Player& player, const Prize& prize);
    /// Joins a tournament with one game played, whose score earns that place among the 1,000.
    void Place(Player& player, const std::string& tournamentId, int place);
    /// Ends the player's running game at once as a win, the way a server does that has to stop.
    void ForceGameEnd(const Player& player);
    /// Closes every socket from the server's side.
    void DropSockets();
    /// Starts again with nothing in memory, as the program does when it is stopped and started: every account, token,
    /// table and socket is gone, and references to the accounts are no longer good. The settings and faults stay.
    void Restart();
    /// Forgets every token and closes every socket, but keeps the accounts and their tables: a server that lost only
    /// its sessions.
    void ForgetTokens();

    // The truth.

    Time Now() const;
    TableView View(const Player& player) const;
    TableView View() { return View(Me()); }
    /// The player's client has a socket and has been welcomed on it.
    bool IsOnline(const Player& player) const;
    /// The requests so far to one endpoint, or to any, oldest first, those that a fault answered included.
    std::vector<ReceivedRequest> Requests(std::string_view endpoint = {}) const;
    /// The game events of one number that clients have published so far.
    std::vector<ReceivedEvent> Events(int event) const;

    // For a front. Nothing that a client sends makes these throw.

    HttpReply Handle(const HttpRequest& request);
    /// Opens a socket for a request's path and query. Gives its id, or 0 when the path or the token is wrong.
    int Connect(std::string_view target, Peer peer);
    void Receive(int socket, std::string_view frame);
    /// The socket has gone. Its peer is not called again.
    void Disconnect(int socket);
    /// Does what has become due: pings, bots' turns, time-outs, deals.
    void Update();

private:
    std::unique_ptr<World> _world;
};

}  // namespace orvenda::standin
