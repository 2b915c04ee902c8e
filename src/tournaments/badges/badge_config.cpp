/*
 * Holds the fixed layout of badge pictures and looks up a badge's art by its id. The table of logo
 * positions also decides which ids count as known, while the sprites come from `icons`, so drawing
 * a badge needs an entry in both.
 */
#include "tournaments/badges/badge_config.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/node.hpp"
#include "engine/ui/image.hpp"

namespace orvenda {
namespace {

using LogoPosition = BadgeConfig::LogoPosition;

// The ids are spelled as the server spells them.
constexpr auto kLogoPositions = std::to_array<LogoPosition>({
    {"vardumel", {0, 20}},      {"chiefAccountant", {0, 20}},
    {"godOfMars", {7.5, 24}},   {"kingOfCapot", {0, 27}},
    {"luckyThree", {0, 27}},    {"pensioner", {3.5, 23}},
    {"hasher", {0, 23}},        {"fourWarriors", {0, 23}},
    {"superBlot", {0, 20}},     {"sniper", {0, 27}},
    {"opposition", {0, 23}},    {"butcher", {0, 27}},
    {"shadowAttack", {7, 23}},  {"don", {4.5, 27.6}},
    {"greateVictory", {0, 27}}, {"playTournament", {-1.5, 26.5}},
    {"playBig", {-1.5, 26.5}},  {"playProf", {-1.5, 26.5}},
    {"winTournament", {0, 20}}, {"noTrump", {0, 20}},
});

// Row `n` is for level `n + 1` and fills its first `n + 1` places; the rest are zeros, which
// `StarPositions` cuts off.
constexpr std::array<std::array<Vec2, kTopBadgeLevel>, kTopBadgeLevel> kStarPositions{{
    {{{0, 4}}},
    {{{-12.5, 3}, {12.5, 3}}},
    {{{-25, 3}, {0, 4}, {25, 3}}},
    {{{-37.5, 1}, {-12.5, 3}, {12.5, 3}, {37.5, 1}}},
    {{{-50, 1}, {-25, 3}, {0, 4}, {25, 3}, {50, 1}}},
}};

// The result refers into `entries`, which must therefore outlive it.
template <class Entries>
const auto& EntryFor(const Entries& entries, std::string_view type) {
    const auto found = std::ranges::find(entries, type, &Entries::value_type::type);
    if (found == entries.end()) throw std::out_of_range{"There is no badge " + std::string{type}};
    return *found;
}

}  // namespace

std::span<const LogoPosition> BadgeConfig::LogoPositions() {
    return kLogoPositions;
}

bool BadgeConfig::Knows(std::string_view type) {
    return std::ranges::find(kLogoPositions, type, &LogoPosition::type) != kLogoPositions.end();
}

std::span<const Vec2> BadgeConfig::StarPositions(int level) {
    // Level 0 wraps round when 1 is taken off, and a negative level becomes huge, so `at` rejects
    // both just as it rejects 6. Level 2 reads row 1 and returns two positions.
    const auto stars = static_cast<size_t>(level);
    return std::span{kStarPositions.at(stars - 1)}.first(stars);
}

const Sprite& BadgeConfig::GetBadgeIcon(std::string_view type) const {
    return EntryFor(icons, type).sprite;
}

void BadgeConfig::DrawLogo(Image& logo, std::string_view type) const {
    logo.sprite = GetBadgeIcon(type);
    // The size is taken from the sprite, so the sprite has to be set first.
    logo.SetNativeSize();
    logo.GetNode().anchoredPosition = EntryFor(kLogoPositions, type).position;
}

}  // namespace orvenda
