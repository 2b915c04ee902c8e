#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/event_system.hpp"
#include "engine/ui/control.hpp"

namespace orvenda {

class Text;

/// One line of text that the player edits, with caret, selection, clipboard and input method.
class InputField : public Control, public DragHandler, public KeyboardHandler {
public:
    /// Which characters can be typed or pasted.
    enum class Validation : std::uint8_t { None, Integer, Decimal, Alphanumeric, Name, EmailAddress };

    struct Setup {
        Text* text = nullptr;         ///< Shows the value; a long one scrolls within the text's node.
        Text* placeholder = nullptr;  ///< Shown while the value is empty.
        int characterLimit = 0;       ///< 0 is none.
        Validation validation = Validation::None;
    };

    explicit InputField(Setup setup);
    ~InputField() override;

    int characterLimit = 0;
    Validation validation = Validation::None;

    /// Raised by typing and by `SetText`, when the value changes.
    Signal<std::string> onValueChanged;
    /// Raised on Enter and when the field loses the keyboard.
    Signal<std::string> onEndEdit;

    const std::string& GetText() const;
    void SetText(std::string_view text);
    /// Takes the keyboard.
    void Activate();
    bool IsFocused() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnKey(const platform::KeyInput& key) override;
    void OnText(const platform::TextInput& text) override;
    void OnFocusLost() override;

private:
    struct Editor;

    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void Insert(std::string_view text);
    void CopySelection() const;
    void GiveUpKeyboard();
    void FinishEdit();

    std::unique_ptr<Editor> _editor;
};

}  // namespace orvenda
