/*
 * Keeps the latest messages in one list, which is filled in development mode and dropped from the
 * front when full.
 */
#include "foundation/debug_console.hpp"

#include "engine/run_state.hpp"
#include "foundation/settings.hpp"

namespace orvenda {
namespace {

std::vector<std::string> messages;
const RunReset resetMessages{messages};

}  // namespace

void DebugConsole::Log(std::string_view message) {
    if (!Settings::devMode) return;
    messages.emplace_back(message);
    // Each call adds one line, so removing one is enough.
    if (messages.size() > kMaxMessages) messages.erase(messages.begin());
}

const std::vector<std::string>& DebugConsole::Messages() {
    return messages;
}

}  // namespace orvenda
