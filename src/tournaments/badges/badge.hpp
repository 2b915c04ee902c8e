#pragma once

#include "engine/component.hpp"
#include "tournaments/badges/badge_config.hpp"

namespace orvenda {

/// The picture of one badge at one level: a shield with the badge's emblem, and a ribbon with a star for each level.
class Badge : public Component {
public:
    struct Refs {
        Ref<const BadgeConfig> badgeConfig;
        Ref<Image> shield;
        Ref<Image> ribbonBack;
        Ref<Image> ribbonFront;
        Ref<Image> logo;
        std::array<Ref<Image>, kTopBadgeLevel> stars;
    };

    explicit Badge(Refs refs) : _refs{refs} {}

    /// Throws unless the level is 1 to 5 and the id is known.
    void Initialize(int level, std::string_view badgeType);
    int Level() const { return _level; }
    Node& RectTransform() const { return GetNode(); }
    Image& Shield() const { return *_refs.shield; }

    /// Yellow at the top level, else red.
    const Sprite& GetRibbonBackByLevel(int level) const;
    const Sprite& GetRibbonFrontByLevel(int level) const;

private:
    Refs _refs;
    int _level = 0;
};

/// The place of a badge that is still to be earned: a blank shield with the shadow of its emblem.
struct BadgeSlot {
    const BadgeConfig* badgeConfig = nullptr;
    Node* root = nullptr;
    Image* logo = nullptr;

    void Show(std::string_view badgeType) const { badgeConfig->DrawLogo(*logo, badgeType); }
};

}  // namespace orvenda
