/*
 * Fills one shared panel with the player's own profile or somebody else's, and slides it in and
 * out. Both ways in call SetUserStats first, then set what is particular to them, then call Show.
 * The tweens run under three names, so that showing cancels a hide in progress and hiding cancels
 * a show. The win ring and the crown start only when the panel has arrived. The user id kept from
 * the last filling decides whom a report is about.
 */
#include "table/social/user_info_panel.hpp"

#include <cmath>

#include "engine/animation.hpp"
#include "engine/node.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "foundation/account.hpp"
#include "foundation/audio/sound_manager.hpp"
#include "lobby/menu_manager.hpp"
#include "lobby/pop_ups.hpp"
#include "localisation/language_manager.hpp"
#include "net/front_end_manager.hpp"
#include "table/game_manager.hpp"
#include "table/user.hpp"
#include "tournaments/badges/badge_strip.hpp"
#include "tournaments/badges/badges.hpp"
#include "tournaments/badges/strip_scrolling.hpp"

namespace orvenda {
namespace {

constexpr Color kVipName{0.9F, 0.8F, 0.3F, 1};
constexpr Color kSimpleName{0.92F, 0.87F, 0.756F, 1};

constexpr float kMoveTime = 0.15F;
constexpr float kBackdropFadeTime = 1;
constexpr float kExperienceTime = 0.35F;
constexpr float kRingDelay = 0.1F;
constexpr float kRingTime = 0.75F;
constexpr float kCrownScale = 1.3F;
constexpr float kCrownTime = 0.35F;

constexpr const char* kShowTweens = "sp";
constexpr const char* kHideTweens = "hp";
constexpr const char* kStatsTweens = "statsAnim";

/// The whole percent at or below a rate. A rate such as 0.53 comes as a float a hair below it, so the product is first
/// rounded to six places, far finer than a percent and far coarser than the float's error.
int WholePercent(float rate) {
    // For 0.53 the product is about 529999.97, which rounds to 530000 and, divided by 10000, gives
    // 53. A rate of 0.539 also gives 53, as the floor comes last.
    constexpr double kPlaces = 1e6;
    constexpr double kPercent = 100;
    return static_cast<int>(std::floor(std::round(static_cast<double>(rate) * kPlaces) / (kPlaces / kPercent)));
}

/// Null unless that is somebody else at the table.
User* SeatOf(int userId) {
    const GameManager& table = *GameManager::instance;
    for (User* seat : {&table.LeftUser(), &table.TopUser(), &table.RightUser()}) {
        if (seat->id == userId) return seat;
    }
    return nullptr;
}

/// A badge that the levels do not name is shown as not earned; else the strip would keep the last profile's.
void ShowBadges(std::map<std::string, int> levels) {
    // The map is a copy, so the profile stays as it was, and try_emplace leaves a level that is
    // already there alone. Levels {a: 2} with known badges a and b become {a: 2, b: 0}.
    for (const auto& badge : Account::badgeLevelsDictionary) levels.try_emplace(badge.first, 0);
    if (Badges::instance) Badges::instance->SetUserInfoBadges(levels);
}

}  // namespace

// Puts everything in the state that Hide ends in: the panel at kHiddenX, the backdrop in its
// hidden colour and the three nodes inactive. Show relies on that as its starting point.
void UserInfoPanel::OnCreate() {
    instance = this;
    _refs.panelRect->anchoredPosition.x = kHiddenX;
    _refs.backdropImage->color = _refs.menuFadeColor2;
    for (Node* node : {_refs.panelRect.get(), &_refs.backdropImage->GetNode(), &_refs.backdropButton->GetNode()}) {
        node->SetActive(false);
    }
    _refs.closeButton->onClick.Connect(*this, Close);
    _refs.backdropButton->onClick.Connect(*this, Close);
    _refs.editNameButton->onClick.Connect(*this, &UserInfoPanel::OnEditNameButton);
    _refs.reportButton->onClick.Connect(*this, &UserInfoPanel::OnReportButtonClicked);
}

// Filling it.

void UserInfoPanel::ShowUserPanel(const Profile& user) {
    instance->SetUserStats(user, false);
    // Must follow SetUserStats, which stores the id that is looked up here and hides the button
    // that this may show again.
    instance->CheckReportButton();
    // Set on each opening, since ShowPlayerPanel colours the same text from its look.
    instance->_refs.nameText->color = user.isVIP ? kVipName : kSimpleName;
    instance->Show();
}

void UserInfoPanel::ShowPlayerPanel() {
    instance->SetUserStats({.userId = Account::userId,
                            .name = Account::username,
                            .level = Account::level,
                            .total = Account::total,
                            .rate = Account::rate,
                            .avatar = Account::avatar,
                            .isVIP = Account::isVIP,
                            .badgeLevels = Account::badgeLevelsDictionary},
                           true);

    const Refs& refs = instance->_refs;
    const Look& look = Account::isVIP ? refs.vip : refs.simple;
    for (Text* text : {refs.nameText, refs.userIdLabelText, refs.userIdText}) text->color = look.color;
    refs.userIdText->SetNumber(Account::userId);
    if (Account::isVIP) refs.vipDaysText->SetText(LanguageManager::UserInfo_VIPDays(Account::GetVipDays()));
    // A slide left from an earlier opening would go on moving the slider after it is set to 0.
    tween::Kill(*look.experienceSlider);
    look.experienceSlider->SetValue(0);
    tween::Slide(*look.experienceSlider, Account::LevelProgress(), kExperienceTime);
    instance->Show();
}

// Sets both looks and switches each optional piece on or off for any profile, so that nothing is
// left from the one shown before.
void UserInfoPanel::SetUserStats(const Profile& profile, bool isOwn) {
    _userId = profile.userId;
    _refs.nameText->SetText(profile.name);
    for (const Look* look : {&_refs.simple, &_refs.vip}) {
        // True for exactly one of the two looks. For a plain player the simple one gives false ==
        // false, so it applies, and the VIP one gives true == false, so it does not.
        const bool applies = (look == &_refs.vip) == profile.isVIP;
        look->avatarGameobject->SetActive(applies);
        look->avatarImage->sprite = profile.avatar;
        look->avatarImage->SetEnabled(profile.avatar != nullptr);
        look->levelText->SetNumber(profile.level);
        // The experience bar needs both: the look that applies and the player's own profile.
        look->experienceSlider->GetNode().SetActive(applies && isOwn);
    }
    _refs.userIdGameobject->SetActive(isOwn);
    _refs.vipDaysText->GetNode().SetActive(isOwn && profile.isVIP);
    _refs.editNameButton->GetNode().SetActive(isOwn);
    _refs.reportButton->GetNode().SetActive(false);

    _refs.gamesPlayedText->SetNumber(profile.total);
    // Without games the rate is taken as 0, whatever came with it. The clamp keeps both the text
    // and the ring, which AnimateStats fills to this value, between 0 and 100 percent.
    _winRate = profile.total != 0 ? Clamp01(profile.rate) : 0;
    _refs.winRateText->SetText(std::to_string(WholePercent(_winRate)) + "%");
    ShowBadges(profile.badgeLevels);
}

// For an id that is not at the left, top or right seat the button stays hidden, as SetUserStats
// left it.
void UserInfoPanel::CheckReportButton() const {
    const User* seat = SeatOf(_userId);
    if (!seat) return;
    _refs.reportButton->GetNode().SetActive(true);
    // The mark is kept on the seat's user, not in the panel, so a player reported earlier still
    // shows as reported when the panel is opened again.
    _refs.reportButton->interactable = !seat->Reported;
    _refs.reportButtonText->SetText(seat->Reported ? LanguageManager::UserInfo_ReportedText()
                                                   : LanguageManager::UserInfo_ReportText());
}

// Coming and going.

void UserInfoPanel::Show() {
    _isShown = true;
    SoundManager::instance->PlaySingle(sfx::kSlideShort);
    // A hide still under way would otherwise switch the nodes off when it completes, under a panel
    // that has just been opened. Ring and crown tweens of the last showing go too, before their
    // values are reset below.
    for (const char* tweens : {kShowTweens, kHideTweens, kStatsTweens}) tween::Kill(tweens);
    for (Node* node : {_refs.panelRect.get(), &_refs.backdropImage->GetNode(), &_refs.backdropButton->GetNode()}) {
        node->SetActive(true);
    }
    tween::Fade(*_refs.backdropImage, _refs.menuFadeColor.a, kBackdropFadeTime).Id(kShowTweens);
    // The completion belongs to the show tweens, so closing the panel during the slide also keeps
    // the stats from starting.
    tween::AnchoredX(*_refs.panelRect, 0, kMoveTime).Id(kShowTweens).OnComplete([this] { AnimateStats(); });
    _refs.badgeScroller->SetEnabled(true);

    // These are the starting values for AnimateStats: the ring grows from 0 to the win rate and
    // the crown shrinks from 1.3 to 1. The text's alpha is left to the cards clip.
    _refs.winRateImage->fillAmount = 0;
    _refs.gamesPlayedText->color.a = 0;
    _refs.crownRect->SetScale(kCrownScale);
    PlayCards();
}

// Runs twice for each full opening, in Show and again when the panel has arrived. The Stop comes
// first because the clip may still be playing the second time.
void UserInfoPanel::PlayCards() const {
    _refs.cardsAnimation->Stop();
    _refs.cardsAnimation->Play(kCardsClip);
}

void UserInfoPanel::AnimateStats() const {
    tween::Fill(*_refs.winRateImage, _winRate, kRingTime).Delay(kRingDelay).Ease(ease::OutExpo).Id(kStatsTweens);
    tween::Scale(*_refs.crownRect, 1.0F, kCrownTime).Ease(ease::InExpo).Id(kStatsTweens);
    PlayCards();
}

void UserInfoPanel::Close() {
    // The flag drops as soon as Hide begins, so a second press during the slide out neither
    // repeats the sound nor restarts the tweens. Before the panel is created there is no instance,
    // and the call does nothing.
    if (instance && instance->_isShown) instance->Hide();
}

void UserInfoPanel::Hide() {
    _isShown = false;
    SoundManager::instance->PlaySingle(sfx::kSlideShort);
    tween::Kill(kShowTweens);
    // Goes off at once, so that the backdrop takes no more presses while the panel slides out.
    _refs.backdropButton->GetNode().SetActive(false);
    tween::Fade(*_refs.backdropImage, _refs.menuFadeColor2.a, kBackdropFadeTime).Id(kHideTweens);
    // The nodes stay active until the panel is out of view; switching them off earlier would cut
    // the slide short.
    tween::AnchoredX(*_refs.panelRect, kHiddenX, kMoveTime).Id(kHideTweens).OnComplete([this] {
        _refs.backdropImage->GetNode().SetActive(false);
        _refs.panelRect->SetActive(false);
    });
    _refs.badgeScroller->SetEnabled(false);
}

// The buttons.

void UserInfoPanel::OnEditNameButton() {
    // Without VIP the panel stays open behind the notice; with it, the panel makes way for the
    // name editor.
    if (!Account::isVIP) return PopUps::VIP_Required();
    Hide();
    PopUps::VIP_EditName();
}

void UserInfoPanel::OnBadgesButton(const BadgeUserInfo* badgeUserInfo) {
    if (MenuManager::inGame) return;
    Badges::instance->SetFocusedRow(badgeUserInfo->Id());
    MenuManager::StaticSwitchMenuElement(menu::kBadges);
    Hide();
}

void UserInfoPanel::OnReportButtonClicked() const {
    // The button changes at once, without waiting for the server's answer.
    _refs.reportButton->interactable = false;
    _refs.reportButtonText->SetText(LanguageManager::UserInfo_ReportedText());
    // The last argument tells whether the reported player sits at the top.
    FrontEndManager::instance->ReportUser(Account::userId, _userId, _userId == GameManager::instance->TopUser().id);
    // Marks the seat for the next opening. If the player has left the seat since the panel was
    // filled, there is nothing to mark, but the report has been sent all the same.
    if (User* seat = SeatOf(_userId)) seat->Reported = true;
}

}  // namespace orvenda
