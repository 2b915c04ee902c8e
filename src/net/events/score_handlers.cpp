/*
 * Reads the scores of a round and of the game, and tells the table about them. The global update
 * may hold two parts, the results of a finished game and the breakdown of the last round, and both
 * are read before the table hears of either. The breakdown sorts rows into the player's side and
 * the other, so it relies on the team noted when the seats were taken.
 */
#include <algorithm>
#include <limits>
#include <ranges>

#include "net/convert.hpp"
#include "net/events/event_handlers.hpp"
#include "net/events/payload.hpp"
#include "net/front_end_manager.hpp"
#include "net/lumbermill.hpp"

namespace orvenda {
namespace {

using namespace payload;

constexpr int kTeamCount = 2;
// Negative, so that an unknown score differs from a real 0.
constexpr int kUnknownScore = -1;

/// The server may leave a level of the results out, and its keys are then on the level above.
JsonNode Descend(const JsonNode& level, std::string_view key) {
    const JsonNode below = Object(level[key]);
    return below.Exists() ? below : level;
}

int TournamentPoints(const JsonNode& results, int playerId) {
    // Plain numbers among the entries are passed over, because `Object` would throw for them. The
    // first entry of the player decides, and without one the points are 0.
    for (const JsonNode& entry : List(results) | std::views::take(kSeatCount)) {
        if (!entry.IsNumber() && Int(Object(entry)["userId"]) == playerId) return Int(Object(entry["score"])["score"]);
    }
    return 0;
}

GlobalScore ReadGameEnd(const JsonNode& message, int playerId) {
    const JsonNode results = Descend(message, "usersInfo");
    // The results may be nested twice, as in usersInfo, usersInfo, "7" for player 7, and each step
    // stays where it is if its key is missing. "tournamentResult" is looked for on the outer
    // level, so `results` is kept apart from `own`.
    const JsonNode own = Descend(Descend(results, "usersInfo"), std::to_string(playerId));
    const JsonNode won = Descend(own, "chipsInfo");
    return {.gameEnded = true,
            .forceEnd = Convert_ToBoolean(message["forceEnd"]),
            .roomType = Convert_ToString(message["roomType"]),
            .winnerTeam = Int(message["winnerTeam"]),
            .currentRedChips = Int(own["red"]),
            .redChips = Int(won["red"]),
            .currentGreenChips = Int(own["green"]),
            .greenChips = Int(won["green"]),
            .edge = Int(own["edge"]),
            .exp = Int(own["gainedPoints"]),
            .bestScore = Int(own["bestScore"]),
            .isTournament = results["tournamentResult"].HasValue(),
            .points = TournamentPoints(results["tournamentResult"], playerId)};
}

int SumWithinRange(std::int64_t left, std::int64_t right) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits, where two ints cannot overflow, and is then cut to the range of
    // int: 2147483647 plus 1 stays 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(left + right, Limits::min(), Limits::max()));
}

/// Declarations of one type share a row.
void AddDeclaration(std::vector<ScoreRow>& rows, const std::string& type, int value) {
    if (std::ranges::find(rows, type, &ScoreRow::type) == rows.end()) return rows.push_back({type, value});
    // The type is known to be among the rows by now, and a text starts with itself, so the search
    // cannot end without a row to dereference.
    ScoreRow& row = *std::ranges::find_if(rows, [&](const ScoreRow& other) { return other.type.starts_with(type); });
    row.value = SumWithinRange(row.value, value);
    row.multiple = SumWithinRange(row.multiple, 1);
}

std::vector<ScoreRow> ReadRows(const JsonNode& message, int team, bool madeContract) {
    std::vector<ScoreRow> rows;
    // Only the side that made the contract has this row. A missing factor counts as 1, so a value
    // of 110 is then shown undoubled.
    if (madeContract) rows.push_back({"Order", Int(message["contractValue"]), Int(message["multiplyFactor"], 1)});
    // A missing or empty list leaves its row out altogether and does not show a 0.
    if (const JsonNode taken = message["collectedScore"]; !List(taken).empty()) {
        rows.push_back({"Taken", Int(taken.At(team))});
    }
    if (const JsonNode extra = message["extraScore"]; !List(extra).empty()) {
        // The outer list is indexed by team, and a null in the team's place reads as no
        // declarations.
        for (const JsonNode& entry : List(extra[team])) {
            if (Object(entry)["type"].HasValue())
                AddDeclaration(rows, Convert_ToString(entry["type"]), Int(entry["value"]));
        }
    }
    if (const JsonNode total = message["roundScore"]; !List(total).empty()) {
        rows.push_back({"Total", Int(total.At(team))});
    }
    return rows;
}

RoundBreakdown ReadBreakdown(const JsonNode& message, int ownTeam) {
    const int otherTeam = 1 - ownTeam;
    // The other side gets the opposite of this flag, so exactly one of the two has the "Order"
    // row.
    const bool isOwnContract = Int(message["contractTeam"]) == ownTeam;
    const JsonNode factors = Object(message["multiplyFactors"]);
    // "cases" is keyed by the team's number as text, "0" or "1".
    const JsonNode ribbon = Object(Object(message["cases"])[std::to_string(ownTeam)]);
    RoundBreakdown breakdown{.ownRows = ReadRows(message, ownTeam, isOwnContract),
                             .otherRows = ReadRows(message, otherTeam, !isOwnContract),
                             .orderX2 = Convert_ToBoolean(factors["orderX2"]),
                             .contraX2 = Convert_ToBoolean(factors["contraX2"]),
                             .contraX4 = Convert_ToBoolean(factors["contraX4"]),
                             .ribbonCase = Convert_ToString(ribbon["case"]),
                             .ribbonColor = Convert_ToString(ribbon["ribbon"]),
                             .trump = Int(message["contractSuit"])};

    const JsonNode taken = message["collectedScore"];
    // The list holds both teams' scores, then optionally both unrounded ones. `collectedValue`
    // keeps the order of the teams, while the unrounded pair puts the player's side first: [16,
    // 10, 162, 98] for team 1 gives 16 and 10, then 98 and 162.
    if (taken.Size() > 0) breakdown.collectedValue = {Int(taken.At(0)), Int(taken.At(1))};
    if (taken.Size() > kTeamCount) {
        breakdown.unroundedPlayerScores = {Int(taken.At(kTeamCount + ownTeam)), Int(taken.At(kTeamCount + otherTeam))};
    } else if (taken.HasValue()) {
        // A list without the second pair marks both as unknown; with no list at all the defaults
        // stay.
        breakdown.unroundedPlayerScores = {kUnknownScore, kUnknownScore};
    }
    return breakdown;
}

}  // namespace

