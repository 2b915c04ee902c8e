#pragma once

#include <vector>

#include "widgets/bottom_panel.hpp"

namespace orvenda {

/// Talking is a VIP's right: anybody else is told so, and nothing is sent. Nothing shows until the server relays it.
namespace chat {

void SendEmoji(int emojiId);
void SendPhrase(int dialogueId);

/// Has each of `buttons` call `choose` with its id, which counts from 1.
void OnChoice(const std::vector<Button*>& buttons, Component& owner, const std::function<void(int id)>& choose);

}  // namespace chat

/// The bottom sheet of emojis, which closes on a choice.
class EmojiPanel : public BottomPanel {
public:
    EmojiPanel(Refs sheet, std::vector<Button*> items) : BottomPanel{sheet}, _items{std::move(items)} {}

private:
    void OnCreate() override;
    static void OnEmojiClick(int index);

    std::vector<Button*> _items;
};

/// The bottom sheet of phrases, which closes on a choice.
class DialoguePanel : public BottomPanel {
public:
    DialoguePanel(Refs sheet, std::vector<Button*> items) : BottomPanel{sheet}, _items{std::move(items)} {}

private:
    void OnCreate() override;
    static void OnDialogueClick(int index);

    std::vector<Button*> _items;
};

}  // namespace orvenda
