#pragma once

#include "engine/component.hpp"

namespace orvenda {

class Text;

/// Draws the lines of `DebugConsole`, of which there are none outside development mode.
class DebugConsoleView final : public Component {
public:
    struct Refs {
        Ref<Text> text;
    };

    explicit DebugConsoleView(Refs refs) : _refs{refs} {}

private:
    void OnFrame() override;

    Refs _refs;
};

}  // namespace orvenda
