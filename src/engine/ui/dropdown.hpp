#pragma once

#include <string>
#include <vector>

#include "engine/node.hpp"
#include "engine/ui/control.hpp"

namespace orvenda {

class Button;
class RecyclingList;
class ScrollView;
class Text;

/// A choice of one text from a list that opens on a tap, above everything else, and closes on a choice or a tap
/// outside.
class Dropdown : public Control, public ClickHandler {
public:
    /// The widgets of one option's row.
    struct Row {
        Button* button = nullptr;  ///< On the row's top node.
        Text* label = nullptr;
        Node* mark = nullptr;  ///< Active on the chosen option.
    };

    struct Setup {
        Text* caption = nullptr;           ///< Shows the chosen option.
        Node* panel = nullptr;             ///< Active while the list is open.
        ScrollView* scrollView = nullptr;  ///< Within the panel.
        std::function<Row(Node& parent)> row;
        float rowHeight = 88;
    };

    explicit Dropdown(Setup setup) : _setup(std::move(setup)) {}

    /// Raised by a choice and by `SetValue`, when the value changes.
    Signal<int> onValueChanged;

    void SetOptions(std::vector<std::string> options);
    const std::vector<std::string>& Options() const { return _options; }
    int Value() const { return _value; }
    /// Held to the options' range.
    void SetValue(int value);
    Text& Caption() const { return *_setup.caption; }

    void OnPointerClick(const PointerEvent& event) override;

private:
    class OptionRow;

    void OnCreate() override;
    void OnDisable() override;
    void Open();
    void Close();
    void KeepPanelOnScreen();
    void ShowValue();

    Setup _setup;
    RecyclingList* _list = nullptr;
    Node* _outside = nullptr;
    Vec2 _panelHome;
    std::vector<std::string> _options;
    int _value = 0;
};

}  // namespace orvenda
