/*
 * Reads the table off the scene's nodes and plays by tapping what a player could tap. `ReadTable`
 * gives what the screen shows, while `TakeTurn` also asks the server whose turn it is and what is
 * legal, and acts only once the two agree. `PlayUntil` repeats that, running frames in between.
 * The scene must already have a `CardsManager` whose node has a "Hud" beside it; a missing node
 * throws with its path.
 */
#include "harness/table_steps.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include "engine/clock.hpp"
#include "engine/ui/text.hpp"
#include "table/cards_manager.hpp"
#include "table/timeout_counter.hpp"

namespace orvenda::harness {
namespace {

using driver::Player;
using standin::Call;

Node& Below(const Node& node, const std::string& path) {
    Node* found = node.Find(path);
    if (!found) throw std::runtime_error{"There is no " + path + " below " + node.Path()};
    return *found;
}

Node& CardsLayer() {
    return Below(CardsManager::instance->GetNode(), "Cards");
}

void ReadCards(TableOnScreen& table) {
    constexpr float kFanHeight = 200;  // Up to the middle of a raised card.
    constexpr Rect kTrickArea{{-270, -130}, {270, 150}};
    const Node& layer = CardsLayer();
    const Rect window = layer.LocalRect();

    // Keyed by the horizontal position, so walking the map gives the hand from left to right
    // whatever the order of the nodes.
    std::map<float, const Card*> fan;
    for (int index = 0; index < layer.ChildCount(); ++index) {
        const Node& node = layer.Child(index);
        // Every child of the layer must carry a `Card`, as the pointer is not tested.
        const Card& card = *node.Get<Card>();
        const Vec2 at = node.LocalPosition();
        if (card.IsFaceDown()) {
            // Cards outside the window, such as those still flying in, are not counted.
            table.backs += window.Contains(at) ? 1 : 0;
        } else if (node.scale.x <= 1) {
            // The size tells the two groups apart: a face-up card at a scale of 1 or less can only
            // belong to the trick, a larger one only to the hand. The trick follows the order of
            // the children.
            if (kTrickArea.Contains(at)) table.trick += node.name;
        } else if (window.Contains(at) && at.y < window.min.y + kFanHeight) {
            // With a window whose lower edge is at -360, cards below -160 count as the hand.
            fan[at.x] = &card;
        }
    }
    for (const auto& [x, card] : fan) {
        table.hand += card->GetNode().name;
        if (card->interactable) table.playable += card->GetNode().name;
        if (card->IsTrump()) table.trumps += card->GetNode().name;
    }
}

/// The lowest suit above the standing contract of which the hand holds three cards.
Call ChooseCall(const standin::TableView& view) {
    constexpr int kLongSuit = 3;
    const standin::Cards hand = standin::CardsOf(view.hand);
    // Suits and calls share their numbers. With a contract of 0 the search starts at suit 1, and a
    // hand with three cards of suit 2 but fewer of suit 1 calls 2. Doubles are never chosen.
    for (int suit = view.bidding.contract + 1; suit < standin::kSuits; ++suit) {
        if (std::ranges::count(hand, suit, &standin::Card::suit) >= kLongSuit) return static_cast<Call>(suit);
    }
    return Call::Pass;
}

const char* ButtonOf(Call call) {
    constexpr std::array kButtons{"TalkMenu/Hearts", "TalkMenu/Diamonds", "TalkMenu/Spades",
                                  "TalkMenu/Clubs",  "TalkMenu/NoTrumps", "TalkMenu/AllTrumps",
                                  "TalkMenu/Pass",   "Doubles/Contra",    "Doubles/Recontra"};
    // The buttons must stand in the order of `Call`, whose number is the index; `at` throws for
    // one beyond the list.
    return kButtons.at(static_cast<size_t>(call));
}

bool TapIfReady(Client& client, std::string_view path) {
    const bool isReady = Player::CanTap(path);
    if (isReady) client.player.Tap(path);
    return isReady;
}

bool IsReadyToPlay(char letter) {
    // The search comes first, so `Below` is asked only for a card that is there. A card still in
    // motion is not ready, even when it would take a tap.
    return ReadTable().playable.find(letter) != std::string::npos && !tween::IsTweening(Below(CardsLayer(), {letter}));
}

}  // namespace

TableOnScreen ReadTable() {
    TableOnScreen table;
    ReadCards(table);

    const Node& hud = Below(*CardsManager::instance->GetNode().Parent(), "Hud");
    // `stoi` throws if a score's text does not begin with a number.
    const auto number = [&hud](const std::string& path) { return std::stoi(Below(hud, path).Get<Text>()->GetText()); };
    table.gameScore = {number("GameScoreHolder/GameScore/Us/Score"), number("GameScoreHolder/GameScore/Them/Score")};
    table.roundPoints = {number("RoundScore/UsHolder/Us/Score"), number("RoundScore/ThemHolder/Them/Score")};
    for (const std::string seat : {"Bottom", "Right", "Top", "Left"}) {
        // More than one ring may be running, and their names are then joined in this order.
        if (Below(hud, seat + "Seat").GetInChildren<TimeoutCounter>()->IsTimerActive()) table.turn += seat;
    }
    return table;
}

void Say(Client& client, Call call) {
    client.player.TapWhenReady(ButtonOf(call));
}

void PlayCard(Client& client, char letter) {
    if (!client.run.WaitUntil([letter] { return IsReadyToPlay(letter); })) {
        throw std::runtime_error{std::string{"The card "} + letter + " did not become playable"};
    }
    client.player.Tap(Below(CardsLayer(), {letter}));
}

bool TakeTurn(Client& client) {
    const standin::TableView view = client.server.View();
    // Each early return below taps nothing, so the caller can run a frame and ask again.
    if (!view.isMyTurn) return false;
    if (view.phase == standin::Phase::Bidding) return TapIfReady(client, ButtonOf(ChooseCall(view)));
    // The screen lags behind the server while cards fly, so nothing is played until both show the
    // same trick. The test for an empty list also guards the remainder below against division by
    // zero.
    if (view.legal.empty() || ReadTable().trick != view.trick) return false;

    // This varies the choice while keeping runs repeatable: after five tricks with three legal
    // cards, the index is 5 % 3 = 2.
    const char card = view.legal[static_cast<size_t>(view.tricksPlayed) % view.legal.size()];
    if (!IsReadyToPlay(card)) return false;
    // A declaration on offer is tapped first and ends this call; the card then follows in a later
    // one.
    return TapIfReady(client, "Declaration/Announce") || TapIfReady(client, std::string{"Cards/"} + card);
}

void PlayUntil(Client& client, const std::function<bool(const standin::TableView&)>& done, double limit) {
    const double end = Clock::Now() + limit;
    // `done` is asked before the time limit is, so a state reached on the last frame still counts.
    while (!done(client.server.View())) {
        if (Clock::Now() > end) throw std::runtime_error{"The game did not get that far in time"};
        if (!TakeTurn(client)) client.run.Frame();
    }
}

void PlayUntil(Client& client, standin::Phase phase) {
    PlayUntil(client, [phase](const standin::TableView& view) { return view.phase == phase; });
}

}  // namespace orvenda::harness
