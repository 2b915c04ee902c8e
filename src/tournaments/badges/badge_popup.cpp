/*
 * Queues pop-ups that announce earned badges and leads the player from each to the badges screen.
 * `ParseRewards` makes a pop-up and puts it in the queue, `ShowPopup` dims the background, and
 * `Dequeue` shows the one at the front. Pressing a button shrinks the badge, after which
 * `LeadToClaim` closes the pop-up and passes its rewards to the screen. When the closing fade
 * ends, the pop-up destroys itself and calls `Dequeue` for the next one. The manager's background
 * stays up between pop-ups, and the last one takes over its dimming.
 */
#include "tournaments/badges/badge_popup.hpp"

#include <algorithm>
#include <utility>

#include "engine/canvas.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "lobby/menu_manager.hpp"
#include "localisation/language_manager.hpp"
#include "net/lumbermill.hpp"
#include "store/chest_controller.hpp"
#include "tournaments/badges/badges.hpp"
#include "widgets/ribbon_controller.hpp"

namespace orvenda {
namespace {

constexpr float kFadeTime = 0.5F;
constexpr float kPopTime = 0.3F;
constexpr float kBadgeDelay = 0.5F;
constexpr float kShineDelay = 0.7F;
constexpr float kShineLowAlpha = 0.6F;
constexpr float kShinePulseTime = 1;
constexpr float kBadgeShrinkDelay = 0.2F;
constexpr float kHideTime = 1;
constexpr float kViewAllDelay = 7.8F;

constexpr float kBackgroundAlpha = 0.8F;
constexpr float kBackgroundFadeTime = 0.3F;

void ShowBadgesScreen() {
    MenuManager::StaticSwitchMenuElement(menu::kBadges);
}

}  // namespace

void BadgePopup::OnCreate() {
    GetNode().SetActive(false);
    _refs.okButton->onClick.Connect(*this, &BadgePopup::GetReward);
    _refs.viewAllButton->onClick.Connect(*this, &BadgePopup::ViewAll);
    // `Show` animates from these values, so both groups must start clear and both pictures at size
    // 0.
    _refs.buttonsCanvasGroup->alpha = 0;
    _refs.canvasGroup->alpha = 0;
    _refs.badgeParentImage->GetNode().SetScale(0);
    _refs.shineImage->GetNode().SetScale(0);
}

// Counts the entries for which `IsLevelUp` is false: two badges and one rise of the overall level
// give 2.
int BadgePopup::GetRewardsCount(const std::vector<BadgeRewardData>& rewards) {
    return static_cast<int>(std::ranges::count(rewards, false, &BadgeRewardData::IsLevelUp));
}

void BadgePopup::Initialize(std::vector<BadgeRewardData> rewards) {
    _rewardsData = std::move(rewards);
    OweRewards(_rewardsData);

    using Texts = LanguageManager;
    // The texts follow the number of badges, not the length of the list, so one badge with a rise
    // of the overall level still reads as singular.
    const int count = GetRewardsCount(_rewardsData);
    const bool many = count > 1;
    _refs.rewardsCountText->SetNumber(count);
    _refs.description->SetText(Texts::Badges_PopupDescription());
    _refs.congratulationsText->SetText(Texts::Flag_Congrats());
    _refs.badgesText->SetText(many ? Texts::Badges_BadgesTextPlural() : Texts::Badges_BadgesTextSingular());
    _refs.buttonText->SetText(many ? Texts::Badges_ClaimRewardsButtonPlural()
                                   : Texts::Badges_ClaimRewardsButtonSingular());
    _refs.workedHardText->SetText(many ? Texts::Badges_RewardsCountTextPlural(count)
                                       : Texts::Badges_RewardsCountTextSingular());
}

void BadgePopup::Show() const {
    GetNode().SetActive(true);
    _refs.chest->Show(0);
    tween::Fade(*_refs.buttonsCanvasGroup, 1, kFadeTime);
    tween::Fade(*_refs.canvasGroup, 1, kFadeTime);
    _refs.ribbon->PlayForward(1);
    tween::Scale(_refs.badgeParentImage->GetNode(), 1, kPopTime).Ease(ease::OutBack).Delay(kBadgeDelay);
    Image& shine = *_refs.shineImage;
    // The pulse waits until the shine has popped up, 1 second after the start (0.7 + 0.3), and
    // then runs until it is killed. The callback outlives this call, but `shine` refers to the
    // image itself and not to a local copy.
    tween::Scale(shine.GetNode(), 1, kPopTime).Ease(ease::OutBack).Delay(kShineDelay).OnComplete([&shine] {
        tween::Fade(shine, kShineLowAlpha, kShinePulseTime).Loops(kForever, Loop::Yoyo);
    });
}

void BadgePopup::GetReward() {
    // A second press during the fade would start the claim again.
    _refs.buttonsCanvasGroup->interactable = false;
    tween::Fade(*_refs.buttonsCanvasGroup, 0, kFadeTime);

    Node& shine = _refs.shineImage->GetNode();
    Node& badge = _refs.badgeParentImage->GetNode();
    // The pulse is endless, and the pop-up tweens may still be running if the player is quick;
    // left alive, they would work against the shrinking. The image and its node are separate
    // targets, so each is killed.
    tween::Kill(*_refs.shineImage);
    tween::Kill(shine);
    tween::Kill(badge);
    tween::Scale(shine, 0, kPopTime).Ease(ease::OutCubic);
    // The badge is gone after 0.5 seconds (0.2 + 0.3), just as the buttons finish fading, and the
    // claim follows.
    tween::Scale(badge, 0, kPopTime).Ease(ease::OutCubic).Delay(kBadgeShrinkDelay).OnComplete([this] {
        LeadToClaim();
    });
}

void BadgePopup::LeadToClaim() {
    // It closes first, so that nothing which goes wrong with the claim can leave it over the lobby.
    Hide();
    // Pop-ups are the manager's only children, so the last child is the last pop-up. `Hide`
    // destroys this one later, when its fade ends, so it still counts here: of three, the last has
    // index 2. If another follows, the background stays for it.
    if (GetNode().SiblingIndex() == GetNode().Parent()->ChildCount() - 1) {
        BadgePopupManager::instance->HandBackgroundTo(*_refs.shadeImage);
    }
    _refs.ribbon->PlayBackward(1);
    ShowBadgesScreen();
    Badges::instance->ShowClaim(std::move(_rewardsData));
}

void BadgePopup::Hide() const {
    // The screen beneath can be used while the pop-up is still fading.
    _refs.canvasGroup->blocksRaycasts = false;
    tween::Fade(*_refs.canvasGroup, 0, kHideTime).OnComplete([this] {
        GetNode().Destroy();
        // The pop-up is already destroyed here, so this goes through the manager's handle and
        // touches no member.
        BadgePopupManager::instance->Dequeue();
    });
}

void BadgePopup::ViewAll() {
    GetReward();
    // The call is tied to the menu manager because the pop-up is destroyed long before the delay
    // is over.
    tween::Call(*MenuManager::instance, kViewAllDelay, ShowBadgesScreen);
}

void BadgePopupManager::ParseRewards(const JsonNode& rewards) {
    const auto isReward = [](const JsonNode& entry) { return entry.Has("bage") && entry.Has("level"); };
    // One entry with both keys is enough for the whole list to be read.
    if (std::ranges::any_of(rewards.Elements(), isReward)) {
        Lumbermill::LogError("rewards " + rewards.Text());
        std::vector<BadgeRewardData> list = ReadBadgeRewards(rewards);
        if (BadgePopup::GetRewardsCount(list) == 0) {
            // A rise of the overall level alone has no badge to claim: the screen raises it and counts its chips up.
            OweRewards(list);
            Badges::instance->ShowClaim(std::move(list));
        } else {
            BadgePopup& popup = Instantiate(_refs.popupTemplate, GetNode());
            popup.Initialize(std::move(list));
            // The queue holds plain pointers to nodes that destroy themselves. That works because
            // `Dequeue` removes each one before showing it.
            _badgePopups.push_back(&popup);
        }
    }
    ShowPopup();
}

void BadgePopupManager::ShowPopup() {
    // With nothing waiting, the background must not be dimmed, as no pop-up would come to clear
    // it.
    if (_badgePopups.empty()) return;
    ToggleBackground(true);
    Dequeue();
}

void BadgePopupManager::Dequeue() {
    if (_badgePopups.empty()) return;
    const BadgePopup* popup = _badgePopups.front();
    _badgePopups.pop_front();
    popup->Show();
}

void BadgePopupManager::HandBackgroundTo(Image& shade) const {
    // The screen beneath is dimmed once, as under every pop-up, until the pop-up has gone.
    shade.color.a = std::exchange(_refs.backgroundImage->color.a, 0);
    ToggleBackground(false);
}

void BadgePopupManager::HoldBackground(float alpha, float holdTime) const {
    Image& background = *_refs.backgroundImage;
    if (background.GetNode().IsActive()) return;
    background.GetNode().SetActive(true);
    background.color.a = alpha;
    background.raycastTarget = false;  // Nothing is shown on it yet, and the screen beneath may be used.
    // A pop-up that comes meanwhile kills this fade, and dims the screen further from where it stands.
    tween::Fade(background, 0, kBackgroundFadeTime).Delay(holdTime).OnComplete([&background] {
        background.GetNode().SetActive(false);
    });
}

// The node has to be active before it fades in, and is switched off only once it has faded out.
// Killing the old fade first keeps two fades from pulling at the same alpha. Catching clicks is
// switched back on here because `HoldBackground` turns it off.
void BadgePopupManager::ToggleBackground(bool active) const {
    Image& background = *_refs.backgroundImage;
    if (active) background.GetNode().SetActive(true);
    background.raycastTarget = true;
    tween::Kill(background);
    tween::Fade(background, active ? kBackgroundAlpha : 0, kBackgroundFadeTime).OnComplete([&background, active] {
        background.GetNode().SetActive(active);
    });
}

}  // namespace orvenda
