/*
 * Shows the player's badges as a strip of items, each with either a badge or its empty slot.
 * BadgeStrip passes an item's taps on through onItemClick and is reached through its static
 * instance, set in OnCreate. The owner clears the strip, shows items by row index and then focuses
 * one.
 */
#include "tournaments/badges/badge_strip.hpp"

#include "engine/clock.hpp"
#include "engine/node.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "tournaments/badges/strip_scrolling.hpp"

namespace orvenda {
namespace {

constexpr float kShineInterval = 4;
constexpr float kShineTime = 1;

}  // namespace

void BadgeUserInfo::Initialize(int level, const std::string& id) {
    if (level > 0) _refs.badge->Initialize(level, id);
    _refs.badge->GetNode().SetActive(level > 0);
    _refs.slot.Show(id);
    _refs.slot.root->SetActive(level <= 0);
    _id = id;
}

void BadgeUserInfo::SetActive(bool active) const {
    GetNode().SetActive(active);
}

void BadgeUserInfo::OnFrame() {
    // The cooldown runs on while the button can't be tapped, so an item shines on the first frame
    // it can be again, if the 4 have passed. They count from the start of a shine that takes 1, so
    // one ends before the next begins.
    if (_cooldown > 0) {
        _cooldown -= Clock::Delta();
    } else if (_refs.button->interactable) {
        Shine();
        _cooldown = kShineInterval;
    }
}

void BadgeUserInfo::Shine() const {
    Image& shield = _refs.badge->Shield();
    tween::Field(shield, shield.shine.offset, 1, kShineTime).OnComplete([&shield] { shield.shine.offset = -1; });
}

void BadgeStrip::OnCreate() {
    instance = this;
    for (BadgeUserInfo* item : _refs.userInfoBadges) {
        item->GetButton().onClick.Connect(*this, [this, item] { onItemClick.Emit(item); });
    }
}

void BadgeStrip::Clear() const {
    for (const BadgeUserInfo* item : _refs.userInfoBadges) item->SetActive(false);
}

void BadgeStrip::Show(size_t row, int level, const std::string& id) const {
    if (level < 0 || level > kTopBadgeLevel) return;
    BadgeUserInfo& item = *_refs.userInfoBadges.at(row);
    item.SetActive(true);
    item.Initialize(level, id);
}

void BadgeStrip::FocusUserPanelBadges(size_t focus, size_t count) const {
    // This also covers a count of 0, which would otherwise reach the modulo below.
    if (focus >= count) return;
    const size_t half = count / 2;
    // Finds the item that must come first, without letting the unsigned subtraction drop below 0.
    // With 5 items and focus 1, half is 2 and first is 4, giving the order 4, 0, 1, 2, 3. An even
    // count has two middles, and the focus lands on one of them.
    const size_t first = focus < half ? focus + half + 1 : focus - half;
    // All are moved, since scrolling may have left them in any turn.
    for (size_t i = 0; i < count; ++i) _refs.userInfoBadges.at((first + i) % count)->GetNode().SetAsLastSibling();
    _refs.scroller->Focus(_refs.userInfoBadges.at(focus)->GetButton());
}

}  // namespace orvenda
