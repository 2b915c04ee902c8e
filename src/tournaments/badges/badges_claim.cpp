// Badges: the claim sequence.
#include <algorithm>

#include "engine/ui/button.hpp"
#include "engine/ui/scroll_view.hpp"
#include "foundation/account.hpp"
#include "lobby/upper_panel.hpp"
#include "net/front_end_manager.hpp"
#include "platform/log.hpp"
#include "store/menu_add_resources_manager.hpp"
#include "tournaments/badges/badge_row.hpp"
#include "tournaments/badges/badges.hpp"

namespace orvenda {
namespace {

constexpr float kLevelUpCountTime = 0.25F;

}  // namespace

void Badges::ShowClaim(std::vector<BadgeRewardData> levelUpDatas) {
    _claims.push_back(std::move(levelUpDatas));
    // An earlier list is still being claimed, and EndClaim prepares this one when its turn comes.
    if (_claims.size() > 1) return;
    PrepareClaim();
    if (IsRunning()) {
        StartRoutine(claimAll());
    } else {
        // As a rise of the overall level that comes alone: the counters' owner counts its chips up.
        EndClaimsAtOnce(MenuAddResourcesManager::Instance().Get());
    }
}

// Finishes the whole queue when the screen goes away. Otherwise IsClaiming would stay true, and
// ParseBadges would go on ignoring the server's lists.
void Badges::OnDisable() {
    EndClaimsAtOnce(nullptr);
}

// Splits the first list into the overall level-up, the rows to claim, and the rest, which is paid
// here.
void Badges::PrepareClaim() {
    for (const BadgeRewardData& data : _claims.front()) {
        const size_t index = IndexOf(data.bage);
        BadgeRow* row = index < _badgeRows.size() ? _badgeRows[index] : nullptr;
        // A row holds the data of one claim at a time, so a second reward for the same row in this
        // list is not claimable and is paid at once.
        const bool isClaimable = row && data.level >= 1 && data.level <= kTopBadgeLevel &&
                                 std::ranges::find(_rowsToClaim, row) == _rowsToClaim.end();
        if (data.IsLevelUp() && !_levelUp) {
            _levelUp = data;
        } else if (isClaimable) {
            // An unknown badge starts at 0 here, and the maximum keeps a late, lower reward from
            // reducing a known level.
            int& knownLevel = Account::badgeLevelsDictionary[data.bage];
            knownLevel = std::max(knownLevel, data.level);
            // AddBadge comes first: the claim view needs the picture before the claim can play.
            row->AddBadge(data.level, data.bage);
            row->InitializeClaim(data);
            _rowsToClaim.push_back(row);
        } else {
            log::Warning("Skipped the claim of the badge " + data.bage + " at level " + std::to_string(data.level));
            data.owed.Pay();
        }
    }
    SortRewards();
}

void Badges::SortRewards() {
    // Claims follow the order of the rows on screen, whatever order the rewards came in.
    std::ranges::sort(_rowsToClaim, {}, [this](const BadgeRow* row) { return IndexOf(row->Id()); });
}

Routine Badges::claimAll() {
    SetInputEnabled(false);
    while (IsClaiming()) {
        for (BadgeRow* row : _rowsToClaim) {
            co_await FocusBadgeToClaim(row);
            co_await row->claim();
        }
        // Called only after the loop, because it empties _rowsToClaim and may fill it again for
        // the next list. A list with nothing but a level-up has no rows and gets here directly.
        EndClaim(this);
    }
}

void Badges::EndClaimsAtOnce(Component* countUpHost) {
    while (IsClaiming()) EndClaim(countUpHost);
}

/// Ends the first list, and prepares the next if there is one.
void Badges::EndClaim(Component* countUpHost) {
    for (BadgeRow* row : std::exchange(_rowsToClaim, {})) row->EndClaim();
    if (const auto levelUp = std::exchange(_levelUp, std::nullopt)) {
        // After a rise of the overall level, the next list builds the rows anew. Lists that come
        // before the queue is empty are dropped unused and leave this flag set.
        _reInitializeAllowed = true;
        SetLevel(levelUp->level);
        AddLevelUpRewards(*levelUp, countUpHost);
    }
    _claims.erase(_claims.begin());
    if (IsClaiming()) return PrepareClaim();

    // Reached only when the queue is empty, so the list requested below is not turned away by
    // ParseBadges. The upper panel is not part of this screen and has to be switched on again even
    // if the player has left.
    SetInputEnabled(true);
    // Not on this screen, whose routines end as soon as the player leaves it.
    FrontEndManager& server = *FrontEndManager::instance;
    server.StartRoutine(server.post_getUserBadges());
}

void Badges::AddLevelUpRewards(const BadgeRewardData& data, Component* countUpHost) {
    if (countUpHost) {
        data.owed.PayAndCountUp(*countUpHost, kLevelUpCountTime);
    } else {
        data.owed.Pay();
    }
}

void Badges::SetInputEnabled(bool enabled) const {
    UpperPanel::Instance()->SetGraphicRaycasterEnabled(enabled);
    _refs.scrollRect->SetEnabled(enabled);
    _refs.scrollbar->SetActive(enabled);
    _refs.backButton->interactable = enabled;
}

}  // namespace orvenda
