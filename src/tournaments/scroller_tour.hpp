#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/node.hpp"
#include "engine/signal.hpp"
#include "lobby/carousel.hpp"

namespace orvenda {

class Item_Effect_Tour;

/// The carousel of the tournaments, with a card for each of the server's list.
class Scroller_Tour final : public Carousel {
public:
    struct Refs {
        Carousel::Setup carousel;
        Template<Item_Effect_Tour> card;
    };

    struct Card {
        std::string name;
        std::int64_t startDate = 0;  ///< Milliseconds since 1970.
        std::int64_t endDate = 0;
    };

    explicit Scroller_Tour(Refs refs) : Carousel{refs.carousel}, _refs{std::move(refs)} {}

    static inline Handle<Scroller_Tour> Instance;

    /// The centred card was tapped. It carries the card's index.
    Signal<int> OnButtonClick;
    /// A card has counted down to its tournament's end.
    Signal<> OnTimerEnd;

    /// Replaces all cards, and centres the first.
    void Init(const std::vector<Card>& cards);
    /// In the order of the cards.
    void UpdateNames(const std::vector<std::string>& names) const;

    /// Only a tap level with the cards moves them.
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;

    Refs _refs;
    std::vector<Item_Effect_Tour*> _cards;
};

}  // namespace orvenda
