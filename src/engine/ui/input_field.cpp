/*
 * Edits one line of characters and mirrors it into a `Text`, with three images as caret, selection
 * and underline. Key presses, typed text and pastes change the line and then reach `FinishEdit`,
 * which refreshes the display and raises `onValueChanged` only when the encoded value differs. An
 * input method's text waits in `unfinished` and is merged into the display alone until it is
 * inserted. Each late frame places the marks anew from the measured character edges. `isFocused`
 * pairs the start of the window's text entry with its stop.
 */
#include "engine/ui/input_field.hpp"

#include <algorithm>

#include "engine/clock.hpp"
#include "engine/engine.hpp"
#include "engine/node.hpp"
#include "engine/text/edited_line.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/unicode.hpp"
#include "platform/device.hpp"
#include "platform/services.hpp"
#include "platform/window.hpp"

namespace orvenda {
namespace {

// In the units of `Clock::Now`: lit for the first 0.53, dark for the second.
constexpr double kBlinkPeriod = 1.06;
constexpr float kStrokeWidth = 3;
constexpr float kCaretHeight = 1.15F;  ///< In ems.
constexpr float kSelectionAlpha = 0.3F;

platform::PixelRect PixelsOf(const Node& node) {
    const Rect rect = Camera::CanvasToScreen().Bounds(node.CanvasBounds());
    return {static_cast<int>(rect.min.x), static_cast<int>(rect.min.y), static_cast<int>(rect.Size().x),
            static_cast<int>(rect.Size().y)};
}

}  // namespace

/// The value, and how it is shown.
struct InputField::Editor {
    Text& text;
    Text* placeholder;
    text::EditedLine line;
    // The line as `FinishEdit` last encoded it, without `unfinished`.
    std::string value;
    std::u32string unfinished;  ///< An input method's text, shown at the caret.
    bool isFocused = false;
    // Set to now at each edit or caret move, so that the caret is lit while the player works.
    double blinkStart = 0;

    // How far the text is shifted left. Kept between frames, so that the text moves only when the
    // caret would leave the view.
    float scroll = 0;
    // Where the caret can stand, from before the first shown character onward. Empty means that
    // they must be measured again.
    std::vector<float> edges;
    float edgesWidth = 0;  ///< The text's width when the edges were measured.
    Image* caret = nullptr;
    Image* selection = nullptr;
    Image* underline = nullptr;

    // "abcd" with the caret at 2 and "xy" unfinished reads "abxycd". Call it after each change to
    // the line or to `unfinished`. The placeholder goes by the shown text, so unfinished text
    // hides it too.
    void ShowText() {
        text.SetText(unicode::Encode(std::u32string{line.Characters()}.insert(line.Caret(), unfinished)));
        if (placeholder) placeholder->SetEnabled(text.GetText().empty());
        edges.clear();
        blinkStart = Clock::Now();
    }

    const std::vector<float>& Edges() {
        if (const float width = text.GetNode().Width(); edges.empty() || width != edgesWidth) {
            edges = text.CharacterEdges();
            edgesWidth = width;
        }
        return edges;
    }

    // Places past the last edge take the last one. Relies on there being at least one edge, even
    // for empty text.
    float EdgeAt(size_t place) { return Edges()[std::min(place, Edges().size() - 1)]; }

    void MoveCaretTo(Vec2 canvasPoint, bool selects) {
        // The edges count the unfinished characters too, so an index among them would not be a
        // place in `line`.
        if (!unfinished.empty()) return;
        const Node& node = text.GetNode();
        const float x = node.ToCanvas().Inverse()(canvasPoint).x - node.LocalRect().min.x + scroll;
        const std::vector<float>& all = Edges();
        // With edges at 0, 10 and 24, an x of 15 picks index 1, which is 5 away against 9.
        const auto nearest = std::ranges::min_element(all, {}, [x](float edge) { return std::abs(edge - x); });
        line.MoveCaret(nearest - all.begin(), selects);
        blinkStart = Clock::Now();
    }

