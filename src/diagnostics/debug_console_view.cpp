/*
 * Rebuilds the whole text from the messages of `DebugConsole` each frame, ending every message
 * with a line break.
 */
#include "diagnostics/debug_console_view.hpp"

#include "engine/ui/text.hpp"
#include "foundation/debug_console.hpp"

namespace orvenda {

void DebugConsoleView::OnFrame() {
    std::string lines;
    for (const std::string& message : DebugConsole::Messages()) lines.append(message).push_back('\n');
    _refs.text->SetText(lines);
}

}  // namespace orvenda
