/*
 * Closes rounds and games. EndRound adds the result to the running score and either shows the
 * breakdown and deals again or passes it to EndGame, which ForceEnd can also reach in the middle
 * of a round. EndGame pays out, updates the players' records, tells the table and then takes out
 * the people who no longer hear the room. Seats marked as bots, which include people who left,
 * earn nothing.
 */
#include <nlohmann/json.hpp>

#include "standin/events.hpp"
#include "standin/lobby.hpp"
#include "standin/table/table.hpp"
#include "standin/world.hpp"

namespace orvenda::standin {
namespace {

using namespace std::chrono_literals;

constexpr Duration kBreakdown = 6s;
constexpr int kExperienceForPlaying = 20;
constexpr int kExperienceForWinning = 50;
constexpr int kTournamentWinBonus = 100;
constexpr int kRedPerGreen = 10;
constexpr int kStakePerGreenWon = 50;

Chips WinningsOf(const std::string& roomType, const Room& room) {
    // A bonus game is paid for in green chips and won in red ones: an amount of 3 wins 30 red.
    if (roomType == "bonus") return {.red = room.amount * kRedPerGreen};
    // The amount comes back twice but the rake does not: with 100 and a rake of 10, a winner pays
    // 110 and gets 200 red and 2 green. The division drops the remainder, so an amount below 50
    // wins no green.
    return {.red = 2 * room.amount, .green = room.amount / kStakePerGreenWon};
}

/// The ribbon over one team's breakdown.
Json Verdict(bool heldContract, bool contractMade, bool doubled) {
    // The holders win when the contract is made, the others when it is not. If it fails undoubled,
    // the defenders read "THEY LOSE" on yellow and the holders "YOU LOSE" on red.
    const bool won = heldContract == contractMade;
    const char* words = doubled        ? (won ? "CONTRA WON" : "CONTRA LOSE")
                        : heldContract ? (won ? "YOU WON" : "YOU LOSE")
                                       : (won ? "THEY LOSE" : "THEY WON");
    return {{"case", words}, {"ribbon", won ? "yellow" : heldContract || doubled ? "red" : "brown"}};
}

const char* BadgeFor(const Declaration& declaration) {
    static const std::map<std::string, const char*> kBadges{{"tierce", "luckyThree"},
                                                            {"quarte", "pensioner"},
                                                            {"quint", "hasher"},
                                                            {"4x", "fourWarriors"},
                                                            {"blot", "superBlot"}};
    // Throws for a word without an entry, so a new kind of declaration needs a badge here.
    return kBadges.at(declaration.word);
}

void Count(Player& player, std::string_view badgeId, bool happened = true) {
    const auto badge = std::ranges::find(player.badges, badgeId, &Badge::id);
    // A badge that the player does not have is passed over, not added.
    if (happened && badge != player.badges.end()) ++badge->count;
}

}  // namespace

void Table::EndRound() {
    const RoundResult result = _round->Reckon();
    _score = {_score[0] + result.score[0], _score[1] + result.score[1]};
    // Cleared once the result is reckoned, so that snapshots and views taken during the breakdown
    // do not show points already counted in the score.
    _round->points = {};
    CountDeeds(result);
    // Reaching the limit is not enough on a tie: with a limit of 151, a score of 151 to 151 leads
    // to another deal, while 160 to 155 ends the game.
    if (std::ranges::max(_score) >= _room.scoreEnd && _score[0] != _score[1]) {
        return EndGame(_score[0] > _score[1] ? 0 : 1, Breakdown(result));
    }
    TellAll(Breakdown(result));
    After(Paced(kBreakdown), [this] { DealCards(); });
}

Json Table::Breakdown(const RoundResult& result) const {
    const Bidding& bidding = _round->bidding;
    const int takers = TeamOf(bidding.holder);
    const bool doubled = bidding.doubler != kNobody;
    Json extras = Json::array({Json::array(), Json::array()});
    for (int seat = 0; seat < kSeats; ++seat) {
        for (const Declaration& each : result.extras[seat]) {
            // Declarations are listed in score units: with ten points to one, a declaration of 20
            // shows as 2.
            extras[TeamOf(seat)].push_back({{"type", each.word}, {"value", each.points / kPointsPerScore}});
        }
    }
    return {
        {"event", kGlobalScore},
        {"gameEnded", false},
        {"score", _score},
        {"collectedScore", {result.taken[0], result.taken[1], result.points[0], result.points[1]}},
        {"contractStatus", result.contractMade},
        {"contractTeam", takers},
        {"roundScore", result.score},
        {"contractSuit", bidding.contract},
        {"multiplyFactor", bidding.Multiplier()},
        {"cases",
         {{"0", Verdict(takers == 0, result.contractMade, doubled)},
          {"1", Verdict(takers == 1, result.contractMade, doubled)}}},
        {"multiplyFactors", {{"orderX2", false}, {"contraX2", doubled}, {"contraX4", bidding.redoubler != kNobody}}},
        {"extraScore", extras}};
}

void Table::CountDeeds(const RoundResult& result) {
    const Bidding& bidding = _round->bidding;
    for (int seat = 0; seat < kSeats; ++seat) {
        // Leave marks the seat as a bot's, so a person who walked out collects no badges for the
        // rest of the game.
        if (_seats[seat].isBot) continue;
        Player& player = *_seats[seat].player;
        for (const Declaration& each : result.extras[seat]) Count(player, BadgeFor(each));
        // Both defenders are credited when the contract fails, whoever doubled it.
        Count(player, "vardumel", !result.contractMade && TeamOf(seat) != TeamOf(bidding.holder));
        Count(player, "kingOfCapot", _round->tricksTaken[TeamOf(seat)] == kTricks);
        Count(player, "opposition", seat == bidding.doubler);
        Count(player, "butcher", seat == bidding.redoubler);
        Count(player, "noTrump", seat == bidding.holder && bidding.contract == kNoTrumps && result.contractMade);
    }
}

void Table::ForceEnd(const Player& winner) {
    // The named player's team wins whatever the score says, and the message has no breakdown
    // because the round was not reckoned.
    if (IsRunning()) EndGame(TeamOf(SeatOf(winner)), {{"event", kGlobalScore}, {"forceEnd", true}});
}

void Table::EndGame(int winners, Json message) {
    _phase = Phase::GameOver;
    // An empty step cancels whatever was pending and closes the turn; otherwise a forced end could
    // be followed by a timed card or a new deal.
    After({}, {});
    const bool isTournament = !kind.tournament.empty();
    Json outcome{{"usersInfo", Json::object()}};
    for (int seat = 0; seat < kSeats; ++seat) {
        if (_seats[seat].isBot) continue;
        Player& player = *_seats[seat].player;
        const bool won = TeamOf(seat) == winners;
        const int score = _score[TeamOf(seat)];
        const Chips winnings = won ? WinningsOf(kind.roomType, _room) : Chips{};
        const int experience = won ? kExperienceForWinning : kExperienceForPlaying;
        // The chips, games and best score are updated before the record below is built, as it
        // reports the new values.
        player.chips += winnings;
        player.Gain(experience);
        ++player.games;
        player.wins += won ? 1 : 0;
        player.bestScore = std::max(player.bestScore, score);
        Count(player, "chiefAccountant");
        Count(player, "greateVictory", won);
        Count(player, "playBig", kind.roomType == "big");
        Count(player, "playProf", kind.roomType == "professional");
        Count(player, "playTournament", isTournament);
        Count(player, "winTournament", isTournament && won);
        outcome["usersInfo"][std::to_string(player.id)] = {
            {"gainedPoints", experience}, {"bestScore", player.bestScore},
            {"red", player.chips.red},    {"green", player.chips.green},
            {"edge", player.Edge()},      {"chipsInfo", {{"red", winnings.red}, {"green", winnings.green}}}};
        if (!isTournament) continue;
        // A team score of 155 enters the tournament as 255 for a winner and as 155 for a loser.
        const int points = player.tournaments[kind.tournament].emplace_back(score + (won ? kTournamentWinBonus : 0));
        outcome["tournamentResult"].push_back({{"userId", player.id}, {"score", {{"score", points}}}});
    }
    // Replaces the breakdown's own "gameEnded", which is false.
    message.update({{"gameEnded", true}, {"roomType", kind.roomType}, {"winnerTeam", winners}, {"usersInfo", outcome}});
    TellAll(message);

    for (const Place& place : _seats) {
        if (!place.HasPerson() || place.player->isScripted || _world.sockets.HearsRoom(*place.player, id)) continue;
        Player& absent = *place.player;
        _world.stranded.insert(absent.id);
        // Read before Leave, which overwrites the whole place and with it this mark.
        const bool isRejoining = place.isRejoining;
        Leave(absent);
        // A client caught halfway through rejoining has its welcome handled afresh, now that it
        // has no seat here. The qualified name is needed because the member OnEvent hides the free
        // function.
        if (isRejoining) standin::OnEvent(_world, absent, {{"event", kWelcome}});
    }
}

}  // namespace orvenda::standin
