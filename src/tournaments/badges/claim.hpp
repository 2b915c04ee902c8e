#pragma once

#include <string_view>
#include <vector>

#include "store/menu_add_resources_manager.hpp"
#include "tournaments/badges/owed_chips.hpp"
#include "widgets/base_view.hpp"

/// What a badge's row shows while its reward is claimed.
namespace orvenda {

class Badge;
class Button;

/// The badge just earned with its reward and the claim button, and their way to the row's slot and to the counters.
class CurrentBadgeRewardInfo : public Component {
public:
    static constexpr float ClaimButtonHideDuration = 0.35F;
    static constexpr float InfoContentHideDuration = 0.35F;
    static constexpr float BadgeScaleUpDuration = 0.4F;
    static constexpr float MoveBadgeToDestinationDuration = 0.4F;
    static constexpr float MoveCountUpChipsUpDuration = 0.5F;
    static constexpr float CountUpDuration = 0.5F;

    /// The button, the block and the chips rest where they are built.
    struct Refs {
        Ref<Node> badgeHolder;  ///< Where the badge waits.
        Ref<Text> achievementInfoText;
        Ref<Text> yourRewardText;
        Ref<Text> claimButtonText;
        Ref<Text> redChipsText;
        Ref<Text> yellowChipsText;
        Ref<Node> infoContent;
        Ref<Button> claimButton;
        std::vector<orvenda::CountUpChip> countupIconRed;
        std::vector<orvenda::CountUpChip> countupIconYellow;
    };

    explicit CurrentBadgeRewardInfo(Refs refs) : _refs{std::move(refs)} {}

    /// Borrows the picture to animate; the row takes it back.
    void SetBadgeReference(Badge& badge);
    /// `amounts` are shown, and `owed` is paid as the chips fly. The badge flies to `destinationTransform`.
    void Initialize(const ChipAmounts& amounts, const OwedChips& owed, const Node& destinationTransform);
    /// Puts the button, the block and the chips at rest, whatever they are doing.
    void SetInitialState();
    void Translate(std::string_view id, int currentCount) const;
    Routine ExecuteFlow();

private:
    struct RestingPlace {
        Node* node;
        Vec2 position;
    };

    void OnCreate() override;
    std::vector<orvenda::CountUpChip> AllChips() const;
    void SetCountUpImagesEnabled(bool enabled) const;
    void ShrinkAway(Node& node, float time) const;
    void moveBadgeToDestination() const;
    void countUpChips();
    static void MoveUpChip(const orvenda::CountUpChip& chip);
    static void CountUpChip(const orvenda::CountUpChip& chip, Vec2 destination);

    Refs _refs;
    std::vector<RestingPlace> _restingPlaces;
    Handle<Badge> _badge;
    const Node* _destinationTransform = nullptr;
    OwedChips _owed;
};

/// The next level's badge and what it asks for, which slide up, stay a moment and slide down again.
class NextBadgeRewardInfo : public Component {
public:
    static constexpr float BadgeMoveUpDuration = 0.35F;
    static constexpr float InfoContentMoveUpDuration = 0.35F;
    static constexpr float MoveAllDownDuration = 0.35F;
    static constexpr float FadeInDuration = 0.15F;
    static constexpr float FadeOutDuration = 0.15F;

    struct Refs {
        Ref<CanvasGroup> canvasGroup;
        Ref<Badge> badge;
        Ref<Node> rewardInfo;
        Ref<Text> achievementDescriptionText;
        Ref<Text> nextAchievementText;
        Ref<Text> redChipsText;
        Ref<Text> yellowChipsText;
    };

    explicit NextBadgeRewardInfo(Refs refs) : _refs{refs} {}

    void Initialize(const ChipAmounts& amounts, int badgeLevel, std::string_view badgeType) const;
    /// Hides it at once, whatever it is doing.
    void SetInitialState() const;
    void Translate(std::string_view id, int nextLevelCount) const;
    Routine ExecuteFlow() const;

private:
    Refs _refs;
};

/// The claim view of one row. The row fills it, shows it, and on the click runs `ShowReward` and `ShowNextReward`.
class Claim : public BaseView {
public:
    struct Refs {
        Ref<Canvas> canvas;
        Ref<CurrentBadgeRewardInfo> currentBadgeReward;
        Ref<NextBadgeRewardInfo> nextBadgeReward;
        Ref<Image> dimmer;  ///< Covers the row's slots.
    };

    explicit Claim(Refs refs) : _refs{refs} {}

    void AddBadge(Badge& badgeItem) const { _refs.currentBadgeReward->SetBadgeReference(badgeItem); }
    /// Also clears away what an earlier claim has left.
    void InitializeCurrentBadgeReward(const ChipAmounts& amounts, const OwedChips& owed,
                                      const Node& destinationTransform) const;
    void InitializeNextBadgeReward(const ChipAmounts& amounts, int badgeLevel, std::string_view badgeType) const;
    void Translate(std::string_view id, int nextLevelCount, int currentLevelCount) const;

    Routine ShowReward() const;
    Routine ShowNextReward() const;
    /// Hides the view at once, even while it is inactive.
    void Dismiss() const;

    Routine show(Action beforeShow, Action afterShow) override;
    Routine hide(Action beforeHide, Action afterHide) override;

private:
    Refs _refs;
};

}  // namespace orvenda
