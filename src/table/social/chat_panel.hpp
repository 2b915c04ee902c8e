#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.hpp"

namespace orvenda {

class Button;
class Image;

/// The side panel of emojis and phrases, which either of its two tabs pulls in from the right.
class ChatPanel : public Component {
public:
    enum class State : std::uint8_t { closed, emojies, dialogues };

    struct Tab {
        Ref<Button> button;      ///< In sight at anchored x 0, and out of it at its own width.
        Ref<Node> darkMaskRect;  ///< Spreads over its parent while the tab is open.
        Ref<Node> grid;
        std::vector<Button*> items;  ///< By id, from 1.
    };

    struct Refs {
        Ref<Node> panelTransform;  ///< Open at anchored x 0, and closed at its own width.
        Ref<Button> fadeButton;
        Ref<Image> fadeButtonImage;
        Tab emojies;
        Tab dialogues;
    };

    explicit ChatPanel(Refs refs) : _refs{std::move(refs)} {}

    static inline Handle<ChatPanel> instance;

    /// Slides the tabs in, or closes the panel and slides them out.
    static void ShowButtons(bool value);

private:
    void OnCreate() override;

    void OnTabButton(State tab);
    void OnEmojiSelect(int index);
    void OnDialogueSelect(int index);

    void SetState(State state);
    void Slide(bool open);
    void ClosePanel();

    Refs _refs;
    State _state = State::closed;
};

}  // namespace orvenda
