/*
 * Pops an emoji or a phrase up at a seat and shrinks it away after a fixed stay. Both components
 * rest at scale 0, which is also how they are hidden, and both go through PopUp and PopOut. Those
 * two start by killing the node's tweens, so a new picture or phrase also cancels the pending hide
 * of the one before.
 */
#include "table/social/seat_chat.hpp"

#include <utility>

#include "engine/node.hpp"
#include "engine/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/unicode.hpp"
#include "localisation/language_manager.hpp"

namespace orvenda {
namespace {

constexpr float kPopTime = 0.4F;
constexpr float kEmojiScale = 1.233776F;
constexpr float kEmojiStay = 6;
constexpr float kCloudStay = 3;
constexpr float kCloudHideTime = 0.2F;

// Counts UTF-16 units, not bytes: 12 units give 46, 13 to 19 give 36, and 20 or more give 30.
float FontSizeFor(std::string_view phrase) {
    const size_t length = unicode::Utf16Length(phrase);
    return length < 13 ? 46 : length < 20 ? 36 : 30;
}

/// The wait is one of the node's tweens, so that whatever moves the node next cancels it.
void PopUp(Node& node, float scale, float stay, Action hide) {
    tween::Kill(node);
    tween::Scale(node, scale, kPopTime).Ease(ease::OutBack);
    tween::Call(node, stay, std::move(hide));
}

void PopOut(Node& node, float time) {
    tween::Kill(node);
    if (node.scale.x != 0) tween::Scale(node, 0.0F, time).Ease(ease::InBack);
}

}  // namespace

Sprite Emojies::GetEmoji(int index) {
    const std::vector<Sprite>& sprites = instance->_emojiSprites;
    // With five pictures, id 5 gives index 4, while 0, 6 and negative ids give index 0.
    return sprites.at(index >= 1 && std::cmp_less_equal(index, sprites.size()) ? index - 1 : 0);
}

void EmojiShow::OnCreate() {
    _emojiImage->GetNode().SetScale(0);
}

void EmojiShow::ShowEmoji(int index) {
    // Back to 0 first, so that an emoji that replaces another grows from nothing.
    _emojiImage->GetNode().SetScale(0);
    _emojiImage->sprite = Emojies::GetEmoji(index);
    PopUp(_emojiImage->GetNode(), kEmojiScale, kEmojiStay, [this] { Hide(); });
}

void EmojiShow::Hide() {
    PopOut(_emojiImage->GetNode(), kPopTime);
}

void ChatCloud::OnCreate() {
    _refs.cloudTransform->SetScale(0);
}

void ChatCloud::Say(int id) {
    const std::string phrase = LanguageManager::Gameplay_ChatDialogue(id);
    _refs.dialogueText->style.size = FontSizeFor(phrase);
    _refs.dialogueText->SetText(phrase);
    // The scale is not reset here: a phrase that comes while the cloud is open changes the text
    // and starts the stay again.
    PopUp(*_refs.cloudTransform, 1, kCloudStay, [this] { Hide(); });
}

void ChatCloud::Hide() {
    PopOut(*_refs.cloudTransform, kCloudHideTime);
}

}  // namespace orvenda
