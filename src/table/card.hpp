#pragma once

#include <array>

#include "engine/component.hpp"
#include "engine/pointer.hpp"
#include "net/card_deserializer.hpp"

namespace orvenda {

class Image;

/// One `T` for each card of the deck, by suit and number.
template <class T>
using PerCard = std::array<std::array<T, kCardsPerSuit>, kSuitCount>;

/// One of the table's 32 cards: shows its looks, rises under the pointer, and is played by a press or by a finger that
/// slides onto it and lifts. Where it lies is up to `CardsManager`.
class Card : public Component, public HoverHandler, public PressHandler, public DragHandler, public DropHandler {
public:
    static constexpr Vec2 kSize{280, 400};
    static constexpr Color kBlockedGrey = Color::Hex(0xAEAEAE);

    enum Shadow { kBoardShadow, kPlayShadow };

    struct Refs {
        CardId id;
        Ref<Node> container;  ///< What rises. It grows meanwhile, so that the pointer does not fall off it.
        std::array<Ref<Image>, 2> shadows;  ///< By `Shadow`.
        Ref<Image> background;
        Ref<Image> foreground;
        Ref<Image> backimage;
        Color trumpColor;
        Color simpleColor;
        Color trumpBlockedColor = kBlockedGrey;
        Color simpleBlockedColor = kBlockedGrey;
    };

    explicit Card(Refs refs) : _refs{refs} {}

    /// The card may be played now.
    bool interactable = false;

    CardId Id() const { return _refs.id; }
    bool IsTrump() const { return _isTrump; }
    bool IsFaceDown() const;

    void SetActiveForPlay(bool playable);
    void SetFreeColor();
    void SetBlockedColor();
    void SetTrump(bool value);
    /// The look of a card on the table; the hand's shadow stays for `delay` seconds more.
    void SetForBoard(float delay);
    void SetPlayShadow();
    void SetBoardShadow();
    void DisableShadows();
    void EnableShadow(Shadow shadow, bool active);
    void SetBackImage(bool active);
    /// Lowers the card.
    void unselectCard();
    /// Forgets the round.
    void ResetCard();

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrop(const PointerEvent& event) override;

private:
    void OnCreate() override;
    /// The leader's turn begins while the last cards still lie face down, and none may be played unseen.
    bool CanBeChosen() const { return interactable && !IsFaceDown(); }
    void PlayCard();

    Refs _refs;
    bool _isTrump = false;
    bool _entered = false;
    bool _played = false;  ///< Just chosen, so the pointer does not raise it.
};

}  // namespace orvenda
