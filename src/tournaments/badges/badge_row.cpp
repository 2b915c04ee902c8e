/*
 * Fills one badge's row and plays the claim of a new level on it. SetProgress and SetLevel carry
 * each change of state, both when the row is first filled and at the end of a claim through
 * ShowClaimedProgress. During a claim the newest picture, the last in _badges, is lent to the
 * claim view until PutInSlot takes it back. A claim and the top level both set the panels to 0 and
 * hide the requirement. EndClaim sets the finished state without any routine, so it also serves a
 * claim that is cut short.
 */
#include "tournaments/badges/badge_row.hpp"

#include <algorithm>

#include "engine/canvas.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "foundation/orvenda_extensions.hpp"
#include "localisation/language_manager.hpp"
#include "tournaments/badges/claim.hpp"

namespace orvenda {
namespace {

constexpr float kPanelLiftTime = 0.5F;
constexpr float kRequirementReturnTime = 1;
constexpr float kBeckonScale = 1.08F;
constexpr float kBeckonTime = 0.45F;

void ShowReward(const BadgeRow::RewardLabel& label, int amount) {
    if (amount != 0) {
        label.amount->SetNumber(amount);
    } else {
        label.root->SetActive(false);
    }
}

}  // namespace

Routine BadgeRequirement::ScaleUp(float duration, Easing ease) const {
    co_await tween::Scale(GetNode(), 1, duration).Ease(ease);
}

Routine BadgeRequirement::ScaleDown(float duration, Easing ease) const {
    co_await tween::Scale(GetNode(), 0, duration).Ease(ease);
}

Routine BadgeRequirement::FadeIn(float duration) const {
    co_await tween::Fade(*_canvasGroup, 1, duration);
}

Routine BadgeRequirement::FadeOut(float duration) const {
    co_await tween::Fade(*_canvasGroup, 0, duration);
}

// A tween still running on the node or the canvas group would overwrite the values set here, so
// both are stopped first.
void BadgeRequirement::SetShown(bool shown) const {
    tween::Kill(GetNode());
    tween::Kill(*_canvasGroup);
    _canvasGroup->alpha = shown ? 1 : 0;
    GetNode().SetScale(shown ? 1 : 0);
}

void BadgeRow::OnCreate() {
    LanguageManager::OnLanguageChange.Connect(*this, &BadgeRow::Translate);
    _refs.claimButton->onClick.Connect(*this, &BadgeRow::ClaimButtonListener);
}

void BadgeRow::Initialize(int level, int currentProgress, int requiredProgress, const std::string& type) {
    // The name comes first, because SetProgress ends in Translate, which looks the texts up by
    // Id().
    _badgeName = type;
    for (const BadgeSlot& slot : _refs.levelImages) slot.Show(type);
    while (BadgesCount() < level) PutInSlot(MakeBadge(BadgesCount() + 1, type));
    SetProgress(currentProgress, requiredProgress);
    SetLevel(level);
}

void BadgeRow::SetProgress(int current, int required) {
    // A requirement of 0 or less fills the bar and avoids a division by zero; 3 of 12 gives 0.25.
    _refs.progressSlider->SetValue(required > 0 ? static_cast<float>(current) / static_cast<float>(required) : 1);
    _refs.progressText->SetText(std::to_string(current) + "/" + std::to_string(required));
    _nextLevelCount = required;
    Translate();
}

void BadgeRow::SetLevel(int level) {
    // The current level is the lower bound, so an older, smaller level changes nothing: 2 after 3
    // stays 3. Since _level is set only here and starts at 0, the bounds can't cross.
    _level = std::clamp(level, _level, kTopBadgeLevel);
    for (Image* star : std::span{_refs.starImages}.first(static_cast<size_t>(_level))) star->color = _refs.commonColor;
    if (_level < kTopBadgeLevel) return;
    _refs.requirement->GetNode().SetActive(false);
    // With no next level there is no requirement to leave room for, so the panels return to the
    // middle.
    PlacePanels(0);
}

void BadgeRow::SetReward(int red, int yellow) const {
    ShowReward(_refs.redChipReward, red);
    ShowReward(_refs.yellowChipReward, yellow);
}

void BadgeRow::Translate() const {
    _refs.badgeNameText->SetText(LanguageManager::Badges_Title(Id()));
    _refs.descriptionText->SetText(LanguageManager::Badges_Description(Id(), _nextLevelCount));
}

Badge& BadgeRow::MakeBadge(int level, const std::string& type) {
    Badge& badge = Instantiate(_refs.badgeTemplate, *_refs.container);
    badge.Initialize(level, type);
    _badges.push_back(&badge);
    return badge;
}

// Takes a picture from wherever a claim left it, in flight or swollen, and sets it at rest. The
// position is set after the new parent and in world space, because the slot hangs under another
// node than the picture.
void BadgeRow::PutInSlot(Badge& badge) const {
    Node& picture = badge.GetNode();
    tween::Kill(picture);
    picture.SetParent(*_refs.container);
    picture.SetScale(1);
    picture.SetWorldPosition(SlotOf(badge.Level()).WorldPosition());
}

Node& BadgeRow::SlotOf(int level) const {
    // Level 1 is index 0. Level 0 would wrap round to a huge index, and at() throws for it.
    return *_refs.levelImages.at(static_cast<size_t>(level) - 1).root;
}

void BadgeRow::PlacePanels(float y) const {
    for (Node* panel : {_refs.unlockedRectTransform, _refs.lockedRectTransform}) {
        tween::Kill(*panel);
        panel->anchoredPosition.y = y;
    }
}

void BadgeRow::AddBadge(int level, const std::string& type) {
    // A list that was fetched after the reward was granted has filled the slot already.
    if (const auto earlier = std::ranges::find(_badges, level, &Badge::Level); earlier != _badges.end()) {
        (*earlier)->GetNode().Destroy();
        _badges.erase(earlier);
    }
    // The new picture goes to the back of _badges, where claim and EndClaim look for it.
    _refs.claim->AddBadge(MakeBadge(level, type));
}

void BadgeRow::InitializeClaim(const BadgeRewardData& data) {
    _claimData = data;
    // A tap from an earlier claim must not count for this one. A tap after this point does, even
    // if claim has not started yet.
    _claimed = false;
    PlacePanels(0);
    _refs.requirement->SetShown(false);

    Claim& view = *_refs.claim;
    view.InitializeCurrentBadgeReward(ChipsOf(data.reward), data.owed, SlotOf(data.level));
    // At the top level the next-level part keeps its old content, since claim returns before
    // showing it.
    if (data.level < kTopBadgeLevel) view.InitializeNextBadgeReward(data.NextReward(), data.level + 1, data.bage);
    view.Translate(data.bage, data.RequiredCount(), data.currentProgress);
    view.Show();
}

Routine BadgeRow::claim() {
    // Nothing else of the screen answers while a claim waits, Back included: the button that it waits for beckons.
    if (!_claimed) {
        // The button swells from its own size to 1.08 and back, 0.45 each way, until StopBeckoning
        // kills the endless tween.
        tween::Scale(_refs.claimButton->GetNode(), kBeckonScale, kBeckonTime)
            .Ease(ease::InOutSine)
            .Loops(kForever, Loop::Yoyo);
    }
    co_await Until{[this] { return _claimed; }};
    // This has to come before ShowReward, which shrinks the same button and would otherwise
    // compete with the endless tween.
    StopBeckoning();
    ShowClaimedProgress();
    co_await _refs.claim->ShowReward();
    PutInSlot(*_badges.back());
    if (_level == kTopBadgeLevel) co_return;

    co_await _refs.claim->ShowNextReward();
    // The three run side by side, and the claim lasts until the slowest is done.
    std::vector<Routine> restoring;
    restoring.push_back(_refs.requirement->FadeIn(kRequirementReturnTime));
    restoring.push_back(_refs.requirement->ScaleUp(kRequirementReturnTime, ease::OutBack));
    restoring.push_back(moveBadgesUp());
    co_await OrvendaExtensions::WaitAll(*this, std::move(restoring));
}

void BadgeRow::ShowClaimedProgress() {
    SetProgress(_claimData.currentProgress, _claimData.RequiredCount());
    SetLevel(_claimData.level);
    const ChipAmounts next = _claimData.NextReward();
    if (_level < kTopBadgeLevel) SetReward(next.red, next.yellow);
}

Routine BadgeRow::moveBadgesUp() const {
    // Only the second tween is awaited; both start together and last equally long, so it stands
    // for the two.
    tween::AnchoredY(*_refs.unlockedRectTransform, kPanelLift, kPanelLiftTime);
    co_await tween::AnchoredY(*_refs.lockedRectTransform, kPanelLift, kPanelLiftTime);
}

void BadgeRow::StopBeckoning() const {
    Node& button = _refs.claimButton->GetNode();
    tween::Kill(button);
    button.SetScale(1);
}

// Runs after a whole claim as well as in the middle of one, so each step sets an end state instead
// of building on what has been played.
void BadgeRow::EndClaim() {
    StopBeckoning();
    _claimData.owed.Pay();
    _refs.claim->Dismiss();
    _refs.requirement->SetShown(true);
    // The lift goes before ShowClaimedProgress: at the top level SetLevel puts the panels back to
    // 0 and hides the requirement again.
    PlacePanels(kPanelLift);
    ShowClaimedProgress();
    PutInSlot(*_badges.back());
}

}  // namespace orvenda