void EventHandlers::UPDATE_ROUNDE_SCORE_evt(const JsonNode& message) {
    // Without a pair to read the round's scores stand as they are.
    if (!IsPair(message["roundScore"])) return;
    Tell(&TableListener::UpdateRoundScore, Pair(message["roundScore"]));
}

void EventHandlers::UPDATE_GLOBAL_SCORE_evt(const JsonNode& message) {
    Lumbermill::LogError("Update global score " + message.Text() + " ");
    GlobalScore score;
    if (Convert_ToBoolean(message["gameEnded"])) {
        // Queued before the results are read, so the request goes out even if reading them throws.
        Queue([this] { _manager.post_getFastGameData(); });
        score = ReadGameEnd(message, _playerId);
        // A forced end is told with its results alone; no score or round breakdown is read.
        if (score.forceEnd) return Tell(&TableListener::UpdateGlobalScore, score);
    }

    if (List(message["score"]).empty()) return;
    // The team is read from the atomic once, so both halves of the breakdown agree on whose side
    // is whose.
    const RoundBreakdown breakdown = ReadBreakdown(message, _playerTeam);
    score.score = Pair(message["score"]);
    score.hasRoundScore = message["roundScore"].Size() >= kTeamCount;
    Tell(&TableListener::UpdateGlobalScore, score);
    Tell(&TableListener::RoundScore, breakdown);
}

}  // namespace orvenda
