/*
 * Adds a component to a label that, late in a frame, turns the first dash into a line break if the
 * text takes two or more lines.
 */
#include "scenes/lobby/stakes_label.hpp"

#include "engine/node.hpp"
#include "engine/ui/text.hpp"

namespace orvenda {
namespace {

constexpr std::string_view kDash = " - ";

class StackedStakes final : public Component {
public:
    StackedStakes(Text& label, const std::string& winPrefix) : _label{label}, _lineBreak{"\n" + winPrefix} {}

private:
    // Late, so that it follows whoever has written the label in this frame.
    void OnLateFrame() override {
        if (_label.GetText() == _shown) return;
        _shown = _label.GetText();
        const size_t dash = _shown.find(kDash);
        if (dash == std::string::npos || _label.Lines().size() < 2) return;
        // The edit is made in _shown itself, so the next frame's comparison finds the label equal
        // to it and stops. With an empty prefix, "5 - 90" becomes "5" above "90".
        _label.SetText(_shown.replace(dash, kDash.size(), _lineBreak));
    }

    Text& _label;
    std::string _lineBreak;
    std::string _shown;
};

}  // namespace

void StackLongStakes(Text& label, const std::string& winPrefix) {
    label.GetNode().Add<StackedStakes>(label, winPrefix);
}

}  // namespace orvenda
