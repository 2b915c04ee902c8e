/*
 * Handles what a player asks for away from a running game, and hands events it does not know to
 * the player's table. A request for a room goes through Admit, which sends the answer; only after
 * a yes is a waiting table looked for, or a new one added to the world. Friends' tables are opened
 * by ticket and joined by password, without those room checks. The world holds the shared state:
 * tables, players, and the stranded ids that link OnOffline to a later Welcome.
 */
#include "standin/lobby.hpp"

#include <nlohmann/json.hpp>

#include "standin/events.hpp"
#include "standin/world.hpp"

namespace orvenda::standin {
namespace {

/// Why a room is refused. The client has nothing to show for the last.
enum RoomRefusal : int { kMaintenance = -2, kNotEnoughGreen = 0, kNotEnoughRed = 1, kNotOpenToYou = 3 };
enum FriendsRefusal : int { kWrongPassword = 1, kTableUnavailable = 2 };

void LeaveTable(World& world, Player& player) {
    if (Table* table = world.TableOf(player)) table->Leave(player);
}

// Gives the first table, in the order of the world's list, that has a free seat, is not deserted
// and passes the test; null when there is none.
template <class Test>
Table* WaitingTable(World& world, Test test) {
    const auto found = std::ranges::find_if(
        world.tables, [&](const Table& table) { return table.HasFreeSeat() && !table.IsDeserted() && test(table); });
    return found == world.tables.end() ? nullptr : &*found;
}

// A running game takes the player back and nothing else is sent from here. Otherwise a player whom
// OnOffline took out of a queue is also told to stop waiting, and only once, since erasing the id
// uses up the mark.
void Welcome(World& world, Player& player) {
    if (Table* table = world.TableOf(player); table && table->IsRunning()) return table->Rejoin(player);
    world.sockets.Tell(player, {{"event", kWelcomeAnswer}});
    if (world.stranded.erase(player.id) > 0) world.sockets.Tell(player, {{"event", kStopWaiting}});
}

// An unknown tournament and one the player has not joined get the same answer. Each score on
// record counts as a game played: with a gameCount of 3, a player with three scores is refused.
// The end itself is already too late.
std::optional<int> WhyNotInTournament(const World& world, const Player& player, const std::string& id) {
    const auto tournament = std::ranges::find(world.config.tournaments, id, &Tournament::id);
    if (tournament == world.config.tournaments.end() || !player.tournaments.contains(id)) return kNotOpenToYou;
    if (tournament->underMaintenance) return kMaintenance;
    const bool hasGamesLeft = std::ssize(player.tournaments.at(id)) < tournament->gameCount;
    if (!hasGamesLeft || world.now() >= tournament->end) return kNotOpenToYou;
    return std::nullopt;
}

// Gives the first reason that applies, or nothing when the player may enter, so the order decides
// what the client is told: someone short of both colours hears about green. A refusal set in the
// faults overrides everything, even for a player who meets all conditions.
std::optional<int> WhyNot(const World& world, const Player& player, const TableKind& kind) {
    if (world.faults.refusal) return world.faults.refusal;
    if (world.config.maintenance) return kMaintenance;
    const auto room = world.config.rooms.find(kind.roomType);
    if (room == world.config.rooms.end() || room->second.disabled || player.level < room->second.minLevel) {
        return kNotOpenToYou;
    }
    if (kind.roomType == "fast" && !player.hasFastGame) return kNotOpenToYou;
    const Chips cost = CostOf(kind.roomType, room->second);
    if (player.chips.green < cost.green) return kNotEnoughGreen;
    if (player.chips.red < cost.red) return kNotEnoughRed;
    return kind.tournament.empty() ? std::nullopt : WhyNotInTournament(world, player, kind.tournament);
}

/// Answers a request for a room. Gives the kind of table to seat the player at, if there is one.
std::optional<TableKind> Admit(World& world, Player& player, const Json& request) {
    // A tournament that is absent, null or not a string becomes the empty id, which stands for an
    // ordinary game.
    const Json tournament = request.value("tournament", Json{});
    const TableKind kind{request.at("roomType"), tournament.is_string() ? tournament.get<std::string>() : ""};
    if (const auto refusal = WhyNot(world, player, kind)) {
        // A replay request gets here with the player still at the finished table, so a refusal has
        // to give up that seat too.
        LeaveTable(world, player);
        world.sockets.Tell(player, {{"event", kAllowPlay}, {"allowPlay", false}, {"message", *refusal}});
        return std::nullopt;
    }
    world.sockets.Tell(player, {{"event", kAllowPlay}, {"allowPlay", true}, {"roomType", kind.roomType}});
    // The friends' room only shows its pop-up. A table comes with a ticket or a password.
    return kind.roomType == "friends" ? std::nullopt : std::optional{kind};
}

void FindRoom(World& world, Player& player, const Json& request) {
    LeaveTable(world, player);
    const auto kind = Admit(world, player, request);
    if (!kind) return;
    Table* table = WaitingTable(world, [&](const Table& each) { return each.kind == *kind && each.IsOpenToAll(); });
    (table ? *table : world.tables.emplace_back(world, *kind)).Seat(player);
}

// Serves both partners with the same code. The first to ask finds no table that awaits them, so
// they open one and a seat is kept for the other; when the other asks, the search finds that table
// and seats them.
void ReplayWithPartner(World& world, Player& player, const Json& request) {
    // Read before anything changes, so a malformed id throws while the player still has their
    // seat.
    const int partnerId = IntAt(request, "partnerId");
    const auto kind = Admit(world, player, request);
    if (!kind) return;
    Player* partner = nullptr;
    if (Table* finished = world.TableOf(player)) partner = finished->LeaveForReplay(player);

    if (Table* table =
            WaitingTable(world, [&](const Table& each) { return each.kind == *kind && each.Awaits(player); })) {
        return table->Seat(player);
    }
    Table& table = world.tables.emplace_back(world, *kind);
    table.Seat(player);
    // The seat is kept only if the partner at the finished table is the one the client named.
    // Otherwise the new table opens without a kept seat.
    if (partner && partner->id == partnerId) table.KeepSeatFor(*partner);
}

void StopWaiting(World& world, Player& player) {
    // Too late: the game began while the request was on its way.
    if (const Table* table = world.TableOf(player); table && table->IsRunning()) return;
    LeaveTable(world, player);
    world.sockets.Tell(player, {{"event", kStopWaiting}});
}

// The answer goes out before the old table is left, and a player without a valid ticket keeps
// their seat. A new account's ticket ends at time zero and so counts as expired.
void CreateFriendsGame(World& world, Player& player) {
    const bool hasTicket = player.ticket.end > world.now();
    world.sockets.Tell(player, {{"event", kAllowCreateFriendsGame}, {"allowPlay", hasTicket}});
    if (!hasTicket) return;
    LeaveTable(world, player);
    world.tables.emplace_back(world, TableKind{.roomType = "friends", .password = player.ticket.password}).Seat(player);
}

// Unlike creating a game, this gives up the old seat first, even if the password then turns out to
// be wrong.
void JoinFriendsGame(World& world, Player& player, const std::string& password) {
    LeaveTable(world, player);
    const TableKind kind{.roomType = "friends", .password = password};
    if (Table* table = WaitingTable(world, [&](const Table& each) { return each.kind == kind; })) {
        world.sockets.Tell(player, {{"event", kAllowJoinFriendsGame}, {"allowPlay", true}});
        return table->Seat(player);
    }
    // A password on someone's unexpired ticket is a real one, so the trouble lies with the table:
    // not open yet, full or deserted. Any other password is reported as wrong.
    const bool isKnown = std::ranges::any_of(world.players, [&](const auto& entry) {
        return entry.second.ticket.password == password && entry.second.ticket.end > world.now();
    });
    const int why = isKnown ? kTableUnavailable : kWrongPassword;
    world.sockets.Tell(player, {{"event", kAllowJoinFriendsGame}, {"allowPlay", false}, {"message", why}});
}

}  // namespace

// Codes without a case here belong to the table. A player who sits at none gets a Refusal for
// them.
void OnEvent(World& world, Player& player, const Json& message) {
    switch (IntAt(message, "event")) {
        case kWelcome: return Welcome(world, player);
        case kFindRoom: return FindRoom(world, player, message);
        case kPartnerReplay: return ReplayWithPartner(world, player, message);
        case kStopWaiting: return StopWaiting(world, player);
        case kCreateFriendsGame: return CreateFriendsGame(world, player);
        case kJoinFriendsGame: return JoinFriendsGame(world, player, message.at("password"));
        default: break;
    }
    Table* table = world.TableOf(player);
    if (!table) throw Refusal{"not at a table"};
    table->OnEvent(player, message);
}

void OnOffline(World& world, Player& player) {
    Table* table = world.TableOf(player);
    if (!table || table->IsRunning()) return;
    // After a game the client finds its own way back; from the queue it has to be sent.
    if (table->View(player).phase == Phase::Waiting) world.stranded.insert(player.id);
    // Comes after the check of the phase, which is read from the table as this player sees it.
    table->Leave(player);
}

}  // namespace orvenda::standin
