#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sprite.hpp"

namespace orvenda {

class Image;

/// A badge is earned in levels from 1 to this; level 0 is one that is not earned yet.
inline constexpr int kTopBadgeLevel = 5;

struct BadgeIcon {
    std::string type;  ///< A badge id.
    Sprite sprite;
};

/// What all badge pictures share: the art, which the scene gives, and where logos and stars sit.
struct BadgeConfig {
    struct LogoPosition {
        std::string_view type;
        Vec2 position;
    };

    /// Every badge that the client knows, by the server's id.
    static std::span<const LogoPosition> LogoPositions();
    static bool Knows(std::string_view type);
    /// One for each star. Throws unless the level is 1 to 5.
    static std::span<const Vec2> StarPositions(int level);

    Sprite ribbonBackYellow, ribbonBackRed, ribbonFrontYellow, ribbonFrontRed;
    std::array<Sprite, kTopBadgeLevel> shields;  ///< From level 1.
    std::vector<BadgeIcon> icons;
    std::array<Color, kTopBadgeLevel> colors;  ///< The logo's tint, from level 1.

    /// Both throw for an unknown id.
    const Sprite& GetBadgeIcon(std::string_view type) const;
    /// Gives `logo`, which is anchored in the middle of a shield, the badge's emblem with its size and place.
    void DrawLogo(Image& logo, std::string_view type) const;
};

}  // namespace orvenda
