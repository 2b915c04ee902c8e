/*
 * Seats the players and passes what happens at the table on to their seats. StartWaiting clears
 * the table for a room, and setUsers later fills `_users` and `_usersIDs`, two arrays that share
 * the order of play. Seats() lists the same seats as they lie on the screen, from the player's
 * own. Events that name a user find the seat through getUserById and are dropped when there is
 * none. The static send functions work through `instance` and take the partner from the top seat.
 */
#include "table/game_manager.hpp"

#include <algorithm>

#include "engine/run_state.hpp"
#include "foundation/account.hpp"
#include "net/front_end_manager.hpp"
#include "net/reporting_service.hpp"
#include "store/fast_game_popup.hpp"
#include "table/bot_avatars.hpp"
#include "table/cards_manager.hpp"
#include "table/game_end.hpp"
#include "table/game_menu_manager.hpp"
#include "table/user.hpp"
#include "tournaments/badges/badges.hpp"
#include "tournaments/tournament_manager.hpp"

namespace orvenda {
namespace {

constexpr double kGreetingInterval = 0.2;
constexpr float kProfileRefreshDelay = 10;

const RunReset resetGameManager{GameManager::playerId, GameManager::roomType, GameManager::isTournament,
                                GameManager::isContinuingLastSession};

// The current id is passed on only for a tournament's table, so one that is still set does not go
// out with an ordinary game.
FrontEndManager::TournamentId CurrentTournament() {
    return GameManager::isTournament ? TournamentManager::CurrentId : std::nullopt;
}

}  // namespace

// In steps of the order of play from the player: 0 is the player, 1 the right, 2 the partner
// opposite, 3 the left. setUsers counts on this order.
std::array<User*, kSeatCount> GameManager::Seats() const {
    return {_refs.bottomUser, _refs.rightUser, _refs.topUser, _refs.leftUser};
}

User* GameManager::getUserById(int id) const {
    // Unfilled places hold 0, so it stands for nobody and is answered without a report.
    if (id == 0) return nullptr;
    const int index = getUserIndexById(id);
    // An unknown id also comes back as index 0, so the id found there has to be compared.
    if (_usersIDs[index] == id) return _users[index];
    ReportingService::ReportPlayersInfoStatus();
    return nullptr;
}

// An id that is not found gives kSeatCount, which wraps to 0. The result can therefore index the
// arrays, but it does not prove that the user is seated.
int GameManager::getUserIndexById(int id) const {
    return static_cast<int>(std::ranges::find(_usersIDs, id) - _usersIDs.begin()) % kSeatCount;
}

// Setting the table.

void GameManager::StartWaiting(const std::string& newRoomType, bool tournament, bool fromWelocmeUserCB) {
    DeInitializePartnerSelect();
    ShowGameUI(false);
    ResetStates();
    roomType = newRoomType;
    isTournament = tournament;
    // Only these rooms show the waiting panel and the loading seats. EndWaiting takes both away
    // once the players are known.
    const bool waitsForStrangers = roomType != room::kTraining && roomType != room::kFriends;
    SetAllUsersLoading(waitsForStrangers);
    _refs.gameMenuManager->EnableWaitingPanel(waitsForStrangers);
    // The popup is for a friends' room entered without `fromWelocmeUserCB`. Every other way in
    // hides it, in case it is still open.
    if (roomType == room::kFriends && !fromWelocmeUserCB) {
        _refs.gameMenuManager->ShowFriendsPopup();
    } else {
        _refs.gameMenuManager->HideFriendsPopup();
    }
    _refs.gameMenuManager->SetRoomLogo(roomType);
    _refs.gameMenuManager->SetScoreEnd(roomType);
    _refs.bottomUser->setVIP(Account::isVIP);
    GameEnd::Disable();
}

void GameManager::ResetStates() {
    // Comes first, so that a routine from the last game, such as the greeting, can't act on seats
    // that have been reset.
    StopAllRoutines();
    _lastOrderTeam = kNoTeam;
    _isDoubled = false;
    _nextUsers = {};
    _dealingThreeCards = _tempUser = false;

    // Goes through Seats() because `_users` may hold null pointers, as it does after a seating
    // without the player.
    for (User* seat : Seats()) {
        seat->IsJoined = false;
        seat->ResetStates();
    }
    // The bottom seat is the player's own, so it is filled from the account without waiting for
    // setUsers.
    setPlayerAvatar(Account::avatar);
    _refs.bottomUser->setLevel(Account::level);
    InitializePlayerUsername();

    _refs.gameMenuManager->ResetGlobalScores();
    _refs.gameMenuManager->ResetTalkMenu();
    _refs.gameMenuManager->DisableAllTalkMenues();
    _refs.gameMenuManager->ShowCardsBack();
    _refs.cardsManager->ResetCards();
    BotAvatars::ResetAvatars();
}

void GameManager::EndWaiting() {
    _refs.gameMenuManager->EnableWaitingPanel(false);
    SetAllUsersLoading(false);
}

void GameManager::SetAllUsersLoading(bool active) {
    for (User* seat : Seats()) seat->setLoading(active);
}

void GameManager::ShowGameUI(bool active) {
    _refs.gameMenuManager->ShowGameUI(active);
}

void GameManager::setPlayerAvatar(const Sprite& avatar) {
    _refs.bottomUser->setAvatar(avatar);
}

void GameManager::SetPlayerVIP() {
    _refs.bottomUser->setVIP(true);
}

void GameManager::ShowPlayerVIP() {
    _refs.bottomUser->setVIP(Account::isVIP);
}

bool GameManager::IsInHand() const {
    return _refs.cardsManager->HoldsAHand();
}

// The turn is read from the seat's timer and not kept here a second time.
bool GameManager::IsPlayersTurn() const {
    return _refs.bottomUser->IsTimerActive();
}

void GameManager::InitializePlayerUsername() {
    // Without a Badges instance the name is set up as for level 0.
    const int badgeLevel = Badges::instance ? Badges::instance->Level() : 0;
    _refs.bottomUser->InitializeUsername(Username::StateFor(badgeLevel), Account::username);
}

// The seats.

void GameManager::setUsers(const Seating& seating) {
    if (seating.newGame) BotAvatars::RescueOldAvatars();
    _refs.gameMenuManager->HidePasswordToolTip();
    EndWaiting();
    ShowGameUI(true);

    _users = {};
    _usersIDs = {};
    const auto ownIndex = std::ranges::find(seating.users, playerId) - seating.users.begin();
    // Without the player there is nothing to turn the table by. Both arrays stay cleared, so later
    // lookups of a user find no seat.
    if (ownIndex == kSeatCount) return ReportingService::ReportPlayersInfoStatus();

    _usersIDs = seating.users;
    for (int index = 0; index < kSeatCount; ++index) {
        // Turns the order of play so that the player sits at the bottom. With the player at index
        // 2, indices 2, 3, 0 and 1 go to the bottom, right, top and left. Adding kSeatCount keeps
        // the remainder from being negative.
        User* seat = Seats()[(index - ownIndex + kSeatCount) % kSeatCount];
        seat->DeInitializePartnerSelect();
        seat->id = _usersIDs[index];
        // Seats opposite each other have indices of the same parity, so they form a team.
        seat->team = index % 2;
        _users[index] = seat;
    }
    // Runs after the loop above, as the lookup needs both arrays filled. The records are matched
    // by id, so their own order does not matter.
    for (const PlayerRecord& player : seating.players) {
        if (User* seat = getUserById(player.userId)) seat->setUserInfo(player, player.userId == playerId);
    }

    if (roomType == room::kFast) FastGamePopup::videoViewed = false;
    StartRoutine(Greet());
    if (roomType != room::kTraining) FrontEndManager::instance->post_userInfo(true, kProfileRefreshDelay);
}

// Starts with the player and goes round the table, the fourth seat following 0.6 seconds after the
// first.
Routine GameManager::Greet() {
    for (User* seat : Seats()) {
        seat->Greet();
        co_await Seconds{kGreetingInterval};
    }
}

void GameManager::setUserAvatar(const Sprite& sprite, int userId) {
    if (User* seat = getUserById(userId)) seat->setAvatar(sprite);
}

void GameManager::ForceLeave(int userId) {
    if (User* seat = getUserById(userId)) seat->SwitchToBot(true);
}

void GameManager::PartnerLeave() {
    GameEnd::PartnerLeft();
}

void GameManager::GiftSent(int senderId, int receiverId, int giftId) {
    const User* sender = getUserById(senderId);
    User* receiver = getUserById(receiverId);
    // The gift needs both seats, as it sets out from the sender's avatar.
    if (sender && receiver) receiver->ReceiveGift(giftId, sender->AvatarSimpleGameobject().WorldPosition());
}

void GameManager::Emoji(int userId, int emojiId) {
    if (User* seat = getUserById(userId)) seat->ShowEmoji(emojiId);
}

void GameManager::ChatDialogue(int userId, int dialogueId) {
    if (User* seat = getUserById(userId)) seat->ChatDialogue(dialogueId);
}

// Coming and going.

void GameManager::sendFindRoom() {
    FrontEndManager::instance->sendFindRoom(roomType, CurrentTournament());
}

void GameManager::sendPartnerReplay() {
    // The top seat is the partner's, by the way setUsers turns the table.
    FrontEndManager::instance->sendPartnerReplay(instance->TopUser().id, roomType, CurrentTournament());
}

void GameManager::sendForceLeave() {
    instance->DeInitializePartnerSelect();
    FrontEndManager::instance->sendForceLeave(instance->TopUser().id, roomType == room::kTraining);
}

// Wraps one value under the caller's key and adds the room and the state kept here.
JsonNode GameManager::Message(const char* key, const JsonNode& value) const {
    return JsonNode::Object({{key, value}, {"roomId", _roomId}, {"state", _state}});
}

}  // namespace orvenda
