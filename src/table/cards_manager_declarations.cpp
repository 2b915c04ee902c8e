/*
 * Plays the card movements of a declaration. Offered cards rise in the player's hand, and cards
 * that are declared rise and fall back once. ShowAnnouncementCards works apart from the hand, with
 * the nodes in `_refs.cardVisuals`, which slide onto the table, fan out, fold and slide back. The
 * movements are tweens started together and told apart by their delays, so the functions return
 * before anything has moved.
 */
#include "engine/node.hpp"
#include "table/cards_manager.hpp"

namespace orvenda {
namespace {

constexpr float kRaiseTime = 0.5F;

constexpr float kAnnouncementDelay = 0.21F;  // From sliding in to fanning out.
constexpr float kAnnouncementTime = 0.3F;    // Of fanning out and of folding.
constexpr float kAnnouncementSlideTime = 0.4F;
constexpr float kAnnouncementStay = 2;
constexpr int kFanBackPerCard = 9;  // Degrees.
constexpr int kFanStep = 14;
constexpr float kStartStagger = 20;
constexpr int kTopSiblingIndex = 5;

}  // namespace

// Cards that are not in the hand are skipped. The rest are noted in `_offered` even when they
// can't rise yet.
void CardsManager::AnnounceCards(const std::vector<CardId>& offered) {
    for (const CardId id : offered) {
        Card& card = CardOf(id);
        if (HandIndexOf(card) < 0) continue;
        _offered.push_back(&card);
        // The leader's offer comes while the last cards are being dealt, and is raised when they join the fan.
        if (!_lastDeal.IsActive()) MoveIntoFan(card, kRaisedRadius, kRaiseTime, kRaiseTime);
    }
}

void CardsManager::AnnouncePlayerCardsAndBack(const std::vector<CardId>& declared, float delay) {
    for (const CardId id : declared) {
        Card& card = CardOf(id);
        if (HandIndexOf(card) < 0) continue;
        card.SetBackImage(false);
        tween::Complete(card.GetNode());  // It falls back to where it starts, which must be its place.
        // Two yoyo loops make one rise and one fall of 0.5 seconds each.
        tween::LocalPosition(card.GetNode(), FanPoint(card, kRaisedRadius), kRaiseTime)
            .Loops(2, Loop::Yoyo)
            .Delay(delay);
    }
}

void CardsManager::ShowAnnouncementCards(const std::vector<CardId>& declared, Vec2 from, Vec2 to, float rotation,
                                         float delay) {
    const int count = static_cast<int>(declared.size());
    for (int i = 0; i < count; ++i) {
        Node& visual = *_refs.cardVisuals.at(declared[i].cardType).at(declared[i].cardNumber);
        // An earlier show of the same card may still be running, and its last step would switch
        // the card off during this one.
        tween::Kill(visual);
        visual.SetActive(true);
        visual.SetSiblingIndex(kTopSiblingIndex - i);

        // Turns the fan back by about half its width. Three cards get -13, 1 and 15 degrees, as 27
        // / 2 is cut to 13.
        const int spread = kFanStep * i - kFanBackPerCard * count / 2;
        visual.rotation = rotation;
        tween::Rotate(visual, rotation + static_cast<float>(spread), kAnnouncementTime)
            .Ease(ease::OutBack)
            .Delay(delay + kAnnouncementDelay);
        tween::Rotate(visual, rotation, kAnnouncementTime).Ease(ease::OutExpo).Delay(delay + kAnnouncementStay);

        visual.SetLocalPosition(from + Vec2{kStartStagger * static_cast<float>(i), 0});
        tween::LocalPosition(visual, to, kAnnouncementSlideTime).Ease(ease::OutExpo).Delay(delay);
        // Starts with the folding at 2 seconds and outlasts it by 0.1, so the card is folded
        // before it is hidden. The capture refers to the node itself, not to the local name.
        tween::LocalPosition(visual, from, kAnnouncementSlideTime)
            .Delay(delay + kAnnouncementStay)
            .OnComplete([&visual] { visual.SetActive(false); });
    }
}

}  // namespace orvenda
