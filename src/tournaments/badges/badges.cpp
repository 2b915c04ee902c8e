// Badges: the server's lists, the rows and the strip.
#include "tournaments/badges/badges.hpp"

#include <algorithm>

#include "engine/ui/scroll_view.hpp"
#include "foundation/account.hpp"
#include "tournaments/badges/badge_row.hpp"
#include "tournaments/badges/badge_strip.hpp"

namespace orvenda {

void Badges::OnCreate() {
    instance = this;
    _refs.scrollRect->onValueChanged.Connect(*this, [this](float position) { OnScrollValueChanged.Emit(position); });
    _refs.endDragHandler->OnEndDragEvent.Connect(*this, &Badges::OnEndDrag);
}

void Badges::ParseBadges(const JsonNode& badges) {
    // Read before the check for a claim, so a malformed list throws even while one is running.
    const std::vector<BadgeData> list = ReadBadgeList(badges);
    // A claim needs its rows as they are, and fetches the list again when it ends.
    if (IsClaiming()) return;
    // Rows are kept where possible: rebuilding destroys them, while an update only moves their
    // progress on. The permission to rebuild is used up by one list.
    if (_isInitialized && !_reInitializeAllowed) return UpdateProgress(list);
    _reInitializeAllowed = false;
    Initialize(list);
}

void Badges::Initialize(const std::vector<BadgeData>& badges) {
    Node& container = _refs.scrollRect->Content();
    // The index moves on after each Destroy, so the loop counts on the child list keeping its
    // length until the loop is over.
    for (int i = 0; i < container.ChildCount(); ++i) {
        container.Child(i).SetActive(false);
        container.Child(i).Destroy();
    }
    // These are plain pointers to rows that were just destroyed, so they go before new ones are
    // added.
    _badgeRows.clear();

    std::map<std::string, int> levels;
    for (const BadgeData& badge : badges) {
        // A divider goes in front of each row but the first, so 3 rows get 2 dividers.
        if (!_badgeRows.empty()) Instantiate(_refs.dividerTemplate, container);
        BadgeRow& row = Instantiate(_refs.rowTemplate, container);
        row.GetNode().name = badge.bage;
        row.Initialize(badge.level, badge.count, badge.RequiredCount(), badge.bage);
        const ChipAmounts reward = ChipsOf(badge.nextLevelReward);
        row.SetReward(reward.red, reward.yellow);
        _badgeRows.push_back(&row);
        levels[badge.bage] = badge.level;
    }
    container.Arrange();

    // The strip may not exist yet. SetUserInfoBadges walks _badgeRows, so this has to follow the
    // loop above, and it needs levels before they are moved away below.
    if (const BadgeStrip* strip = BadgeStrip::instance.Get()) {
        strip->Clear();
        SetUserInfoBadges(levels);
        // Of equal levels the first wins: 2, 4, 4 focuses index 1. An empty list gives focus 0 of
        // 0, which the strip ignores.
        const auto best = std::ranges::max_element(badges, {}, &BadgeData::level);
        strip->FocusUserPanelBadges(static_cast<size_t>(best - badges.begin()), badges.size());
    }
    Account::badgeLevelsDictionary = std::move(levels);
    _isInitialized = true;
}

// Brings existing rows up to date without making pictures; those come with a claim. Unknown ids
// are passed over, and so are badges at the top level, which have no next requirement to count
// towards.
void Badges::UpdateProgress(const std::vector<BadgeData>& badges) const {
    for (const BadgeData& badge : badges) {
        const size_t index = IndexOf(badge.bage);
        if (index == _badgeRows.size() || badge.level == kTopBadgeLevel) continue;
        _badgeRows[index]->SetLevel(badge.level);
        _badgeRows[index]->SetProgress(badge.count, badge.RequiredCount());
    }
}

size_t Badges::IndexOf(const std::string& badgeId) const {
    return static_cast<size_t>(std::ranges::find(_badgeRows, badgeId, &BadgeRow::Id) - _badgeRows.begin());
}

void Badges::SetLevel(int level) {
    _level = level;
    OnBadgesLevelChange.Emit(level);
}

void Badges::SetUserInfoBadges(const std::map<std::string, int>& badgeLevels) const {
    // The row's index is also the item's index in the strip, so both must keep the order of the
    // list.
    for (size_t i = 0; i < _badgeRows.size(); ++i) {
        const auto found = badgeLevels.find(_badgeRows[i]->Id());
        if (found != badgeLevels.end()) BadgeStrip::instance->Show(i, found->second, found->first);
    }
}

}  // namespace orvenda
