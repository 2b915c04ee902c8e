/*
 * Builds the cards of the table and the points they travel between, and gives both to one
 * CardsManager. Every card is made twice, as a playable Card and as a smaller picture for
 * declarations, each kind in a layer of its own and indexed by suit and number. The seats' spots
 * and the cards must exist before the manager is added, since it takes references to them.
 */
#include "scenes/table/cards.hpp"

#include "scenes/kit/kit.hpp"
#include "scenes/table/layout.hpp"
#include "scenes/table/pictures.hpp"
#include "table/gameplay_cards.hpp"

namespace orvenda {
namespace {

using table_layout::kTrickCentre;

constexpr Color kTrumpTint = Color::Hex(0xFFE9A6);
constexpr Vec2 kShadowSize{340, 460};
// Size of the pictures in the Declared layer, 0.62 of a playable card.
constexpr Vec2 kDeclaredCardSize = Card::kSize * 0.62F;

/// From the bottom edge to the middle of the fan's highest card.
constexpr float kFanHeight = 56;
constexpr Vec2 kDeck{-410, 250};
constexpr float kOutOfSight = 1500;

Card& BuildCard(Node& layer, CardId id, const Sprite& face) {
    const Placement whole = place::Centre({}, Card::kSize);
    Node& root = layer.AddChild(CardDeserializer::GetCard(id.cardType, id.cardNumber), whole);
    // The touch area below takes half of this container's height plus half a card. At card size
    // that is one whole card. If the container grows about its middle to 1.2 cards, the area is
    // 0.6 + 0.5 = 1.1 cards from the new bottom, so its top is still the card's top.
    Node& container = root.AddChild("Container", whole);
    // It follows the container's bottom as that grows, but never reaches above the card.
    container
        .AddChild("Touch", {.anchorMin = anchor::kBottomLeft,
                            .anchorMax = anchor::kRight,
                            .pivot = anchor::kBottom,
                            .sizeDelta = {0, Card::kSize.y / 2}})
        .Add<Hit_Zone>();
    // The pictures are added to the container in the order listed, from the shadows to the back.
    // The blocked trump colour is derived from the trump tint, so changing the tint changes both.
    return root.Add<Card>({
        .id = id,
        .container = &container,
        .shadows = {&kit::Plate(container, "BoardShadow", place::Centre({4, -7}, kShadowSize), "cards/shadow"),
                    &kit::Plate(container, "PlayShadow", place::Centre({-7, 2}, kShadowSize), "cards/shadow")},
        .background = &container.AddChild("Face", whole).Add<Image>({.sprite = face}),
        .foreground = &kit::Plate(container, "Sheen", whole, "cards/sheen"),
        .backimage = &kit::Plate(container, "Back", whole, "cards/back"),
        .trumpColor = kTrumpTint,
        .trumpBlockedColor = kTrumpTint * Card::kBlockedGrey,
    });
}

/// It turns about a point below its bottom edge, as a card does in a hand.
Node& BuildDeclaredCard(Node& layer, CardId id, const Sprite& face) {
    // The negative pivot puts the turning point 12% of the card's height below its bottom edge.
    Node& root = layer.AddChild(CardDeserializer::GetCard(id.cardType, id.cardNumber),
                                {.pivot = {0.5, -0.12}, .sizeDelta = kDeclaredCardSize});
    // Given as a share of the card, so it shrinks along with it: a width of 340 becomes 340 *
    // 0.62, about 211.
    kit::Plate(root, "Shadow", kit::Share(kShadowSize.x / Card::kSize.x), "cards/shadow");
    root.AddChild("Face").Add<Image>({.sprite = face});
    return root;
}

// Makes a node without size that serves only as a position.
Node* Spot(Node& parent, std::string name, Vec2 point, Vec2 offset) {
    return &parent.AddChild(std::move(name), place::Around(point, offset, {}));
}

/// `outward` points from the middle of the table to the seat's `edge`; its declarations stop `inset` short of that.
User::Spots BuildSpots(Node& layer, std::string name, Vec2 edge, Vec2 outward, float trickReach, float inset) {
    constexpr float kBeyondEdge = 460;  // Hides the longest declaration while it waits for its turn.
    Node& spots = layer.AddChild(std::move(name));
    // For the right seat, with outward {1, 0} and an inset of 260, a declaration waits 460 beyond
    // the right edge and stops 260 inside it. The bottom seat's inset is 0, so its declarations
    // stop on the edge itself.
    return {.cardFromPositionTransform = Spot(spots, "Won", anchor::kCentre, outward * kOutOfSight),
            .cardToPositionTransform = Spot(spots, "Played", anchor::kCentre, kTrickCentre + outward * trickReach),
            .cardShowFromPositionTransform = Spot(spots, "DeclaredFrom", edge, outward * kBeyondEdge),
            .cardShowToPositionTransform = Spot(spots, "DeclaredTo", edge, outward * -inset)};
}

template <class T>
PerCard<Ref<T>> EachSuit(const PerCard<T*>& made) {
    // Expands to one RefsOf call per suit inside a single initialiser, so no empty Ref has to
    // exist while the result is being filled.
    return [&]<std::size_t... Suit>(std::index_sequence<Suit...>) {
        return PerCard<Ref<T>>{RefsOf(made[Suit])...};
    }
    (std::make_index_sequence<kSuitCount>{});
}

}  // namespace

CardsParts BuildCards(Node& parent) {
    const auto screen = kit::Screen(parent, "GameplayCards", kit::order::kTableCards);
    Node& root = screen.root;
    root.Add<GameplayCards>(*screen.group);

    // The manager is left out here and set at the end, since it needs these spots first.
    CardsParts parts{.bottom = BuildSpots(root, "BottomSpots", anchor::kBottom, {0, -1}, 108, 0),
                     .right = BuildSpots(root, "RightSpots", anchor::kRight, {1, 0}, 246, 260),
                     .top = BuildSpots(root, "TopSpots", anchor::kTop, {0, 1}, 122, 272),
                     .left = BuildSpots(root, "LeftSpots", anchor::kLeft, {-1, 0}, 246, 260)};
    // The fan's circle has its centre one radius below its highest point, so its top comes out
    // kFanHeight, 56, above the bottom edge.
    Node& fanCentre = *Spot(root, "FanCentre", anchor::kBottom, {0, kFanHeight - CardsManager::kFanRadius});
    Node& deck = *Spot(root, "Deck", anchor::kCentre, kDeck);

    Node& layer = root.AddChild("Cards");
    Node& declared = root.AddChild("Declared");
    const PerCard<Sprite> faces = CardFaces();
    PerCard<Card*> cards{};
    PerCard<Node*> visuals{};
    for (int suit = 0; suit < kSuitCount; ++suit) {
        for (int number = 0; number < kCardsPerSuit; ++number) {
            cards[suit][number] = &BuildCard(layer, {suit, number}, faces[suit][number]);
            visuals[suit][number] = &BuildDeclaredCard(declared, {suit, number}, faces[suit][number]);
        }
    }
    // Both tables must be full by now, because EachSuit turns each pointer into a reference. The
    // player's own cards go to the same spot as the bottom seat's played cards.
    parts.manager = &root.Add<CardsManager>({
        .cards = EachSuit(cards),
        .cardVisuals = EachSuit(visuals),
        .playerCardsPositionTransform = fanCentre,
        .cardsDivideStartPositionRect = deck,
        .playerCardToRect = parts.bottom.cardToPositionTransform,
        .cardsDivideAnimationCurve = {{0, 0}, {4, 3.4F, ease::OutSine}},
        .cardPlayAnimationCurve = {{0, 0}, {1, 1, ease::OutCubic}},
    });
    return parts;
}

}  // namespace orvenda
