// GameMenuManager: the sheets of emojis, phrases and gifts, and the avatar menu's buttons that lead to them.
#include "engine/ui/button.hpp"
#include "table/game_manager.hpp"
#include "table/game_menu_manager.hpp"
#include "table/social/chat_panel.hpp"
#include "table/social/gift_panel.hpp"
#include "table/social/user_info_panel.hpp"

namespace orvenda {
namespace {

constexpr float kMakeRoomTime = 0.5F;

}  // namespace

void GameMenuManager::SetSocialListeners() {
    const OwnSeat& seat = _refs.ownSeat;
    // The id is read at the tap and not when the listener is connected, so a playerId set later
    // still counts.
    seat.giftButton->onClick.Connect(*this, [this] { ShowGiftPanel(GameManager::playerId); });
    seat.emojiButton->onClick.Connect(*this, &GameMenuManager::ShowEmojiPanel);
    seat.dialogueButton->onClick.Connect(*this, &GameMenuManager::ShowDialoguePanel);
    seat.profileButton->onClick.Connect(*this, &GameMenuManager::ShowPlayerPanel);
    for (const BottomPanel* sheet : Sheets()) sheet->Backdrop().onClick.Connect(*this, &GameMenuManager::HideSheets);
}

std::array<BottomPanel*, 3> GameMenuManager::Sheets() const {
    return {_refs.social.emojiPanel, _refs.social.dialoguePanel, _refs.social.giftPanel};
}

void GameMenuManager::ShowGiftPanel(int receiverId) {
    // The receiver is set before the sheet opens, because a tap on a tile sends the gift to
    // whoever is stored.
    _refs.social.giftPanel->SetReceiverId(receiverId);
    ShowSheet(*_refs.social.giftPanel);
}

void GameMenuManager::HideGiftPanel() const {
    HideSheet(*_refs.social.giftPanel);
}

// The order matters: closing the former sheet sends the table down to y 0, so the lift must be
// started after it. A container 300 high lifts the table to y 300.
void GameMenuManager::ShowSheet(BottomPanel& sheet) {
    HideSheets();
    tween::AnchoredY(*_refs.gameRect, sheet.Container().Height(), kMakeRoomTime);
    sheet.Show();
    HideAvatarMenu();
}

void GameMenuManager::HideSheet(BottomPanel& sheet) const {
    if (!sheet.IsOpen()) return;  // A slide takes the input away, even one that goes nowhere.
    // Reached only for an open sheet, so hiding the emojis while the gifts are open does not pull
    // the table down from under them.
    tween::AnchoredY(*_refs.gameRect, 0, kMakeRoomTime);
    sheet.Hide();
}

void GameMenuManager::HideSheets() const {
    for (BottomPanel* sheet : Sheets()) HideSheet(*sheet);
}

void GameMenuManager::ToggleBazarState(bool on) const {
    // Switching off does nothing: sheets closed by the bidding are not opened again.
    if (on) HideSheets();
}

void GameMenuManager::ShowPlayerPanel() {
    UserInfoPanel::ShowPlayerPanel();
    HideAvatarMenu();
}

void GameMenuManager::ShowSocialUI(bool active) const {
    ChatPanel::ShowButtons(active);
    if (active) return;
    HideSheets();
    UserInfoPanel::Close();
}

}  // namespace orvenda
