/*
 * Draws one badge by choosing the art for its level and id from the shared config. `Initialize`
 * does all the work and may be called again for another level, as it sets every star anew.
 */
#include "tournaments/badges/badge.hpp"

#include "engine/node.hpp"
#include "engine/ui/image.hpp"

namespace orvenda {

void Badge::Initialize(int level, std::string_view badgeType) {
    const BadgeConfig& config = *_refs.badgeConfig;
    // This throws for a bad level before any picture has changed. At level 3 it gives three
    // positions, so `index` is 2.
    const std::span<const Vec2> starPositions = BadgeConfig::StarPositions(level);
    const size_t index = starPositions.size() - 1;
    config.DrawLogo(*_refs.logo, badgeType);

    _level = level;
    _refs.shield->sprite = config.shields[index];
    _refs.ribbonBack->sprite = GetRibbonBackByLevel(level);
    _refs.ribbonFront->sprite = GetRibbonFrontByLevel(level);
    _refs.logo->color = config.colors[index];
    for (size_t i = 0; i < _refs.stars.size(); ++i) {
        Node& star = _refs.stars[i]->GetNode();
        // Hidden stars have no entry in `starPositions`, so theirs must not be read.
        star.SetActive(i < starPositions.size());
        if (star.IsActive()) star.anchoredPosition = starPositions[i];
    }
}

const Sprite& Badge::GetRibbonBackByLevel(int level) const {
    return level == kTopBadgeLevel ? _refs.badgeConfig->ribbonBackYellow : _refs.badgeConfig->ribbonBackRed;
}

const Sprite& Badge::GetRibbonFrontByLevel(int level) const {
    return level == kTopBadgeLevel ? _refs.badgeConfig->ribbonFrontYellow : _refs.badgeConfig->ribbonFrontRed;
}

}  // namespace orvenda
