/*
 * Runs a side panel whose two tabs share one sliding body, with the current state deciding which
 * grid and which mask are shown. Taps on the tabs, the backdrop and the items all go through
 * SetState and Slide, and a choice closes the panel before it is sent. The static ShowButtons
 * works on the stored instance, so the panel must have been created before it is called.
 */
#include "table/social/chat_panel.hpp"

#include "engine/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "table/social/chat.hpp"

namespace orvenda {
namespace {

constexpr float kSlideTime = 0.5F;
constexpr float kBackdropAlpha = 0.85F;
constexpr const char* kMaskTweens = "chatPanel";

void SpreadMask(Node& mask, bool spread) {
    tween::AnchorMin(mask, spread ? anchor::kBottomLeft : anchor::kCentre, kSlideTime)
        .Ease(ease::OutExpo)
        .Id(kMaskTweens);
    tween::AnchorMax(mask, spread ? anchor::kTopRight : anchor::kCentre, kSlideTime)
        .Ease(ease::OutExpo)
        .Id(kMaskTweens);
}

}  // namespace

void ChatPanel::OnCreate() {
    instance = this;
    _refs.emojies.button->onClick.Connect(*this, [this] { OnTabButton(State::emojies); });
    _refs.dialogues.button->onClick.Connect(*this, [this] { OnTabButton(State::dialogues); });
    _refs.fadeButton->onClick.Connect(*this, &ChatPanel::ClosePanel);
    chat::OnChoice(_refs.emojies.items, *this, [this](int index) { OnEmojiSelect(index); });
    chat::OnChoice(_refs.dialogues.items, *this, [this](int index) { OnDialogueSelect(index); });
    // Starts with the panel sliding out and the backdrop's button off, whatever the scene was laid
    // out with.
    ClosePanel();
}

void ChatPanel::ShowButtons(bool value) {
    if (!value && instance->_state != State::closed) instance->ClosePanel();
    for (Button* button : {instance->_refs.emojies.button, instance->_refs.dialogues.button}) {
        Node& tab = button->GetNode();
        // Takes effect at once, so a tab that is still sliding out no longer answers.
        button->interactable = value;
        tween::Kill(tab);
        tween::AnchoredX(tab, value ? 0 : tab.Width(), kSlideTime);
    }
}

void ChatPanel::OnTabButton(State tab) {
    // A tap on the open tab closes the panel. A tap on the other tab only swaps grids and masks,
    // as the body slides in solely from closed; that test must therefore precede SetState.
    if (_state == tab) return ClosePanel();
    if (_state == State::closed) Slide(true);
    SetState(tab);
    _refs.emojies.grid->SetActive(tab == State::emojies);
    _refs.dialogues.grid->SetActive(tab == State::dialogues);
}

// A second tap can reach the panel as it slides out, and must not send twice.

void ChatPanel::OnEmojiSelect(int index) {
    if (_state == State::closed) return;
    ClosePanel();
    chat::SendEmoji(index);
}

void ChatPanel::OnDialogueSelect(int index) {
    if (_state == State::closed) return;
    ClosePanel();
    chat::SendPhrase(index);
}

void ChatPanel::ClosePanel() {
    SetState(State::closed);
    Slide(false);
}

void ChatPanel::SetState(State state) {
    _state = state;
    // One id covers both masks, since a change of tabs shrinks one while the other spreads.
    tween::Kill(kMaskTweens);
    SpreadMask(*_refs.emojies.darkMaskRect, state == State::emojies);
    SpreadMask(*_refs.dialogues.darkMaskRect, state == State::dialogues);
}

void ChatPanel::Slide(bool open) {
    Node& panel = *_refs.panelTransform;
    tween::Kill(panel);
    tween::AnchoredX(panel, open ? 0 : panel.Width(), kSlideTime);
    _refs.fadeButton->SetEnabled(open);
    tween::Kill(*_refs.fadeButtonImage);
    tween::Fade(*_refs.fadeButtonImage, open ? kBackdropAlpha : 0, kSlideTime);
}

}  // namespace orvenda
