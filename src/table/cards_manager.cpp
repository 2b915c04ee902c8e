/*
 * Keeps the cards in lists for hand, deck and board, and works out where each one flies. A chosen
 * card goes from `CardSelected` to the game manager; `PlayPlayerCard` shows it at once and
 * remembers it, and `SetPlayerPlayedCard` later settles that memory. Plays pass through
 * `AddToBoard`, which takes the card out of the other lists. As a card's angle depends on its
 * index and on the size of the hand, the fan is laid out anew after the player's plays.
 */
#include "table/cards_manager.hpp"

#include <algorithm>

#include "engine/node.hpp"
#include "foundation/audio/sound_manager.hpp"
#include "table/game_manager.hpp"

namespace orvenda {
namespace {

constexpr Vec2 kParkingPoint{1600, 0};
constexpr size_t kFullHand = 8;

constexpr float kFanStep = 2.4F;  // Degrees from card to card.
constexpr float kHandScale = 1.1F;
constexpr float kRepositionTime = 0.5F;
// `AddToBoard` counts sibling indices from 1, so a hand that starts at 4 leaves 1 to 3 for the
// trick beneath it.
constexpr int kAboveTrick = 4;

constexpr float kCardsPlayStartSize = 0.2F;
constexpr float kCollectDelay = 0.75F;
constexpr float kCollectTime = 0.5F;
constexpr float kCollectedScale = 0.5F;

}  // namespace

void CardsManager::OnCreate() {
    instance = this;
    ResetCards();
}

// The fan stays on the bottom edge when the window changes its shape.
void CardsManager::OnFrame() {
    const Vec2 centre = _refs.playerCardsPositionTransform->LocalPosition();
    // The exchange comes first, so the new centre is noted even during a deal. Nothing is lost by
    // returning then, because the step that ends a deal reads the centre afresh.
    if (std::exchange(_fanCentre, centre) == centre || _firstDeal.IsActive() || _lastDeal.IsActive()) return;
    for (Card* card : _playerCards) MoveIntoFan(*card, RadiusOf(*card), kRepositionTime, kRepositionTime);
}

Card& CardsManager::CardOf(CardId id) const {
    // `at` throws for a suit or number out of range.
    return *_refs.cards.at(id.cardType).at(id.cardNumber);
}

int CardsManager::HandIndexOf(const Card& card) const {
    const auto found = std::ranges::find(_playerCards, &card);
    return found == _playerCards.end() ? -1 : static_cast<int>(found - _playerCards.begin());
}

void CardsManager::ResetCards() {
    const auto park = [](Node& node) {
        tween::Kill(node);
        node.SetLocalPosition(kParkingPoint);
    };
    // Stops the calls waiting on this object, such as the end of a deal or the collection of a
    // trick, which would move cards that are already parked.
    tween::Kill(*this);
    for (const auto& suit : _refs.cards) {
        for (Card* card : suit) {
            park(card->GetNode());
            card->GetNode().SetScale(kCardsStartSize);
            card->ResetCard();
        }
    }
    for (const auto& suit : _refs.cardVisuals) {
        for (Node* visual : suit) {
            park(*visual);
            visual->SetActive(false);
        }
    }
    for (Cards* cards : {&_playerCards, &_otherCards, &_deck, &_cardsOnBoard, &_offered}) cards->clear();
    _pending.reset();
}

void CardsManager::SetTrumpCards(int cardType) {
    if (cardType < 0 || cardType >= kSuitCount) return;
    // Marks are only added here. `ResetCards` takes them away, so it has to run before another
    // suit becomes trump.
    for (Card* card : _refs.cards[cardType]) card->SetTrump(true);
}

// The fan.

Vec2 CardsManager::GetPointInCircle(float radius, float angle) const {
    return _refs.playerCardsPositionTransform->LocalPosition() + Heading(angle) * radius;
}

float CardsManager::FanAngle(const Card& card) const {
    const float middle = (static_cast<float>(_playerCards.size()) - 1) / 2;
    // With 8 cards the middle is 3.5, and the angles run from -8.4 to 8.4 degrees. The card must
    // be in the hand, as an index of -1 would give a place left of the first.
    return kFanStep * (static_cast<float>(HandIndexOf(card)) - middle);
}

Vec2 CardsManager::FanPoint(const Card& card, float radius) const {
    return GetPointInCircle(radius, FanAngle(card));
}

float CardsManager::RadiusOf(const Card& card) const {
    return std::ranges::count(_offered, &card) > 0 ? kRaisedRadius : kFanRadius;
}

Tween CardsManager::MoveIntoFan(Card& card, float radius, float turnTime, float moveTime) {
    Node& node = card.GetNode();
    card.SetBackImage(false);
    // Earlier moves must go first, delayed ones too, or they would pull the card off its new
    // course.
    tween::Kill(node);
    node.SetScale(kHandScale);
    // The rotation takes the opposite sign of the angle, which counts to the right.
    tween::Rotate(node, -FanAngle(card), turnTime);
    return tween::LocalPosition(node, FanPoint(card, radius), moveTime);
}

void CardsManager::StackHand(int firstSiblingIndex) {
    for (Card* card : _playerCards) card->GetNode().SetSiblingIndex(firstSiblingIndex++);
}

void CardsManager::SetPlayerCardsUnplayable() {
    for (Card* card : _playerCards) {
        card->interactable = false;
        card->SetFreeColor();
        card->SetPlayShadow();
    }
}

void CardsManager::PlayerCardsReposition() {
    _offered.clear();
    for (Card* card : _playerCards) MoveIntoFan(*card, kFanRadius, kRepositionTime, kRepositionTime);
}

void CardsManager::LayOutWithoutDeal(bool isBazar) {
    constexpr size_t kLeftAfterFirstDeal = 12;
    SetPlayerCardsUnplayable();
    StackHand(kAboveTrick);
    PlayerCardsReposition();
    if (isBazar) GatherDeck(kLeftAfterFirstDeal);
}

// Playing.

void CardsManager::MarkPlayableCards(const std::vector<CardId>& playable) {
    // The game manager is asked for the first lead only while the hand is full, as the size is
    // tested first.
    const bool isFreeLead = _playerCards.size() == kFullHand && GameManager::instance->TakeFirstLead();
    for (Card* card : _playerCards) {
        card->SetActiveForPlay(isFreeLead || std::ranges::find(playable, card->Id()) != playable.end());
    }
}

void CardsManager::CardSelected(CardId id) {
    // Blocking before sending keeps a second press from choosing another card.
    SetPlayerCardsUnplayable();
    GameManager::instance->sendPlayedCard(id);
}

void CardsManager::PlayPlayerCard(CardId id, Vec2 worldTo) {
    Card& card = CardOf(id);
    // The index has to be read now, because `FlyFromHand` removes the card from the hand.
    _pending = PendingPlay{&card, HandIndexOf(card)};
    tween::Complete(card.GetNode());
    FlyFromHand(card, card.GetNode().Parent()->WorldToLocal(worldTo));
}

void CardsManager::SetPlayerPlayedCard(CardId id) {
    Card& card = CardOf(id);
    // Taken out on every path, so the next confirmation is not compared with an old play.
    const std::optional<PendingPlay> shown = std::exchange(_pending, std::nullopt);
    if (shown && shown->card == &card) return;

    if (shown) {
        // The hand is one card shorter now: a card from index 7 of 8 returns to index 7 of 7,
        // which is the end and still allowed.
        const int place = std::clamp(shown->handIndex, 0, static_cast<int>(_playerCards.size()));
        _playerCards.insert(_playerCards.begin() + place, shown->card);
        // Off the board, the returned card is again only in the hand, and the reposition in
        // `FlyFromHand` brings it back to the fan.
        std::erase(_cardsOnBoard, shown->card);
        StackHand(kAboveTrick);
        tween::Kill(card.GetNode());
    } else {
        tween::Complete(card.GetNode());
    }
    FlyFromHand(card, _refs.playerCardToRect->LocalPosition());
}

void CardsManager::FlyFromHand(Card& card, Vec2 to) {
    // Comes before `AddToBoard`, while the played card is still in the hand, so that it is lowered
    // too.
    for (Card* held : _playerCards) held->unselectCard();
    AddToBoard(card);
    Node& node = card.GetNode();
    tween::Rotate(node, 0, _refs.cardPlayTime).Ease(_refs.cardPlayAnimationCurve);
    tween::LocalPosition(node, to, _refs.cardPlayTime).Ease(_refs.cardPlayAnimationCurve);
    SetPlayerCardsUnplayable();
    // Must follow `AddToBoard`: the fan then closes the gap, and the played card, no longer in the
    // hand, keeps its flight.
    PlayerCardsReposition();
}

void CardsManager::PlayCard(CardId id, Vec2 worldFrom, Vec2 to, float rotation) {
    Card& card = CardOf(id);
    Node& node = card.GetNode();
    tween::Kill(node);
    node.SetWorldPosition(worldFrom);
    node.SetScale(kCardsPlayStartSize);
    node.rotation = rotation;
    AddToBoard(card);
    tween::LocalPosition(node, to, _refs.cardPlayTime).Ease(_refs.cardPlayAnimationCurve);
}

void CardsManager::AddToBoard(Card& card) {
    // Erasing from the board as well keeps a card from lying there twice, and makes `back()` below
    // the top one of the others.
    for (Cards* cards : {&_playerCards, &_deck, &_cardsOnBoard}) std::erase(*cards, &card);
    Node& node = card.GetNode();
    node.SetSiblingIndex(_cardsOnBoard.empty() ? 1 : _cardsOnBoard.back()->GetNode().SiblingIndex() + 1);
    _cardsOnBoard.push_back(&card);
    card.SetForBoard(0);
    tween::Scale(node, kCardsStartSize, _refs.cardPlayTime / 2).Ease(_refs.cardPlayAnimationCurve);
    SoundManager::instance->PlaySingle(sfx::kPlayCard);
}

void CardsManager::CollectCards(Vec2 to) {
    // The trick is taken off the board at once, so a card played during the 0.75 seconds starts a
    // new trick and is not swept away with this one.
    tween::Call(*this, kCollectDelay, [to, trick = std::exchange(_cardsOnBoard, {})] {
        for (Card* card : trick) {
            tween::Kill(card->GetNode());
            tween::LocalPosition(card->GetNode(), to, kCollectTime);
            tween::Scale(card->GetNode(), kCollectedScale, kCollectTime);
        }
    });
}

}  // namespace orvenda
