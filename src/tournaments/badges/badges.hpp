#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/node.hpp"
#include "engine/pointer.hpp"
#include "net/badges_listener.hpp"
#include "tournaments/badges/badge_data.hpp"

namespace orvenda {

class BadgeRow;
class Button;
class ScrollView;

/// Tells when the player lets go of the list. It sits on the scroll view's node.
class BadgesEndDragHandler : public Component, public DragHandler {
public:
    Signal<> OnEndDragEvent;

    void OnEndDrag(const PointerEvent& event) override;
};

/// The badges screen: a row for each badge that the server lists, the player's overall badge level, and the sequence in
/// which new badges are claimed. It takes the lists while the screen is hidden too.
class Badges : public Component, public BadgesListener {
public:
    /// What a row and the divider under it take beyond the row's own height.
    static constexpr float kRowGap = 27;

    struct Refs {
        Template<BadgeRow> rowTemplate;
        Template<Node> dividerTemplate;
        Ref<ScrollView> scrollRect;  ///< Its content lines up the rows and dividers.
        Ref<Node> scrollbar;
        Ref<Button> backButton;
        Ref<BadgesEndDragHandler> endDragHandler;
    };

    static inline Handle<Badges> instance;

    explicit Badges(Refs refs) : _refs{std::move(refs)} {}

    /// With the list's normalised position, 1 at the top: as it scrolls, and as it goes to a row that is to be claimed.
    Signal<float> OnScrollValueChanged, OnFocusBadgeToClaim;
    Signal<int> OnBadgesLevelChange;

    // The model (badges.cpp).

    /// The first list builds the rows, and later ones update their progress. Throws unless it is a list of objects.
    void ParseBadges(const JsonNode& badges) override;
    bool IsInitialized() const { return _isInitialized; }
    /// Whether the next list builds the rows anew.
    bool ReInitializeAllowed() const { return _reInitializeAllowed; }
    void SetReInitializeAllowed(bool allowed) { _reInitializeAllowed = allowed; }
    int Level() const { return _level; }
    void SetLevel(int level) override;
    /// Fills the player-info panel's strip with levels by badge id. Items of other ids stay as they are.
    void SetUserInfoBadges(const std::map<std::string, int>& badgeLevels) const;

    // The list (badges_list.cpp).

    /// Scrolls to a badge's row, if it has one.
    void SetFocusedRow(const std::string& badgeId) const;

    // The claim sequence (badges_claim.cpp).

    /// Goes from row to row, each of which waits for its claim button, and ends with the overall level. The chips of
    /// what can't be shown so are paid at once. A list that comes during a sequence waits for its turn.
    void ShowClaim(std::vector<BadgeRewardData> levelUpDatas);

private:
    void OnCreate() override;
    void OnDisable() override;

    void Initialize(const std::vector<BadgeData>& badges);
    void UpdateProgress(const std::vector<BadgeData>& badges) const;
    /// The index of a badge's row, or the number of rows.
    size_t IndexOf(const std::string& badgeId) const;

    void OnEndDrag() const;
    Tween ScrollTo(float y, float time) const;
    Routine FocusBadgeToClaim(const BadgeRow* row) const;

    bool IsClaiming() const { return !_claims.empty(); }
    void PrepareClaim();
    void SortRewards();
    Routine claimAll();
    /// Without a host, the level-up chips are paid at once, as the rows' are.
    void EndClaim(Component* countUpHost);
    void EndClaimsAtOnce(Component* countUpHost);
    static void AddLevelUpRewards(const BadgeRewardData& data, Component* countUpHost);
    void SetInputEnabled(bool enabled) const;

    Refs _refs;
    std::vector<BadgeRow*> _badgeRows;
    bool _isInitialized = false;
    bool _reInitializeAllowed = false;
    int _level = 0;

    std::vector<std::vector<BadgeRewardData>> _claims;  ///< The reward lists; the first is being claimed.
    std::vector<BadgeRow*> _rowsToClaim;
    std::optional<BadgeRewardData> _levelUp;
};

}  // namespace orvenda
