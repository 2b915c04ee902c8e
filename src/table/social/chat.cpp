/*
 * Sends emojis and phrases for a VIP and shows the VIP notice to others. Both sheets number their
 * buttons through OnChoice, pass the chosen id to the send function and then close, whether or not
 * anything was sent.
 */
#include "table/social/chat.hpp"

#include "engine/ui/button.hpp"
#include "foundation/account.hpp"
#include "lobby/pop_ups.hpp"
#include "net/front_end_manager.hpp"
#include "table/game_menu_manager.hpp"

namespace orvenda {

void chat::SendEmoji(int emojiId) {
    Account::isVIP ? FrontEndManager::instance->sendEmoji(emojiId) : PopUps::VIP_Required();
}

void chat::SendPhrase(int dialogueId) {
    Account::isVIP ? FrontEndManager::instance->sendDialogue(dialogueId) : PopUps::VIP_Required();
}

void chat::OnChoice(const std::vector<Button*>& buttons, Component& owner, const std::function<void(int)>& choose) {
    // Each listener keeps its own copy of the id and of the callback, so three buttons give 1, 2
    // and 3.
    for (int id = 1; Button * button : buttons) button->onClick.Connect(owner, [choose, id = id++] { choose(id); });
}

void EmojiPanel::OnCreate() {
    chat::OnChoice(_items, *this, OnEmojiClick);
}

void EmojiPanel::OnEmojiClick(int index) {
    chat::SendEmoji(index);
    GameMenuManager::Instance()->HideEmojiPanel();
}

void DialoguePanel::OnCreate() {
    chat::OnChoice(_items, *this, OnDialogueClick);
}

void DialoguePanel::OnDialogueClick(int index) {
    chat::SendPhrase(index);
    GameMenuManager::Instance()->HideDialoguePanel();
}

}  // namespace orvenda
