#pragma once

#include <span>
#include <string>
#include <vector>

#include "net/json.hpp"
#include "net/table_events.hpp"

/// How the values of an event are read. A null counts as an absent value throughout. The strict readings throw
/// `JsonError` for a value of another kind, which drops the rest of the event.
namespace orvenda::payload {

// Lenient, as in convert.hpp.
int Int(const JsonNode& value, int absent = 0);
float Milliseconds(const JsonNode& value);

// Strict.
bool RawBool(const JsonNode& value);
std::string RawString(const JsonNode& value);
/// The value itself; absent for a null.
JsonNode Object(const JsonNode& value);
/// The elements live as long as the message.
std::span<const JsonNode> List(const JsonNode& value);

std::vector<int> Ints(const JsonNode& list);
/// The first two numbers of a list; 0 for those that it lacks.
TeamScores Pair(const JsonNode& list);
/// Whether a list has a score for each team, so that `Pair` reads it whole.
bool IsPair(const JsonNode& list);
/// A letter outside the code gives `otherwise`.
CardId Card(const JsonNode& letter, CardId otherwise = {});
/// A letter outside the code repeats the card before it.
std::vector<CardId> Cards(const JsonNode& list);
/// The cards dealt to the player, read as `Cards`, and where each of the last three goes. A null holds no card: it is
/// left out with its place, and counted.
Deal Hand(const JsonNode& list, const JsonNode& lastIndices);
/// Who doubled: a boolean as its number, or the member `idKey` of an object.
int Doubler(const JsonNode& value, std::string_view idKey);
/// The records of a table's players, at most four.
std::vector<PlayerRecord> Players(const JsonNode& list);

}  // namespace orvenda::payload
