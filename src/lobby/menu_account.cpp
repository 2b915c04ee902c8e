// MenuManager: keeps `Account` and the upper bar in step with the server.
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "lobby/login_loading.hpp"
#include "lobby/menu_manager.hpp"
#include "lobby/pop_ups.hpp"
#include "lobby/reward_replies.hpp"
#include "lobby/scroller.hpp"
#include "lobby/upper_panel.hpp"
#include "net/front_end_manager.hpp"
#include "store/gold_chip_animation.hpp"
#include "store/menu_add_resources_manager.hpp"
#include "store/offer_with_real_card_animation.hpp"
#include "table/game_manager.hpp"

namespace orvenda {
namespace {

constexpr float kChargePollTime = 10;
constexpr int kLevelWithoutTraining = 20;
constexpr float kVipGoldDelay = 1;
/// The gains by which the packs that come with real cards are known.
constexpr int kRealCardRedGain = 15'500;
constexpr int kRealCardGoldGain = 500;

/// How far a total from the server lies above what the player had.
int GainTo(ChipType type, int total) {
    // Subtracted in 64 bits so that extreme totals can't overflow. A total of 1500 against 1000
    // held gives 500; a lower total gives a negative gain.
    return chips::Saturate(std::int64_t{total} - chips::Total(type));
}

// The amount goes through `chips::Owe` first, and the count-up animates what that returns. Callers
// use the returned tween to add a delay or a follow-up.
Tween CountBy(ChipType type, int amount) {
    return chips::CountUp(chips::Owe(type, amount), menu::kCountUpTime);
}

}  // namespace

void MenuManager::GetAllInfo() {
    FrontEndManager& server = *FrontEndManager::instance;
    server.post_getWheelData();
    server.post_tryViewVideo();
    StartRoutine(server.get_getGameConfig());
    server.post_getTournamentList();
}

void MenuManager::event_first_login() {
    // A session signed in again at the table keeps the table; the way back to the lobby brings the bar.
    if (!inGame) UpperPanel::Instance()->SetCanvasEnabled(true);
    GetAllInfo();
}

void MenuManager::event_UserInfo(const Account::Stats& stats, bool inGameplayRequest,
                                 const JsonNode& notifications) const {
    // Has to be compared before the totals are overwritten below, or it would be true each time.
    // Yellow takes no part, so a change in gold alone still counts as uncharged.
    const bool isUncharged = stats.red == chips::Total(ChipType::Red) && stats.green == chips::Total(ChipType::Green);
    // The server's answer shows no change in red or green yet, so the account is asked for again
    // with the poll time.
    if (inGameplayRequest && isUncharged) FrontEndManager::instance->post_userInfo(true, kChargePollTime);

    // Comes before `UpdateLevel`, which works from the level kept in `Account`.
    Account::setStats(stats);
    const ChipAmounts totals{stats.red, stats.green, stats.yellow};
    for (const ChipType type : kChipTypes) chips::SetTotal(type, totals[type]);
    PopUps::CheckNotifications(notifications);
    // A request made during a game stops here: chips and notifications are up to date, while the
    // level, the room locks and the lobby's bar are left alone.
    if (inGameplayRequest) return;

    // Training is offered up to level 19 and gone from 20.
    scroller::SetTrainingActive(stats.level < kLevelWithoutTraining);
    UpdateLevel();
    UpperPanel::Instance()->ShowExperience();
    if (!inGame) _refs.mainRect->SetActive(true);
    MenuAddResourcesManager::Instance()->ShowAccount();
}

void MenuManager::event_UserInfo2(const std::string& username, int userId, const Sprite& avatar) const {
    Account::setStats(username, userId);
    Account::avatar = avatar;
    _refs.usernameText->SetText(username);
    _refs.avatarSimpleImage->sprite = avatar;
    _refs.avatarVIPImage->sprite = avatar;
    GameManager::instance->setPlayerAvatar(avatar);
    // Counts as one of the replies `StartLoading` was told to expect; without it the bar would
    // fall one short and not fill.
    LoginLoading::Loaded();
}

void MenuManager::event_VIPData(bool isVIP, std::int64_t vipEndDate, const std::string& vipName) const {
    SetVIP(isVIP);
    // A 0 date or an empty name means there is nothing new, so the earlier value stays.
    if (vipEndDate != 0) Account::SetVIPEndDate(vipEndDate);
    if (!vipName.empty()) ChangeName(vipName);
}

void MenuManager::event_video_viewed(int red, int /*yellow*/) const {
    // `red` is the new total, not a gain, so it is set directly and shown without a count-up.
    chips::SetTotal(ChipType::Red, red);
    MenuAddResourcesManager::Instance()->SetRedText(Account::red);
    FrontEndManager::instance->post_tryViewVideo();
}

// A gift is earned as the server answers, so a player who leaves the store during the count-up keeps it.
void MenuManager::event_buy_chips(int red, int yellow, int green, bool fromVIP) const {
    // The arguments are totals, and 0 stands for a kind the purchase didn't touch; it doesn't
    // empty the account.
    if (red != 0) {
        const int gain = GainTo(ChipType::Red, red);
        const Tween count = CountBy(ChipType::Red, gain);
        // The pack is recognised by its gain alone: a player with 2,000 who now has 17,500 gained
        // 15,500. The form also needs the card offer to be active, and opens when the count-up
        // ends.
        if (gain == kRealCardRedGain && _refs.chipsCardOffer->IsActive())
            count.OnComplete(PopUps::OpenRealCardSubmitForm);
    }
    if (green != 0) CountBy(ChipType::Green, GainTo(ChipType::Green, green));
    if (yellow != 0) {
        const int gain = GainTo(ChipType::Yellow, yellow);
        const Tween count = CountBy(ChipType::Yellow, gain);
        // Leaves the whole method, which is why yellow is handled last: code added below would run
        // for VIP purchases only.
        if (!fromVIP) return;
        count.Delay(kVipGoldDelay);
        if (gain > 0) GoldChipAnimation::ShowChips(gain);
        if (gain == kRealCardGoldGain && _refs.vipCardOffer->IsActive())
            count.OnComplete(PopUps::OpenRealCardSubmitForm);
    }
}

void MenuManager::event_check_levelup(const JsonNode& json) const {
    LevelUpData gained = ReadLevelUp(json);
    // The prize is only handed to the pop-up here; this method adds no chips itself.
    PopUps::LevelUp(std::move(gained.levels), gained.prize.red, gained.prize.green, gained.prize.yellow);
}

// The amounts are gains, and those of 0 or less are skipped, so chips can't be taken away this
// way; `RemoveChips` does that.
void MenuManager::AddChips(int red, int green, int yellow, float delayRed, float delayGreen, float delayYellow) {
    if (red > 0) CountBy(ChipType::Red, red).Delay(delayRed);
    if (green > 0) CountBy(ChipType::Green, green).Delay(delayGreen);
    if (yellow > 0) CountBy(ChipType::Yellow, yellow).Delay(delayYellow);
}

void MenuManager::RemoveChips(int redChips, int greenChips, int yellow) {
    const ChipAmounts amounts{redChips, greenChips, yellow};
    // Widened before the sign is turned, because the negative of the smallest int doesn't fit in
    // an int. Unlike `AddChips`, this starts no count-up.
    for (const ChipType type : kChipTypes) chips::Add(type, chips::Saturate(-std::int64_t{amounts[type]}));
}

// `Account::level` must already hold the new level, as both the bar and the locks are refreshed
// for it.
void MenuManager::UpdateLevel() {
    UpperPanel::Instance()->ShowLevel();
    // After a game the configuration is usually read before the new level is known.
    scroller::Lock(instance->_roomLocks.LockedAt(Account::level));
}

void MenuManager::ChangeName(const std::string& username) {
    Account::username = username;
    instance->_refs.usernameText->SetText(username);
}

// Sets the account's flag and switches the name's colour and the two avatar frames together, so
// that they can't disagree.
void MenuManager::SetVIP(bool isVIP) {
    Account::isVIP = isVIP;
    const Refs& refs = instance->_refs;
    refs.usernameText->color = isVIP ? refs.vipColor : refs.simpleColor;
    refs.avatarVIPGameobject->SetActive(isVIP);
    refs.avatarSimpleGameobject->SetActive(!isVIP);
}

}  // namespace orvenda
