#pragma once

#include <string>
#include <vector>

#include "engine/node.hpp"
#include "tournaments/badges/badge.hpp"
#include "tournaments/badges/badge_data.hpp"

namespace orvenda {

class Button;
class Claim;
class Slider;
class Text;

/// The part of a row that says what the next level asks for and grants. Each routine lasts as long as its tween.
class BadgeRequirement : public Component {
public:
    explicit BadgeRequirement(CanvasGroup& canvasGroup) : _canvasGroup{&canvasGroup} {}

    Routine ScaleUp(float duration, Easing ease) const;
    Routine ScaleDown(float duration, Easing ease) const;
    Routine FadeIn(float duration) const;
    Routine FadeOut(float duration) const;
    /// Makes it whole and opaque, or nothing, at once.
    void SetShown(bool shown) const;

private:
    CanvasGroup* _canvasGroup;
};

/// One badge on the badges screen: its name and stars, a picture for each level earned, and the way to the next.
class BadgeRow : public Component {
public:
    /// How far the two panels stand above the row's middle while the requirement lies under them.
    static constexpr float kPanelLift = 36;

    struct RewardLabel {
        Ref<Node> root;
        Ref<Text> amount;
    };

    struct Refs {
        Template<Badge> badgeTemplate;
        Ref<Node> container;  ///< Of the pictures.
        Ref<Claim> claim;
        Ref<Button> claimButton;
        Ref<BadgeRequirement> requirement;
        Ref<Node> unlockedRectTransform;  ///< The panel with the pictures.
        Ref<Node> lockedRectTransform;    ///< The panel with their slots.
        std::array<BadgeSlot, kTopBadgeLevel> levelImages;
        std::array<Ref<Image>, kTopBadgeLevel> starImages;
        Color commonColor;  ///< Of an earned star.
        Ref<Text> badgeNameText;
        Ref<Text> descriptionText;
        RewardLabel redChipReward;
        RewardLabel yellowChipReward;
        Ref<Text> progressText;
        Ref<Slider> progressSlider;
    };

    explicit BadgeRow(Refs refs) : _refs{std::move(refs)} {}

    const std::string& Id() const { return _badgeName; }
    Node& RectTransform() const { return GetNode(); }
    int BadgesCount() const { return static_cast<int>(_badges.size()); }

    /// Levels are 0 to 5, and the id is a known one.
    void Initialize(int level, int currentProgress, int requiredProgress, const std::string& type);
    void SetProgress(int current, int required);
    /// Lights the stars; it adds no picture. The level only grows.
    void SetLevel(int level);
    /// Hides, for good, the label of an amount of 0.
    void SetReward(int red, int yellow) const;
    void Translate() const;

    // A claim: `AddBadge`, `InitializeClaim`, `claim` and `EndClaim`, in this order.

    /// Makes the picture of a new level, from 1 to 5, and lends it to the claim view.
    void AddBadge(int level, const std::string& type);
    void InitializeClaim(const BadgeRewardData& data);
    /// Waits for the claim button, and plays the reward and the next level.
    Routine claim();
    void ClaimButtonListener() { _claimed = true; }
    /// Leaves the row and the counters as after a whole claim, however far it has come.
    void EndClaim();

private:
    void OnCreate() override;
    Badge& MakeBadge(int level, const std::string& type);
    void PutInSlot(Badge& badge) const;
    Node& SlotOf(int level) const;
    void PlacePanels(float y) const;
    void ShowClaimedProgress();
    void StopBeckoning() const;
    Routine moveBadgesUp() const;

    Refs _refs;
    std::string _badgeName;
    int _level = 0;
    std::vector<Badge*> _badges;
    int _nextLevelCount = 0;
    bool _claimed = false;
    BadgeRewardData _claimData;
};

}  // namespace orvenda