    /// Scrolls to the caret and places what marks the text.
    void ShowMarks() {
        for (Image* mark : {caret, selection, underline}) mark->SetEnabled(isFocused);
        if (!isFocused) {
            text.ScrollAsLine(scroll = 0);
            return;
        }
        // Leaves space for the caret after the last character. It must not be negative, or the
        // bounds of the inner clamp below would cross.
        const float room = std::max(text.GetNode().Width() - kStrokeWidth, 0.0F);
        const float x = EdgeAt(line.Caret() + unfinished.size());
        // The inner clamp scrolls just enough to show the caret, the outer one stops at the text's
        // ends. With a room of 97 and a last edge of 250, a caret at 120 moves the scroll from 0
        // to 23; going back to 60 leaves it there, and 10 pulls it to 10.
        scroll = std::clamp(std::clamp(scroll, x - room, x), 0.0F, std::max(Edges().back() - room, 0.0F));
        text.ScrollAsLine(scroll);

        const float height = text.style.size * kCaretHeight;
        const bool isLit = std::fmod(Clock::Now() - blinkStart, kBlinkPeriod) < kBlinkPeriod / 2;
        // Unfinished text shifts the characters behind it, while the selection's places count only
        // the line's own.
        const bool showsSelection = line.HasSelection() && unfinished.empty();
        // Equal ends make a span empty, which hides the mark without disabling it.
        Span(*caret, x, isLit && !showsSelection ? x + kStrokeWidth : x, 0, height, 1);
        Span(*selection, EdgeAt(line.SelectionBegin()),
             EdgeAt(showsSelection ? line.SelectionEnd() : line.SelectionBegin()), 0, height, kSelectionAlpha);
        Span(*underline, EdgeAt(line.Caret()), x, -height / 2, kStrokeWidth, 1);
    }

