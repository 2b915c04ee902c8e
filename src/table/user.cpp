/*
 * Fills a seat with its occupant and switches its look between human, VIP, bot and empty. A
 * player's record sets the name, level and status; frames, badge and colours are then derived from
 * `_isBot`, `_isVIP` and `_level`, so those are stored before the display is refreshed. A bot only
 * covers the human's name, which comes back when the bot leaves. While a partner is being chosen
 * the seat sheds its badge and gift button, and the closing call puts them back.
 */
#include "table/user.hpp"

#include "engine/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "localisation/language_manager.hpp"
#include "net/front_end_manager.hpp"
#include "table/bot_avatars.hpp"
#include "table/game_manager.hpp"
#include "table/game_menu_manager.hpp"
#include "table/social/seat_chat.hpp"
#include "table/social/user_gift.hpp"
#include "table/social/user_info_panel.hpp"
#include "table/talking_cloud.hpp"

namespace orvenda {
namespace {

constexpr Color kVipLevelText = Color::Hex(0xF2CD4B);
constexpr Color kVipLevelBackground = Color::Hex(0xC31218);
constexpr Color kHighLevelBackground{1, 0.8F, 0, 1};
constexpr int kHighLevel = 100;

constexpr float kLoadingTurnTime = 1.5F;
constexpr float kFlipTime = 0.175F;
constexpr float kFlipScale = 1.5F;
constexpr float kEdgeOn = 90;
constexpr float kGiftButtonDelay = 1;
constexpr float kMoveTime = 0.3F;

void ShowPicture(const User::Avatar& avatar, const Sprite& sprite) {
    avatar.image->sprite = sprite;
    avatar.image->SetEnabled(sprite != nullptr);
}

}  // namespace

void User::OnCreate() {
    ClearSigns();
    ShowAvatar();
    // Edge-on, the bot's mark can't be seen until the first flip turns it round.
    _refs.levelBadge.botSign->turn = -kEdgeOn;
    _refs.loadingCircle->SetActive(false);
    _refs.userButton->onClick.Connect(*this, &User::OnUserButton);
    _refs.giftButton->onClick.Connect(*this, &User::OnGiftButton);
}

// The order decides: a joined friend's seat picks the partner, the player's own opens the menu,
// and another seat opens the info panel only for a human, as level 0 marks an empty seat.
void User::OnUserButton() {
    if (IsJoined) {
        FrontEndManager::instance->sendChoosePartner(id);
    } else if (_isPlayer) {
        GameMenuManager::Instance()->AvatarButtonListener();
    } else if (_level != 0 && !_isBot) {
        UserInfoPanel::ShowUserPanel({.userId = id,
                                      .name = _username,
                                      .level = _level,
                                      .total = _total,
                                      .rate = _rate,
                                      .avatar = _refs.simpleAvatar.image->sprite,
                                      .isVIP = _isVIP,
                                      .badgeLevels = _badgeLevelsDictionary});
    }
}

// The occupant.

void User::setUserInfo(const PlayerRecord& player, bool isPlayer) {
    // Stored first, as `SwitchToBot` ignores the player's own seat.
    _isPlayer = isPlayer;
    Reported = false;
    _refs.username->SetState(Username::StateFor(player.badgeLevel));
    if (player.isBot) {
        SwitchToBot(true);
    } else {
        _username = player.name;
        _refs.username->SetNameText(player.name);
        setLevel(player.level);
    }
    // Comes after `setLevel`, which doesn't recolour the badge; `ColourLevel`, called from here,
    // reads the new level.
    setVIP(player.isVIP);
    _refs.social.userGift->SetGifts(player.gifts);
    _badgeLevelsDictionary = player.badgeLevels;
    _total = player.total;
    _rate = player.rate;
    id = player.userId;
}

void User::setAvatar(const Sprite& sprite) {
    if (!_isBot) ShowPicture(_refs.simpleAvatar, sprite);
    ShowPicture(_refs.vipAvatar, sprite);
    // A picture, even a null one, ends the wait for an occupant.
    setLoading(false);
}

void User::setVIP(bool isVIP) {
    _isVIP = isVIP;
    ShowAvatar();
    ColourLevel();
}

// A bot's frame wins over the VIP one, but the ribbon follows `_isVIP` alone.
void User::ShowAvatar() {
    _refs.botAvatar.gameobject->SetActive(_isBot);
    _refs.simpleAvatar.gameobject->SetActive(!_isBot && !_isVIP);
    _refs.vipAvatar.gameobject->SetActive(!_isBot && _isVIP);
    if (_refs.vipRibbon) _refs.vipRibbon->SetActive(_isVIP);
}

void User::setLevel(int level) {
    _level = level;
    _refs.levelBadge.text->SetNumber(level);
}

void User::ColourLevel() {
    const LevelBadge& badge = _refs.levelBadge;
    badge.text->style.font = _isVIP ? badge.vipFont : badge.simpleFont;
    badge.text->color = _isVIP ? kVipLevelText : kBlack;
    // VIP comes before level: a plain seat is white at 99 and takes the high-level colour from
    // 100.
    badge.background->color = _isVIP ? kVipLevelBackground : _level < kHighLevel ? kWhite : kHighLevelBackground;
}

void User::setLoading(bool active) {
    if (_isPlayer) return;
    Node& circle = *_refs.loadingCircle;
    circle.SetActive(active);
    // The turning loops forever, so this is what ends it; it also keeps repeated calls from
    // stacking turns.
    tween::Kill(circle);
    if (active) tween::RotateBy(circle, -360, kLoadingTurnTime).Ease(ease::Linear).Loops(kForever);
}

void User::InitializeUsername(Username::State state, const std::string& name) {
    _refs.username->SetState(state);
    _refs.username->SetNameText(name);
}

// Repeating the current state does nothing, so the coin flips only on a real change. `_username`
// is left alone while the bot's name shows, ready to be put back.
void User::SwitchToBot(bool value) {
    if (_isPlayer || value == _isBot) return;
    _isBot = value;
    TurnBotSign(value);
    ShowAvatar();
    if (!value) return _refs.username->SetNameText(_username);

    const BotAvatars::Look& look =
        BotAvatars::GetAvatar(static_cast<int>(_refs.playerLocation), GameManager::isContinuingLastSession);
    ShowPicture(_refs.botAvatar, look.picture);
    _refs.username->SetNameText(look.name);
}

// The side on show turns from 0 to 90 in 0.175 seconds; the other waits that long, then turns from
// -90 to 0, so the sides change while both are edge-on. The coin swells to 1.5 and shrinks back
// over the same 0.35 seconds.
void User::TurnBotSign(bool active) {
    const LevelBadge& badge = _refs.levelBadge;
    Node& leaving = active ? *badge.levelSign : *badge.botSign;
    Node& coming = active ? *badge.botSign : *badge.levelSign;
    for (Node* node : {&leaving, &coming, badge.circle.get()}) tween::Kill(*node);

    // Set outright, so that a flip that cuts another short starts from known angles.
    leaving.turn = 0;
    coming.turn = -kEdgeOn;
    tween::Turn(leaving, kEdgeOn, kFlipTime);
    tween::Turn(coming, 0, kFlipTime).Delay(kFlipTime);
    tween::Scale(*badge.circle, kFlipScale, kFlipTime);
    tween::Scale(*badge.circle, 1.0F, kFlipTime).Delay(kFlipTime);
}

void User::ResetStates() {
    SetScore(0);
    StopTimeout();
    _refs.talkingCloud->Clear();
    ClearSigns();
    // Has to precede the blank name below, since it may write the old `_username` back to the
    // plate.
    SwitchToBot(false);
    setLevel(0);
    setVIP(false);
    if (!_isPlayer) {
        ShowPicture(_refs.simpleAvatar, nullptr);
        ShowPicture(_refs.vipAvatar, nullptr);
    }
    InitializeUsername(Username::State::Regular, "");
    _refs.social.chatCloud->Hide();
    _refs.social.emojiShow->Hide();
    _refs.social.userGift->RemoveGifts();
}

// Among people.

void User::ChatDialogue(int dialogueId) {
    _refs.social.chatCloud->Say(dialogueId);
}

void User::ShowEmoji(int index) {
    _refs.social.emojiShow->ShowEmoji(index);
}

void User::ReceiveGift(int giftId, Vec2 from) {
    _refs.social.userGift->ReceiveGift(giftId, from);
}

void User::OnGiftButton() const {
    if (_level == 0 && !_isBot) return;  // An empty seat's id is still that of the last game's player.
    if (FrontEndManager::instance->CurrentYellowChips() != 0) GameMenuManager::Instance()->ShowGiftPanel(id);
}

void User::SetGiftButtonInteractable(bool interactable) {
    tween::Call(*this, kGiftButtonDelay, [this, interactable] { _refs.giftButton->interactable = interactable; });
}

// Choosing a partner.

void User::InitializeForPartnerSelect(bool move) {
    if (!IsJoined) InitializeUsername(Username::State::Regular, LanguageManager::Friends_Waiting());
    if (move) Move(_refs.partnerSelectPosition->WorldPosition());
    _refs.vipAvatar.gameobject->SetActive(false);
    _refs.simpleAvatar.gameobject->SetActive(!_isBot);
    _refs.levelBadge.circle->SetActive(false);
    _refs.giftButton->GetNode().SetActive(false);
}

// With `IsJoined` cleared, a tap on the seat goes by its occupant again. `ShowAvatar` works out
// the frame from the stored state.
void User::DeInitializePartnerSelect() {
    IsJoined = false;
    Move(InitialPosition());
    ShowAvatar();
    _refs.levelBadge.circle->SetActive(true);
    _refs.giftButton->GetNode().SetActive(true);
}

// The tween runs in the parent's space, so the world position is converted first;
// `InitialPosition` is the parent's own place and comes out as 0, 0.
void User::Move(Vec2 destination) {
    Node& content = *_refs.avatarContent;
    tween::Kill(content);
    tween::LocalPosition(content, content.Parent()->WorldToLocal(destination), kMoveTime);
}

Vec2 User::InitialPosition() const {
    return _refs.avatarContent->Parent()->WorldPosition();
}

}  // namespace orvenda
