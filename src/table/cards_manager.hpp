#pragma once

#include <optional>
#include <vector>

#include "engine/tween.hpp"
#include "table/card.hpp"

namespace orvenda {

/// Moves the 32 cards: the deals, the fan of the player's hand, the plays, the tricks and the declarations. It knows no
/// rules. Points are local to the cards' layer, whose origin is the middle of the table, unless they are called world.
class CardsManager : public Component {
public:
    static constexpr float kFanRadius = 3000;

    struct Refs {
        PerCard<Ref<Card>> cards;                ///< Their nodes are the only children of one layer.
        PerCard<Ref<Node>> cardVisuals;          ///< A second picture of each, to show what another seat declares.
        Ref<Node> playerCardsPositionTransform;  ///< The centre of the circle on which the fan lies.
        Ref<Node> cardsDivideStartPositionRect;  ///< The deck.
        Ref<Node> playerCardToRect;              ///< The player's spot on the table.
        Curve cardsDivideAnimationCurve;         ///< Spreads a dealt packet; read at the times 0 to 4.
        Curve cardPlayAnimationCurve;
        float cardPlayTime = 0.4F;
    };

    explicit CardsManager(Refs refs) : _refs{std::move(refs)} {}

    static inline Handle<CardsManager> instance;

    // Dealing.

    /// A new hand: dealt with `isStart`, else laid out at once, and then beside the rest of the deck with `isBazar`.
    void SetPlayerCards(const std::vector<CardId>& cardsToSet, bool isStart, bool isBazar);
    /// Deals the last cards, each to its place in the hand as that is by then.
    void SetLastCards(const std::vector<CardId>& cardsToSet, const std::vector<int>& lastCardIndices);
    /// Parks every card and forgets the round.
    void ResetCards();
    /// Colours a suit as trump; any other contract colours none.
    void SetTrumpCards(int cardType);

    // Playing.

    /// Blocks the hand and frees the listed cards; all of them for the lead that follows the last deal.
    void MarkPlayableCards(const std::vector<CardId>& playable);
    /// The player has chosen a card.
    void CardSelected(CardId id);
    /// Shows the player's card as played, before the server has confirmed it.
    void PlayPlayerCard(CardId id, Vec2 worldTo);
    /// The server's word on the player's card: confirms the one shown, exchanges it, or plays for the player.
    void SetPlayerPlayedCard(CardId id);
    /// Another seat's card.
    void PlayCard(CardId id, Vec2 worldFrom, Vec2 to, float rotation);
    /// After a pause, the trick goes to its winner.
    void CollectCards(Vec2 to);

    // Declarations.

    /// Raises the cards of an offer, until `ReturnAnnounceCards` or the next play.
    void AnnounceCards(const std::vector<CardId>& offered);
    void ReturnAnnounceCards() { PlayerCardsReposition(); }
    /// The player's declared cards rise and fall back.
    void AnnouncePlayerCardsAndBack(const std::vector<CardId>& declared, float delay);
    /// Fans out another seat's declared cards for two seconds.
    void ShowAnnouncementCards(const std::vector<CardId>& declared, Vec2 from, Vec2 to, float rotation, float delay);

    /// Whether the player has cards in the hand, from the first deal to the last card played.
    bool HoldsAHand() const { return !_playerCards.empty(); }

    /// The point of the fan's circle `angle` degrees to the right of its top.
    Vec2 GetPointInCircle(float radius, float angle) const;

private:
    using Cards = std::vector<Card*>;

    /// The player's card while the server has not answered.
    struct PendingPlay {
        Card* card;
        int handIndex;
    };
    struct DealPace;

    static constexpr float kCardsStartSize = 0.7F;  ///< The scale of a card on the table and in the deck.
    static constexpr float kRaisedRadius = 3100;

    void OnCreate() override;
    void OnFrame() override;

    Card& CardOf(CardId id) const;
    /// Its place in the hand, or -1.
    int HandIndexOf(const Card& card) const;

    // The fan.
    float FanAngle(const Card& card) const;
    Vec2 FanPoint(const Card& card, float radius) const;
    /// Larger for a card that is on offer.
    float RadiusOf(const Card& card) const;
    /// Turns the card up and sends it to its place; gives the tween of its position.
    Tween MoveIntoFan(Card& card, float radius, float turnTime, float moveTime);
    void StackHand(int firstSiblingIndex);
    void SetPlayerCardsUnplayable();
    void PlayerCardsReposition();

    // The deals.
    void LayOutWithoutDeal(bool isBazar);
    void PutOnDeck(Card& card);
    void GatherDeck(size_t count);
    void GiveCardsToUsers();
    void GiveLastCardsToUsers(const Cards& lastCards);
    void DealPackets(const DealPace& pace, void (CardsManager::*onMoveStart)());
    void OnDivideCardMoveStart();
    void OnDivideLastCardMoveStart();
    void ShadeOtherCard(int index);
    void PlayerCardsFirstReposition();
    void PlayerLastCardsFirstReposition(const Cards& lastCards);

    // The trick.
    void AddToBoard(Card& card);
    void FlyFromHand(Card& card, Vec2 to);

    Refs _refs;
    Cards _playerCards;  ///< The hand, from left to right.
    Cards _otherCards;   ///< What the deck held besides the hand, from the bottom up.
    Cards _deck;         ///< Those of them that are still to be dealt.
    Cards _cardsOnBoard;
    Cards _offered;
    Vec2 _fanCentre;  ///< Where the hand was last laid out around.
    int _otherCardsCounter = 0;
    std::optional<PendingPlay> _pending;
    Tween _firstDeal;  ///< Each ends as the dealt cards reach the player.
    Tween _lastDeal;
};

}  // namespace orvenda
