/*
 * Shows the last trick in a window through which two groups of card images roll in turn. Both
 * public calls first swap the groups, which sends the shown one below and brings the other from
 * above, and then fill the incoming group as it starts to move, so the leaving one keeps its old
 * cards.
 */
#include "engine/tween.hpp"
#include "engine/ui/image.hpp"
#include "table/game_menu_manager.hpp"

namespace orvenda {
namespace {

constexpr float kRollDistance = 200;
constexpr float kRollTime = 1;

}  // namespace

void GameMenuManager::ShowPlayedCards(const std::array<CardId, kSeatCount>& cards, int winCardIndex) {
    const LastTrick::Group& group = ExchangeShowCardGroups();
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const CardId card = cards[seat];
        group.showCardImages[seat]->sprite = _refs.lastTrick.cardSprites.at(card.cardType).at(card.cardNumber);
        group.showCardBackgroundImages[seat]->SetEnabled(seat == winCardIndex);
    }
}

void GameMenuManager::ShowCardsBack() {
    const LastTrick::Group& group = ExchangeShowCardGroups();
    for (Image* card : group.showCardImages) card->sprite = _refs.lastTrick.cardBackSprite;
    for (Image* mark : group.showCardBackgroundImages) mark->SetEnabled(false);
}

const GameMenuManager::LastTrick::Group& GameMenuManager::ExchangeShowCardGroups() {
    const auto roll = [](Node& group, float y) {
        tween::Kill(group);
        tween::LocalY(group, y, kRollTime).Ease(ease::OutBack);
    };
    roll(*_refs.lastTrick.groups[_lastShowCard].rect, -kRollDistance);
    _lastShowCard = 1 - _lastShowCard;
    const LastTrick::Group& next = _refs.lastTrick.groups[_lastShowCard];
    // A group that has left rests at y -200, so it must jump to 200 before it can roll down to 0.
    next.rect->SetLocalPosition({0, kRollDistance});
    roll(*next.rect, 0);
    return next;
}

}  // namespace orvenda
