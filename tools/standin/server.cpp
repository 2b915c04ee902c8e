/*
 * Offers tests and a front one object to drive the game server with, and leaves the work to the
 * World it owns. Requests, frames and events are handed on to the sockets, tables and event
 * handlers, and the queries read the same world back. A restart replaces that world, while config
 * and faults are members here and outlast it.
 */
#include "standin/server.hpp"

#include <nlohmann/json.hpp>

#include "standin/events.hpp"
#include "standin/lobby.hpp"
#include "standin/rest/rest.hpp"
#include "standin/world.hpp"

namespace orvenda::standin {

// The clock is read for the config before it is moved into the world. This holds because config is
// declared ahead of _world, and members are initialised in that order.
Server::Server(const Options& options, Clock clock)
    : config(DefaultConfig(options.profile, clock())),
      _world(std::make_unique<World>(options, std::move(clock), config, faults)) {}

// Defined here, where World is a complete type, as the unique_ptr needs in order to delete it.
Server::~Server() = default;

Player& Server::Me() {
    return _world->players.begin()->second;
}

Player& Server::MakeMe(Profile profile) {
    // Assigning into the existing entry keeps references to the account good, and its id and name
    // carry over.
    return Me() = MakePlayer(Me().id, Me().name, profile, Now());
}

Player* Server::Find(int userId) {
    return _world->Find(userId);
}

Player& Server::AddPlayer(std::string name) {
    Player& player = _world->AddAccount(std::move(name), Profile::Regular);
    player.isScripted = true;
    player.tournaments.clear();
    return player;
}

void Server::Act(Player& player, std::string_view json) {
    OnEvent(*_world, player, Parse(json));
}

void Server::Push(const Player& player, std::string_view json) {
    _world->sockets.Tell(player, Json::parse(json));
}

void Server::Grant(Player& player, const Prize& prize) {
    player.prizes.push_back(prize);
    _world->sockets.Tell(player, {{"event", kChargeUser}});
}

void Server::Place(Player& player, const std::string& tournamentId, int place) {
    player.tournaments[tournamentId] = {ScoreForPlace(place)};
    _world->sockets.Tell(player, {{"event", kTournamentList}});
}

void Server::ForceGameEnd(const Player& player) {
    if (Table* table = _world->TableOf(player)) table->ForceEnd(player);
}

void Server::DropSockets() {
    _world->sockets.CloseAll();
}

void Server::Restart() {
    _world->sockets.CloseAll();
    // The new world is built from the old one's options and clock before the assignment destroys
    // the old one.
    _world = std::make_unique<World>(_world->options, _world->now, config, faults);
}

void Server::ForgetTokens() {
    _world->tokens.clear();
    _world->sockets.CloseAll();
}

Time Server::Now() const {
    return _world->now();
}

TableView Server::View(const Player& player) const {
    const Table* table = _world->TableOf(player);
    return table ? table->View(player) : TableView{};
}

bool Server::IsOnline(const Player& player) const {
    return _world->sockets.IsWelcomed(player);
}

std::vector<ReceivedRequest> Server::Requests(std::string_view endpoint) const {
    auto requests = _world->requests;
    std::erase_if(requests,
                  [&](const ReceivedRequest& request) { return !endpoint.empty() && request.endpoint != endpoint; });
    return requests;
}

std::vector<ReceivedEvent> Server::Events(int event) const {
    auto events = _world->events;
    std::erase_if(events, [&](const ReceivedEvent& received) { return received.event != event; });
    return events;
}

HttpReply Server::Handle(const HttpRequest& request) {
    return Answer(*_world, request);
}

int Server::Connect(std::string_view target, Peer peer) {
    return _world->sockets.Open(target, std::move(peer));
}

void Server::Receive(int socket, std::string_view frame) {
    _world->sockets.Receive(socket, frame);
}

void Server::Disconnect(int socket) {
    _world->sockets.Forget(socket);
}

void Server::Update() {
    _world->sockets.Update();
    for (Table& table : _world->tables) table.Update();
    // Deserted tables go after the loop, so none is erased while the list is being walked.
    _world->tables.remove_if([](const Table& table) { return table.IsDeserted(); });
}

}  // namespace orvenda::standin
