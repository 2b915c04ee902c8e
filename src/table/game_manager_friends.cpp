// GameManager: a friends' table while it fills, where the host hands out the password and chooses a partner.
#include <algorithm>

#include "engine/engine.hpp"
#include "engine/ui/button.hpp"
#include "lobby/menu_manager.hpp"
#include "localisation/language_manager.hpp"
#include "net/front_end_manager.hpp"
#include "platform/device.hpp"
#include "platform/services.hpp"
#include "table/friends_records.hpp"
#include "table/game_manager.hpp"
#include "table/game_menu_manager.hpp"
#include "table/user.hpp"

namespace orvenda {
namespace {

/// Seconds; while friends are awaited the screen never sleeps.
constexpr int kSleepTimeout = 30;
constexpr double kCopiedNoticeTime = 2;

// Id 0 marks a seat as free, and `FriendJoined` searches for exactly that value. An id left behind
// would keep the seat occupied for newcomers.
void ResetUserInPartnerSelect(User& seat) {
    seat.IsJoined = false;
    seat.id = 0;
    seat.ResetStates();
    seat.InitializeForPartnerSelect(false);
}

// The callback holds the seat by reference but the id by value, so it compares the friend it was
// started for with whoever sits there when the picture arrives.
void SeatFriend(User& seat, const PlayerRecord& player) {
    seat.IsJoined = true;
    seat.setUserInfo(player, false);
    // By the time the picture comes, the seat may be empty or somebody else's.
    const auto showPicture = [&seat, id = player.userId](const Sprite& picture) {
        if (seat.id == id) seat.setAvatar(picture);
    };
    FrontEndManager::instance->DownloadAvatar(seat, player.avatar, player.gender, showPicture);
}

}  // namespace

void GameManager::OnStart() {
    // These connections are made whatever the room, so the handlers test `Master` or `roomType`
    // themselves before they touch the seats.
    FrontEndManager& server = *FrontEndManager::instance;
    server.onFriendJoined.Connect(*this, &GameManager::FriendJoined);
    server.onFriendLeft.Connect(*this, &GameManager::FriendLeft);
    server.onPartnerChosen.Connect(*this, &GameManager::PartnerChosen);
    server.onPlayersInfo.Connect(*this, &GameManager::PlayersInfo);
    _refs.copyToClipboardButton->onClick.Connect(*this, &GameManager::CopyPassword);
}

// Also runs when the chosen partner leaves. Seats whose friend has joined keep their id, so the
// host can choose again among those still there.
void GameManager::InitializePartnerSelect() {
    _refs.gameMenuManager->ShowSettingsButton();
    _refs.gameMenuManager->SetSelectPartnerTextActive(true);
    for (User* seat : _refs.partnerSelectUsers) {
        if (!seat->IsJoined) seat->id = 0;  // It is still that of the last game's player.
        seat->InitializeForPartnerSelect(true);
    }
}

void GameManager::DeInitializePartnerSelect() {
    if (roomType != room::kFriends) return;
    Platform().device->SetSleepTimeout(kSleepTimeout);
    for (User* seat : _refs.partnerSelectUsers) seat->DeInitializePartnerSelect();
    _refs.gameMenuManager->SetSelectPartnerTextActive(false);
}

// The password.

void GameManager::SetPasswordText(const std::string& password) {
    _refs.passwordText->SetText(password);
}

void GameManager::CopyPassword() {
    Platform().device->SetClipboard(_refs.passwordText->GetText());
    // A notice that still runs would reset the text too early. With taps at 0 and 1.5 seconds the
    // first would end the second's notice at 2 seconds; stopped, it leaves the text until 3.5.
    _copiedNotice.Stop();
    _copiedNotice = StartRoutine(SayCopied());
}

Routine GameManager::SayCopied() {
    _refs.gameMenuManager->SetPasswordTooltipText(LanguageManager::Friends_Copied());
    co_await Seconds{kCopiedNoticeTime};
    _refs.gameMenuManager->SetPasswordTooltipText(LanguageManager::Friends_TapToCopy());
}

// What the server says.

void GameManager::FriendJoined(const JsonNode& data) {
    // Only the host's client seats friends as they come. The newcomer takes the first seat with id
    // 0; without a free seat or user info the event changes nothing.
    if (!Master) return;
    const FriendJoinedData joined{data};
    const auto free = std::ranges::find(_refs.partnerSelectUsers, 0, &User::id);
    if (joined.userInfo && free != _refs.partnerSelectUsers.end()) SeatFriend(**free, *joined.userInfo);
}

void GameManager::FriendLeft(const JsonNode& data) {
    const int userId = data.At("userId").Int();
    const bool wasPartner = data.At("partner").Bool();
    // When the host leaves, the table ends for the guests too, so this stands before the `Master`
    // test, which would turn a guest's client away.
    if (data.At("master").Bool()) {
        ShowGameUI(false);
        MenuManager::LeaveGame();
        FrontEndManager::instance->sendStopWaiting();
        return EndWaiting();
    }
    if (!Master) return;
    // Must come before the seat is cleared. It switches the selection on for all the seats, and
    // the reset below then switches it off for the one who left; the other way round, the empty
    // seat would be offered.
    if (wasPartner) InitializePartnerSelect();
    const auto seat = std::ranges::find(_refs.partnerSelectUsers, userId, &User::id);
    if (seat != _refs.partnerSelectUsers.end()) ResetUserInPartnerSelect(**seat);
}

void GameManager::PartnerChosen(const JsonNode& data) {
    if (!Master) return;
    _refs.gameMenuManager->SetSelectPartnerTextActive(false);
    const PartnerSelectedData chosen{data};
    // `users[0]` is skipped: `users[1]` goes to the first select seat and `users[2]` to the
    // second. Both limits are needed, as the list may be shorter or longer than the row of seats.
    for (size_t i = 1; i < chosen.users.size() && i <= _refs.partnerSelectUsers.size(); ++i) {
        User& seat = *_refs.partnerSelectUsers[i - 1];
        // Clearing comes first, so a place without a user stays empty instead of keeping the
        // friend who sat there before.
        ResetUserInPartnerSelect(seat);
        seat.Move(seat.InitialPosition());
        if (const UserInfo& user = chosen.users[i]) SeatFriend(seat, *user);
    }
}

void GameManager::PlayersInfo() {
    if (roomType != room::kFriends) return;
    // This call tests the room by itself; the test above is there for the tooltip, which other
    // rooms leave alone.
    DeInitializePartnerSelect();
    _refs.gameMenuManager->HidePasswordToolTip();
}

}  // namespace orvenda
