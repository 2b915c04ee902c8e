#include "tournaments/scroller_tour.hpp"

#include "engine/ui/scroll_view.hpp"
#include "tournaments/item_effect_tour.hpp"

namespace orvenda {
namespace {

constexpr float kCardPitch = 400;
constexpr float kStripHeight = 100;
/// How far above or below the middle of the screen a tap may be, in world units.
constexpr float kTapReach = 3;

}  // namespace

void Scroller_Tour::OnCreate() {
    Carousel::OnCreate();
    Instance = this;
}

void Scroller_Tour::Init(const std::vector<Card>& cards) {
    for (Item_Effect_Tour* old : std::exchange(_cards, {})) {
        // It lives until the frame ends, and its index may be another tournament's by now.
        old->GetNode().SetActive(false);
        old->GetNode().Destroy();
    }

    Node& strip = _refs.carousel.scrollrect->Content();
    strip.sizeDelta = {kCardPitch * static_cast<float>(cards.size() + 1), kStripHeight};
    for (const Card& card : cards) {
        const int index = static_cast<int>(_cards.size());
        Item_Effect_Tour& item = *_cards.emplace_back(&Instantiate(_refs.card, strip));
        item.GetNode().anchoredPosition = {kCardPitch * static_cast<float>(index + 1) - strip.sizeDelta.x / 2, 0};
        item.SetIndex(index);
        item.UpdateName(card.name);
        item.InitTimer(card.startDate, card.endDate);
    }
    SetItems({_cards.begin(), _cards.end()});
    CenterOn(0);
}

void Scroller_Tour::UpdateNames(const std::vector<std::string>& names) const {
    for (size_t i = 0; i < _cards.size() && i < names.size(); ++i) _cards[i]->UpdateName(names[i]);
}

void Scroller_Tour::OnPointerClick(const PointerEvent& event) {
    if (std::abs(event.WorldPressPosition().y) < kTapReach) Carousel::OnPointerClick(event);
}

}  // namespace orvenda
