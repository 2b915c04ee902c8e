/*
 * Reads the events of dealing, bidding and play, and tells the table what they mean. One message
 * often brings several pieces of news: a bid may also close the bidding, and a played card may
 * bring declarations, scores and a finished trick. Handlers share such parts by passing the same
 * message on to one another. Each call is queued as soon as its own values are read, so their
 * order here is the order for the table, and a later value that throws does not take back earlier
 * calls.
 */
#include "net/convert.hpp"
#include "net/events/event_handlers.hpp"
#include "net/events/payload.hpp"

namespace orvenda {
namespace {

using namespace payload;

/// Seconds between two declarations that are laid open.
constexpr float kShowInterval = 2;

// A list of more than two gives zeros and not its first two: [3, 5] gives 3 and 5, [3] gives 3 and
// 0, [3, 5, 8] gives 0 and 0.
std::array<int, 2> NextBidders(const JsonNode& list) {
    return List(list).size() <= 2 ? Pair(list) : TeamScores{};
}

// The id counts only with a true status, so status false with userId 7 still gives 0. `Doubler`
// reads the other form, which has no status.
int DoublerByStatus(const JsonNode& doubling) {
    return Convert_ToBoolean(Object(doubling)["status"]) ? Int(doubling["userId"]) : 0;
}

Trick ReadTrick(const JsonNode& hand) {
    const std::vector<CardId> cards = Cards(hand["cards"]);
    // Guards the four fixed indices below; a missing list reads as empty and throws here too.
    if (cards.size() != kSeatCount) throw JsonError{"A trick is not of four cards"};
    return {.cards = {cards[0], cards[1], cards[2], cards[3]},
            .winnerUser = Int(hand["winnerUser"]),
            .startFrom = Int(hand["startFrom"])};
}

}  // namespace

void EventHandlers::GET_CARDS_evt(const JsonNode& message) {
    Deal deal = Hand(message["cards"], message["lastCardsIndexes"]);
    // A fresh deal is animated and always opens the bidding, whereas `ResumeGame` works out
    // `isBazar` from the saved state.
    deal.animate = true;
    deal.isBazar = true;
    Tell(&TableListener::CardsForPlayer, deal);
}

void EventHandlers::NEXT_evt(const JsonNode& message) {
    // "playState" is preferred and "bazarState" fills in for it, but `isBazar` depends on
    // "bazarState" alone. A message with only "bazarState" 2 gives state 2 in the bidding; one
    // with only "playState" 3 gives state 3 outside it.
    Tell(&TableListener::Next, Turn{.userId = Int(message["userId"]),
                                    .startFrom = Int(message["startFrom"]),
                                    .state = Int(message["playState"], Int(message["bazarState"])),
                                    .timeout = Milliseconds(message["timeout"]),
                                    .isBazar = message["bazarState"].HasValue()});
}

void EventHandlers::TALK_evt(const JsonNode& message) {
    // Contra and recontra are told by the presence of a value, not by what it is.
    const BiddingStep step{.state = Int(message["state"]),
                           .userId = Int(message["userId"]),
                           .pass = RawBool(message["pass"]),
                           .isContra = message["isContra"].HasValue(),
                           .isRecontra = message["isRecontra"].HasValue(),
                           .cardType = Int(message["suit"]),
                           .nextUsers = NextBidders(message["nextUsers"]),
                           .timeout = Milliseconds(message["timeout"])};
    Tell(&TableListener::Talked, step);
    Tell(&TableListener::LongTimer, step.nextUsers, step.timeout);

    const JsonNode finish = Object(message["bazarFinish"]);
    // `Object` has already turned a null into an absent node, so `Exists` covers both cases. Past
    // this point the bidding is over and the contract is announced.
    if (!finish.Exists()) return;
    Tell(&TableListener::FirstPlay, Contract{.userId = Int(finish["userId"]),
                                             .cardType = Int(finish["contractSuit"]),
                                             .contraUser = Doubler(finish["isContra"], "userId"),
                                             .recontraUser = Doubler(finish["isRecontra"], "userId")});
}

void EventHandlers::FIRST_PLAY_evt(const JsonNode& message) {
    Tell(&TableListener::FirstPlay, Contract{.userId = Int(message["userId"]),
                                             .cardType = Int(message["suit"]),
                                             .contraUser = DoublerByStatus(message["isContra"]),
                                             .recontraUser = DoublerByStatus(message["isRecontra"])});
}

void EventHandlers::VALID_CARDS_evt(const JsonNode& message) {
    Tell(&TableListener::ValidCards, Cards(message.At("cards")));
    ANNOUNCEMENT_PRIVATE_evt(message);
}

void EventHandlers::ANNOUNCEMENT_PRIVATE_evt(const JsonNode& message) {
    // Each offer is a list of cards of its own and becomes a separate call.
    for (const JsonNode& offer : List(message["announcements"])) Tell(&TableListener::AnnouncementOffer, Cards(offer));
}

void EventHandlers::PLAYED_CARD_evt(const JsonNode& message) {
    // A text in "playState" counts as 0 and is not converted to a number.
    const int playState = message["playState"].IsString() ? 0 : Int(message["playState"]);
    Tell(&TableListener::CardPlayed, Card(message["card"]), Int(message["userId"]), playState);
    ANNOUNCEMENT_PUBLIC_evt(message);
    if (IsPair(message["score"])) Tell(&TableListener::UpdateRoundScore, Pair(message["score"]));

    // 0 stands for no next player. The id is read once because both the turn and the declarations
    // below are told with it.
    const int nextUser = message["users"].HasValue() ? Int(message["users"].At(0)) : 0;
    Tell(&TableListener::Play, nextUser, Milliseconds(message["timeout"]));

    // The delay goes to the table with each call, and nothing waits here: three declarations get
    // 0, 2 and 4 seconds.
    float delay = 0;
    for (const JsonNode& declaration : List(message["showAnnouncements"])) {
        Tell(&TableListener::AnnouncementShow, nextUser, delay, Cards(declaration));
        delay += kShowInterval;
    }
    // `ReadTrick` throws for an incomplete trick, so it comes last, when the card and the next
    // turn are already queued.
    if (const JsonNode hand = Object(message["hand"]); hand.Exists())
        Tell(&TableListener::LastHandCards, ReadTrick(hand));
}

void EventHandlers::ANNOUNCEMENT_PUBLIC_evt(const JsonNode& message) {
    const JsonNode declared = message["declareAnnouncementWords"];
    const JsonNode blot = message["isBlot"];
    // Played cards pass through here as well, and most of the message may have no words to
    // announce; without them the table is not called.
    if (!declared.HasValue() && !blot.HasValue()) return;
    std::vector<std::string> words;
    for (const JsonNode& word : List(declared)) words.push_back(Convert_ToString(word));
    // The value of "isBlot" is itself published as a word, after the declared ones.
    if (blot.HasValue()) words.push_back(Convert_ToString(blot));
    Tell(&TableListener::AnnouncementPublish, Int(message["userId"]), words);
}

}  // namespace orvenda
