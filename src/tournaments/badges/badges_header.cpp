/*
 * Keeps the header of the badges screen in step with the list and the overall level. It listens to
 * the signals of Badges::instance, which must be set before OnStart runs. Scrolling and the
 * automatic move to a claimed row go through the same method, which places the parts between their
 * cached positions and fixed destinations.
 */
#include "tournaments/badges/badges_header.hpp"

#include <algorithm>

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "localisation/language_manager.hpp"
#include "tournaments/badges/badges.hpp"

namespace orvenda {
namespace {

constexpr Vec2 kIconDestination{-250, -11};
constexpr Vec2 kTextDestination{80, -8};
constexpr Vec2 kLevelUpNotificationDestination{1231, 0};
/// The header is compact once the list has gone this share of its way.
constexpr float kCompactingWay = 0.05F;
constexpr float kNotificationHaste = 4;

}  // namespace

void BadgesHeader::OnStart() {
    Badges& badges = *Badges::instance;
    LanguageManager::OnLanguageChange.Connect(*this, &BadgesHeader::Translate);
    badges.OnScrollValueChanged.Connect(*this, &BadgesHeader::BadgesScrollValueChangeVertical);
    badges.OnFocusBadgeToClaim.Connect(*this, &BadgesHeader::BadgesScrollValueChangeVertical);
    badges.OnBadgesLevelChange.Connect(*this, &BadgesHeader::BadgesLevelChange);
    Translate();
    CacheInitialPositions();
    // The signal only tells of later changes, so the present level is fetched once.
    BadgesLevelChange(badges.Level());
}

void BadgesHeader::Translate() const {
    _refs.headerText->SetText(LanguageManager::Badges_AchievementText());
    _refs.levelUpDescription->SetText(LanguageManager::Badges_LevelUpDescription());
}

void BadgesHeader::CacheInitialPositions() {
    _iconInitialPosition = _refs.iconContainer->anchoredPosition;
    _textInitialPosition = _refs.headerText->GetNode().anchoredPosition;
    _levelUpNotificationInitialPosition = _refs.levelUpNotification->anchoredPosition;
}

// The way from the top becomes a share from 0 to 1: y = 1 gives 0, 0.975 gives 0.5, and 0.95 or
// less gives 1. Each call starts from the cached positions, so repeated calls don't add up.
void BadgesHeader::BadgesScrollValueChangeVertical(float y) const {
    const float t = Clamp01((1 - y) / kCompactingWay);
    _refs.iconContainer->anchoredPosition = Lerp(_iconInitialPosition, kIconDestination, t);
    _refs.headerText->GetNode().anchoredPosition = Lerp(_textInitialPosition, kTextDestination, t);
    // The notification travels 4 times as fast and is gone after a quarter of the way, at y =
    // 0.9875.
    _refs.levelUpNotification->anchoredPosition =
        Lerp(_levelUpNotificationInitialPosition, kLevelUpNotificationDestination, Clamp01(t * kNotificationHaste));
    _refs.border->color = kWhite.WithAlpha(t);
}

void BadgesHeader::BadgesLevelChange(int level) const {
    // Needs at least one sprite, as the size is unsigned. With 6 sprites, level 2 shows icons 2
    // and 3, and level 5 shows icon 5 in both places.
    const size_t last = _refs.iconSprites.size() - 1;
    const auto index = static_cast<size_t>(std::max(level, 0));
    _refs.ribbonImage->SetEnabled(level > 0);
    _refs.iconImage->sprite = _refs.iconSprites.at(std::min(index, last));
    _refs.levelUpDescriptionIcon->sprite = _refs.iconSprites.at(std::min(index + 1, last));
}

}  // namespace orvenda
