/*
 * Drives a text field with simulated keys, pointer, clipboard and input method, and checks the
 * text it holds and the callbacks it raises. The fixture taps the field once, so a test body
 * starts with an edit under way and two lists recording changes and ends.
 */
#include "engine/ui/input_field.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "fakes/device.hpp"
#include "fakes/services.hpp"
#include "fakes/window.hpp"
#include "support/engine_test.hpp"

namespace orvenda {
namespace {

using platform::Key;
using testing::ElementsAre;

class Writing : public EngineTest {
protected:
    Writing() {
        field.onValueChanged.Connect(root, [this](const std::string& value) { changes.push_back(value); });
        field.onEndEdit.Connect(root, [this](const std::string& value) { ends.push_back(value); });
        run.Frame();
        player.Tap("Field");
    }
    // The field's end is the end of an edit too, and is noted in the lists below.
    ~Writing() override { run.Stop(); }

    // Members are initialised from top to bottom, so the node has to come before the texts, and
    // these before the field that points to them.
    Node& node = root.AddChild("Field", place::Centre({}, {400, 88}));
    Text& text = node.AddChild("Text").Add<Text>(TextStyle{.align = Align::Left});
    Text& placeholder = node.AddChild("Placeholder").Add<Text>(TextStyle{}, "Name");
    InputField& field = node.Add<InputField>({.text = &text, .placeholder = &placeholder});
    fakes::Window& window = fakes::As<fakes::Window>(run.services.window);
    fakes::Device& device = fakes::As<fakes::Device>(run.services.device);
    // Destroyed before the inherited run, hence the stop in this class's own destructor, while the
    // callbacks can still write here.
    std::vector<std::string> changes, ends;
};

TEST_F(Writing, KeysAndTheClipboardWorkOnWholeCharacters) {
    EXPECT_TRUE(player.SeesText("Name"));
    player.Press(Key::Backspace);
    player.Type("Белот");
    // The caret stands after the last letter, so this removes nothing and adds no entry to the
    // changes. The Backspace after it takes a two-byte letter as one character.
    player.Press(Key::Delete);
    player.Press(Key::Backspace);
    // With true the selection grows: two presses cover "ло", which Cut moves to the clipboard and
    // Paste puts before "Бе".
    player.Press(Key::Left, true);
    player.Press(Key::Left, true);
    player.Press(Key::Cut);
    player.Press(Key::Home);
    player.Press(Key::Paste);
    EXPECT_THAT(changes, ElementsAre("Белот", "Бело", "Бе", "лоБе"));
    EXPECT_THAT(player.Texts("Field"), ElementsAre("лоБе"));
}

TEST_F(Writing, TheLimitAndTheValidationFilterWhatIsPasted) {
    using enum InputField::Validation;
    struct Case {
        InputField::Validation validation;
        int limit;
        std::string pasted, kept;
    };
    // In the first case line breaks and the invalid byte are dropped, and the limit counts
    // characters, not bytes: я, <, b and > make four, so the "!" no longer fits. A limit of 0
    // means none.
    for (const Case& each :
         {Case{None, 4, "я\r\n<b>\xFF!", "я<b>"}, Case{Integer, 0, "-1-2.5a", "-125"},
          Case{Decimal, 0, "1.2,3.", "1.23"}, Case{Alphanumeric, 0, "Ян 7_b", "Ян7b"},
          Case{Name, 0, " Ана-Мария  O'Neil2", "Ана-Мария O'Neil"}, Case{EmailAddress, 0, "a b+я@@c..d", "ab+@c.d"}}) {
        field.validation = each.validation;
        field.characterLimit = each.limit;
        device.clipboard = each.pasted;
        player.Press(Key::SelectAll);
        player.Press(Key::Paste);
        EXPECT_EQ(field.GetText(), each.kept);
    }
}

TEST_F(Writing, ThePointerSelectsAndTheCaretStaysInSight) {
    player.Type("abcdef");
    const std::vector<float> edges = text.CharacterEdges();
    // The field's left side is at -200, which turns an edge into a canvas position. From edge 1 to
    // edge 5 the drag covers "bcde", and the typed "-" replaces it.
    player.DragFrom({edges[1] - 200, 0}, {edges[5] - edges[1], 0});
    player.Type("-");
    EXPECT_EQ(field.GetText(), "a-f");

    player.Type(std::string(80, 'W'));
    EXPECT_NEAR(player.Find("Caret").CanvasBounds().max.x, 200, 0.1);
    EXPECT_FALSE(text.Overflows());
}

TEST_F(Writing, AnInputMethodsTextCountsOnlyOnceItIsFinished) {
    window.queued = {platform::TextInput{"n", true}, platform::TextInput{"ni", true}};
    run.Frame();
    EXPECT_EQ(text.GetText(), "ni");
    // The finished text replaces the pending "ni" instead of following it, and is the first to be
    // reported as a change.
    player.Type("ñ");
    EXPECT_EQ(text.GetText(), "ñ");
    EXPECT_THAT(changes, ElementsAre("ñ"));
}

TEST_F(Writing, ATapThatEndsTheEditAndSoSwitchesInputOffPressesNothing) {
    auto& button = root.AddChild("Button", place::Centre({0, 400}, {200, 200})).Add<Button>();
    auto state = Control::State::Normal;
    button.onStateChanged.Connect(root, [&](Control::State shown) { state = shown; });
    field.onEndEdit.Connect(root, [](const std::string&) { EventSystem::Current().SetEnabled(false); });
    run.Frame();
    player.TapAt({0, 400});
    EventSystem::Current().SetEnabled(true);
    run.Frame();
    EXPECT_EQ(state, Control::State::Normal);
    // The state is a local of this test, while the button lives on until the fixture stops the
    // run, so the callback must be gone before the test returns.
    button.onStateChanged.DisconnectAll();
}

TEST_F(Writing, EveryWayOutEndsTheEditOnceAndPutsTheKeyboardAway) {
    // Deactivating the node comes last: the loop makes the field interactable again for each round
    // but does not reactivate its node.
    const std::vector<Action> ways{[this] { player.Press(Key::Enter); },
                                   [this] {
                                       player.TapAt({0, 400});
                                   },
                                   [this] { field.interactable = false; }, [this] { node.SetActive(false); }};
    for (const Action& leave : ways) {
        field.interactable = true;
        ends.clear();
        player.Tap("Field");
        EXPECT_TRUE(window.textEntry);
        leave();
        run.Wait(0.1);
        EXPECT_FALSE(window.textEntry);
        EXPECT_EQ(ends.size(), 1);
    }
}

}  // namespace
}  // namespace orvenda
