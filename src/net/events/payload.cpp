/*
 * Turns JSON values into the numbers, cards, lists and player records that the event handlers pass
 * on. Strict readers share `OfKind`, which lets a null through as an absent value and throws for a
 * wrong kind, while numbers go through the lenient conversions. The larger readers combine the
 * two, so a wrongly shaped list or object stops the event, but a missing number becomes its
 * default.
 */
#include "net/events/payload.hpp"

#include "net/convert.hpp"

namespace orvenda::payload {
namespace {

JsonNode OfKind(const JsonNode& value, JsonNode::Kind kind, const std::string& name) {
    // The null test comes first; otherwise a null would be thrown out as a value of the wrong
    // kind.
    if (!value.HasValue()) return {};
    if (value.GetKind() != kind) throw JsonError{"A value is not " + name};
    return value;
}

// Spellings such as "bagesLevel" and "bages" are keys of the message, so they can change only
// together with the sender.
PlayerRecord Player(const JsonNode& record) {
    PlayerRecord player{.userId = Int(record["userId"]),
                        .username = RawString(record["username"]),
                        .name = RawString(record["name"]),
                        .avatar = RawString(record["avatar"]),
                        .total = Int(record["total"]),
                        .level = Int(record["level"]),
                        .gender = Int(record["gender"]),
                        .isBot = Convert_ToBoolean(record["isBot"]),
                        .isVIP = Convert_ToBoolean(record["vip"]),
                        .badgeLevel = Int(record["bagesLevel"]),
                        .rate = JsonNode{Convert_ToDouble(record["rate"])}.Float()};
    for (const JsonNode& gift : List(record["gifts"])) {
        // A gift that is null or has no id is skipped and does not become gift 0.
        if (const JsonNode id = Object(gift)["id"]; id.HasValue()) player.gifts.push_back(Int(id));
    }
    for (const JsonNode& badge : List(record["bages"])) {
        // `emplace` leaves an existing entry alone and reports false, so a repeated badge is
        // noticed and not overwritten. The exception gives up the whole list of players, not just
        // this one.
        const bool isNew =
            player.badgeLevels.emplace(Convert_ToString(Object(badge)["bage"]), Int(badge["level"])).second;
        if (!isNew) throw JsonError{"A player has one badge twice"};
    }
    return player;
}

}  // namespace

int Int(const JsonNode& value, int absent) {
    return value.HasValue() ? Convert_ToInt32(value) : absent;
}

float Milliseconds(const JsonNode& value) {
    return static_cast<float>(Int(value));
}

bool RawBool(const JsonNode& value) {
    return OfKind(value, JsonNode::Kind::Bool, "a boolean").Bool();
}

std::string RawString(const JsonNode& value) {
    return OfKind(value, JsonNode::Kind::String, "a string").String();
}

JsonNode Object(const JsonNode& value) {
    return OfKind(value, JsonNode::Kind::Object, "an object");
}

std::span<const JsonNode> List(const JsonNode& value) {
    return OfKind(value, JsonNode::Kind::Array, "a list").Elements();
}

std::vector<int> Ints(const JsonNode& list) {
    std::vector<int> numbers;
    for (const JsonNode& number : List(list)) numbers.push_back(Int(number));
    return numbers;
}

TeamScores Pair(const JsonNode& list) {
    std::vector<int> numbers = Ints(list);
    // Pads as well as cuts: [120] gives 120 and 0, and [1, 2, 3] gives 1 and 2.
    numbers.resize(2);
    return {numbers[0], numbers[1]};
}

bool IsPair(const JsonNode& list) {
    return List(list).size() >= 2;
}

CardId Card(const JsonNode& letter, CardId otherwise) {
    CardDeserializer::GetNumbers(Convert_ToString(letter), otherwise.cardType, otherwise.cardNumber);
    return otherwise;
}

std::vector<CardId> Cards(const JsonNode& list) {
    std::vector<CardId> cards;
    // No card comes before the first, so an unknown first letter falls back to a default `CardId`.
    for (const JsonNode& letter : List(list)) cards.push_back(Card(letter, cards.empty() ? CardId{} : cards.back()));
    return cards;
}

Deal Hand(const JsonNode& list, const JsonNode& lastIndices) {
    const std::vector<int> places = Ints(lastIndices);
    Deal deal;
    const std::span<const JsonNode> letters = List(list);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (!letters[i].HasValue()) {
            ++deal.unreadable;
            continue;
        }
        deal.cards.push_back(Card(letters[i], deal.cards.empty() ? CardId{} : deal.cards.back()));
        // `i` counts the places of the message, not the cards kept, so each card stays matched
        // with its own place after a null. Letters A, null, B with places 0, 1, 2 give cards A and
        // B, places 0 and 2, and one unreadable. The places may run out before the cards do.
        if (i < places.size()) deal.lastIndices.push_back(places[i]);
    }
    return deal;
}

int Doubler(const JsonNode& value, std::string_view idKey) {
    // A missing value gives 0, meaning nobody doubled; a bare number or a text is neither form and
    // throws.
    return Int(value.IsBool() ? value : Object(value)[idKey]);
}

std::vector<PlayerRecord> Players(const JsonNode& list) {
    if (List(list).size() > kSeatCount) throw JsonError{"There are more players than seats"};
    std::vector<PlayerRecord> players;
    for (const JsonNode& record : List(list)) players.push_back(Player(Object(record)));
    return players;
}

}  // namespace orvenda::payload
