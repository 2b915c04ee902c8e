/*
 * Deals in two rounds, each scheduled in advance as delayed tweens. The other seats' packets are
 * popped from `_deck`, fanned beside it and sent out of sight, while the player's cards go to the
 * middle of the table and a timed call then turns them into the fan. The second round draws on the
 * deck that the first has left, so `SetPlayerCards` comes before `SetLastCards`. Both calls are
 * kept as tweens, which tell the rest of the class whether a deal is running.
 */
#include <algorithm>

#include "engine/node.hpp"
#include "foundation/audio/sound_manager.hpp"
#include "platform/log.hpp"
#include "table/cards_manager.hpp"

namespace orvenda {
namespace {

constexpr float kOutOfSight = 1500;
/// Right, top and left, in the order of dealing.
constexpr std::array<Vec2, 3> kSeatPoints{{{kOutOfSight, 0}, {0, kOutOfSight}, {-kOutOfSight, 0}}};

constexpr float kDeckTilt = 12;
constexpr float kDeckArrivalTime = 1;

constexpr int kFirstPacket = 5;
constexpr int kLastPacket = 3;
constexpr Vec2 kPacketOffset{120, -100};
constexpr Vec2 kPacketSpread{45, -33};
constexpr float kPacketMoveTime = 0.4F;
constexpr float kDrawInterval = 0.1F;
constexpr float kLeaveInterval = 0.01F;

constexpr float kFirstHandDelay = 4.5F;
constexpr float kLastHandDelay = 2.5F;
constexpr float kHandMoveTime = 0.5F;

constexpr float kTurnUpTime = 0.4F;
constexpr float kLoweredRadius = 2900;
constexpr float kRiseDelay = 0.575F;
constexpr float kRiseTime = 1;
constexpr float kMakeRoomTime = 0.8F;
constexpr float kSlotInDelay = 0.3F;

}  // namespace

/// When the other seats' packets are drawn from the deck and when they leave the table.
struct CardsManager::DealPace {
    int packetSize;
    float drawPause;  ///< Between packets.
    float leaveStart;
    float leavePause;
};

void CardsManager::SetPlayerCards(const std::vector<CardId>& cardsToSet, bool isStart, bool isBazar) {
    _playerCards.clear();
    for (const CardId id : cardsToSet) {
        Card& card = CardOf(id);
        // A card listed twice is taken once, as the fan finds a card's place by its first match.
        if (HandIndexOf(card) < 0) _playerCards.push_back(&card);
    }
    isStart ? GiveCardsToUsers() : LayOutWithoutDeal(isBazar);
}

void CardsManager::PutOnDeck(Card& card) {
    card.SetBackImage(true);
    card.DisableShadows();
    card.interactable = false;
    Node& node = card.GetNode();
    tween::Kill(node);
    node.SetScale(kCardsStartSize);
    node.rotation = kDeckTilt;
    node.SetLocalPosition(_refs.cardsDivideStartPositionRect->LocalPosition());
}

void CardsManager::GatherDeck(size_t count) {
    _otherCards.clear();
    for (const auto& suit : _refs.cards) {
        for (Card* card : suit) {
            // The hand's cards are passed over, so a count of 32 simply means all the others: 27
            // beside a hand of 5.
            if (HandIndexOf(*card) >= 0 || _otherCards.size() == count) continue;
            PutOnDeck(*card);
            // Each card goes on top of the one before, so `_otherCards` runs from the bottom up
            // and `_deck.back()` is the top card.
            card->GetNode().SetAsLastSibling();
            _otherCards.push_back(card);
        }
    }
    _deck = _otherCards;
}

void CardsManager::GiveCardsToUsers() {
    // With the hand at the lowest indices and the others moved last, the player's cards form the
    // bottom of the deck and are not in the way of the draws.
    StackHand(0);
    GatherDeck(size_t{kSuitCount} * kCardsPerSuit);
    for (Card* card : _playerCards) PutOnDeck(*card);

    const Vec2 deck = _refs.cardsDivideStartPositionRect->LocalPosition();
    for (const auto& suit : _refs.cards) {
        for (Card* card : suit) {
            card->GetNode().SetLocalPosition({deck.x, kOutOfSight});
            tween::LocalPosition(card->GetNode(), deck, kDeckArrivalTime);
        }
    }
    // The lowest card casts the shadow of the whole deck.
    if (!_playerCards.empty()) _playerCards.front()->EnableShadow(Card::kPlayShadow, true);

    _otherCardsCounter = 0;
    DealPackets({.packetSize = kFirstPacket, .drawPause = 0.5F, .leaveStart = 1.7F, .leavePause = 1},
                &CardsManager::OnDivideCardMoveStart);
    // The last packet of the others leaves from 3.8 seconds and is gone by about 4.24, before the
    // player's cards start at 4.5.
    for (Card* card : _playerCards) tween::LocalPosition(card->GetNode(), {}, kHandMoveTime).Delay(kFirstHandDelay);
    // Timed for the moment the cards arrive, 5 seconds after the start.
    _firstDeal = tween::Call(*this, kFirstHandDelay + kHandMoveTime, [this] { PlayerCardsFirstReposition(); });
}

void CardsManager::DealPackets(const DealPace& pace, void (CardsManager::*onMoveStart)()) {
    const Vec2 deck = _refs.cardsDivideStartPositionRect->LocalPosition();
    const int count = pace.packetSize * static_cast<int>(kSeatPoints.size());
    for (int dealt = 0; dealt < count; ++dealt) {
        if (_deck.empty()) return log::Warning("The deck has too few cards to show the deal");
        Node& node = _deck.back()->GetNode();
        _deck.pop_back();

        const int seat = dealt / pace.packetSize;
        // In packets of 5, card 7 goes to seat 1 with 2 cards to follow. The curve is read at that
        // number, so the last card of a packet reads it at 0.
        const int cardsToFollow = pace.packetSize - 1 - dealt % pace.packetSize;
        const float spread = _refs.cardsDivideAnimationCurve.Evaluate(static_cast<float>(cardsToFollow));
        const auto packet = static_cast<float>(seat);
        const auto card = static_cast<float>(dealt);
        // Both moves are queued on the same node. In the first deal card 7 is drawn at 1 + 0.5 +
        // 0.7 = 2.2 seconds and leaves at 1.7 + 1 + 0.07 = 2.77.
        tween::LocalPosition(node, deck + kPacketOffset + kPacketSpread * spread, kPacketMoveTime)
            .Ease(ease::OutExpo)
            .Delay(kDeckArrivalTime + pace.drawPause * packet + kDrawInterval * card)
            .OnStart([this, onMoveStart] { (this->*onMoveStart)(); });
        tween::LocalPosition(node, kSeatPoints[seat], kPacketMoveTime)
            .Delay(pace.leaveStart + pace.leavePause * packet + kLeaveInterval * card);
    }
}

void CardsManager::OnDivideCardMoveStart() {
    constexpr int kFirstShaded = 23;
    // True at 0, 5 and 10, so the sound plays once for each packet.
    if (_otherCardsCounter % kFirstPacket == 0) SoundManager::instance->PlaySingle(sfx::kDealCards);
    // Goes from 23 down to 9 over the 15 draws. In a deck of 27 that is three places below the
    // card being drawn.
    ShadeOtherCard(kFirstShaded - _otherCardsCounter++);
}

void CardsManager::OnDivideLastCardMoveStart() {
    if (_otherCardsCounter % kLastPacket == 0) SoundManager::instance->PlaySingle(sfx::kDealCards);
    ShadeOtherCard(_otherCardsCounter++);
}

void CardsManager::ShadeOtherCard(int index) {
    // The list may hold cards that have joined the hand since it was made; those are passed over.
    if (index < 0 || index >= std::ssize(_otherCards) || HandIndexOf(*_otherCards[index]) >= 0) return;
    _otherCards[index]->EnableShadow(Card::kBoardShadow, true);
}

void CardsManager::PlayerCardsFirstReposition() {
    SetPlayerCardsUnplayable();
    for (Card* card : _playerCards) {
        MoveIntoFan(*card, kLoweredRadius, kTurnUpTime, kTurnUpTime);
        // Scheduled after `MoveIntoFan`, which kills the node's earlier tweens. The card first
        // goes to the lower circle in 0.4 seconds, and from 0.575 on it rises to the true one.
        tween::LocalPosition(card->GetNode(), FanPoint(*card, kFanRadius), kRiseTime)
            .Delay(kRiseDelay)
            .Ease(ease::InOutExpo);
    }
}

void CardsManager::SetLastCards(const std::vector<CardId>& cardsToSet, const std::vector<int>& lastCardIndices) {
    // After a very quick bidding the first deal is still under way. Its end would take the turn from the player.
    if (_firstDeal.IsActive()) {
        // Finished before any card is inserted below, so that the first deal ends with the hand it
        // began with.
        for (Card* card : _otherCards) tween::Complete(card->GetNode());
        _firstDeal.Complete();
    }

    Cards lastCards;
    for (size_t i = 0; i < cardsToSet.size(); ++i) {
        Card& card = CardOf(cardsToSet[i]);
        // A card already held is skipped, but `i` moves on, so the remaining cards keep their own
        // places.
        if (HandIndexOf(card) >= 0) continue;
        const int end = static_cast<int>(_playerCards.size());
        const int wanted = i < lastCardIndices.size() ? lastCardIndices[i] : -1;
        const bool hasPlace = wanted >= 0 && wanted <= end;
        if (!hasPlace) log::Warning("A dealt card has no place in the hand and goes to its end");
        // Places apply one after another, each to the hand as grown so far: X at 0 and Y at 3 turn
        // A B C D E into X A B Y C D E.
        _playerCards.insert(_playerCards.begin() + (hasPlace ? wanted : end), &card);
        lastCards.push_back(&card);
    }
    StackHand(0);
    GiveLastCardsToUsers(lastCards);
}

void CardsManager::GiveLastCardsToUsers(const Cards& lastCards) {
    // The player's new cards may be among the backs in the deck, and must not be dealt to another seat.
    for (Card* card : lastCards) std::erase(_deck, card);

    // Starting at 3, the nine draws shade places 3 to 11, and the sound still falls on the first
    // card of each packet, at 3, 6 and 9.
    _otherCardsCounter = kLastPacket;
    DealPackets({.packetSize = kLastPacket, .drawPause = 0.1F, .leaveStart = 1.5F, .leavePause = 0.4F},
                &CardsManager::OnDivideLastCardMoveStart);
    // The deck's backs are real cards, so the player's new ones may have left with the first
    // round. If all three did, 12 cards less 9 dealt leave 3 over, which are moved out of sight.
    for (Card* spare : std::exchange(_deck, {})) spare->GetNode().SetLocalPosition(kSeatPoints.back());

    for (Card* card : lastCards) {
        // Also fetches back a card that had already flown to another seat, and stops its tweens.
        PutOnDeck(*card);
        tween::LocalPosition(card->GetNode(), {}, kHandMoveTime).Delay(kLastHandDelay);
    }
    // The list is captured by value, because the caller's is gone when the call comes 3 seconds
    // later.
    _lastDeal = tween::Call(*this, kLastHandDelay + kHandMoveTime,
                            [this, lastCards] { PlayerLastCardsFirstReposition(lastCards); });
}

void CardsManager::PlayerLastCardsFirstReposition(const Cards& lastCards) {
    for (Card* card : _playerCards) {
        card->SetPlayShadow();
        // `RadiusOf` keeps offered cards raised while the hand is spread anew.
        const Tween move = MoveIntoFan(*card, RadiusOf(*card), kTurnUpTime, kMakeRoomTime);
        // Cards already held start at once and make room; the new ones wait 0.3 seconds before
        // sliding in.
        if (std::ranges::count(lastCards, card) > 0) move.Delay(kSlotInDelay).Ease(ease::InOutExpo);
    }
}

}  // namespace orvenda