    // Cuts the span to the visible part: with a scroll of 23 and a width of 100, 10 to 60 becomes
    // 0 to 37. An empty span, or one wholly out of view, gets no width and alpha 0.
    void Span(Image& mark, float from, float to, float y, float height, float alpha) const {
        const float left = std::max(from - scroll, 0.0F);
        const float right = std::min(to - scroll, text.GetNode().Width());
        mark.GetNode().Place(place::At(anchor::kLeft, {left, y}, {std::max(right - left, 0.0F), height}));
        mark.color = text.color.WithAlpha(right > left ? alpha : 0);
    }
};

// `setup.text` is dereferenced here and must not be null; the placeholder may be. The marks stay
// null until `OnCreate`.
InputField::InputField(Setup setup)
    : characterLimit(setup.characterLimit),
      validation(setup.validation),
      _editor(new Editor{.text = *setup.text, .placeholder = setup.placeholder}) {}

// Defined here because `unique_ptr` needs the complete `Editor` to delete it.
InputField::~InputField() = default;

void InputField::OnCreate() {
    Editor& editor = *_editor;
    editor.text.style.markup = false;
    editor.text.style.verticalAlign = VerticalAlign::Middle;
    Node& node = editor.text.GetNode();
    editor.selection = &node.AddChild("Selection").Add<Image>();
    editor.underline = &node.AddChild("Underline").Add<Image>();
    editor.caret = &node.AddChild("Caret").Add<Image>();
    editor.ShowText();
    editor.ShowMarks();
}

void InputField::OnLateFrame() {
    Control::OnLateFrame();
    if (IsFocused() && !IsInteractable()) GiveUpKeyboard();
    _editor->ShowMarks();
}

// Also ends an edit in progress, so `onEndEdit` can be raised from here.
void InputField::OnDisable() {
    Control::OnDisable();
    GiveUpKeyboard();
}

const std::string& InputField::GetText() const {
    return _editor->value;
}

// The limit applies to the new value, but `validation` is not passed on.
void InputField::SetText(std::string_view text) {
    if (text == _editor->value) return;
    _editor->line.Assign(unicode::Decode(text), characterLimit);
    _editor->unfinished.clear();
    FinishEdit();
}

bool InputField::IsFocused() const {
    return _editor->isFocused;
}

void InputField::Activate() {
    if (IsFocused() || !IsInteractable()) return;
    // Comes before the text entry starts, so that a field which loses the focus here has already
    // stopped its own.
    EventSystem::Current().SetFocus(this);
    _editor->isFocused = true;
    _editor->blinkStart = Clock::Now();
    Platform().window->StartTextEntry(PixelsOf(GetNode()));
}

// Calls `OnFocusLost` itself, so that the edit ends even if the focus is already elsewhere. A
// second call returns at its `isFocused` check.
void InputField::GiveUpKeyboard() {
    if (EventSystem::Current().Focus() == this) EventSystem::Current().SetFocus(nullptr);
    OnFocusLost();
}

void InputField::OnFocusLost() {
    Editor& editor = *_editor;
    if (!editor.isFocused) return;
    // Cleared before the signals below, so that a handler which gives up the keyboard again does
    // not end the edit twice.
    editor.isFocused = false;
    Platform().window->StopTextEntry();
    // What the player has seen in the field is kept, finished or not.
    Insert(unicode::Encode(editor.unfinished));
    editor.line.MoveCaret(editor.line.Characters().size(), false);
    // A copy, since a handler that calls `SetText` replaces `editor.value` meanwhile.
    onEndEdit.Emit(std::string{editor.value});
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    Activate();
    if (IsFocused()) _editor->MoveCaretTo(event.position, false);
}

void InputField::OnDrag(const PointerEvent& event) {
    if (IsFocused()) _editor->MoveCaretTo(event.position, true);
}

void InputField::OnKey(const platform::KeyInput& key) {
    // While an input method is at work, the keys are its own.
    if (!_editor->unfinished.empty()) return;
    text::EditedLine& line = _editor->line;
    using enum platform::Key;
    switch (key.key) {
        case Left:
        case Right: line.Step(key.key == Right, key.shift); break;
        case Home: line.MoveCaret(0, key.shift); break;
        case End: line.MoveCaret(line.Characters().size(), key.shift); break;
        case Backspace:
        case Delete: line.Erase(key.key == Delete); break;
        case SelectAll: line.SelectAll(); break;
        case Copy: CopySelection(); break;
        case Cut:
            CopySelection();
            // Without a selection this would act like the Delete key.
            if (line.HasSelection()) line.Erase(true);
            break;
        case Paste: Insert(Platform().device->Clipboard()); return;
        // Escape keeps the edited value just as Enter does.
        case Enter:
        case Escape: GiveUpKeyboard(); return;
    }
    FinishEdit();
}

// Composing text replaces the previous unfinished piece as a whole and raises no signal; final
// text is inserted in its place.
void InputField::OnText(const platform::TextInput& text) {
    if (text.isComposing) {
        _editor->unfinished = unicode::Decode(text.text);
        _editor->ShowText();
    } else {
        Insert(text.text);
    }
}

// Typed, pasted and composed text all pass through here, and so meet the same validation and
// limit.
void InputField::Insert(std::string_view text) {
    _editor->unfinished.clear();
    _editor->line.Insert(unicode::Decode(text), validation, characterLimit);
    FinishEdit();
}

void InputField::CopySelection() const {
    if (_editor->line.HasSelection()) Platform().device->SetClipboard(unicode::Encode(_editor->line.Selection()));
}

void InputField::FinishEdit() {
    _editor->ShowText();
    const std::string value = unicode::Encode(_editor->line.Characters());
    if (value == _editor->value) return;
    // Stored before the signal, so that a handler reads the new value from `GetText`, and setting
    // that value again ends at once.
    _editor->value = value;
    onValueChanged.Emit(value);
}

}  // namespace orvenda
