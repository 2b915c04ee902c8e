#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvenda {

/// The short on-screen list of messages in development mode. Main thread only.
class DebugConsole {
public:
    static constexpr std::size_t kMaxMessages = 30;

    /// Adds a line while `Settings::devMode` is set, and otherwise does nothing.
    static void Log(std::string_view message);
    /// The latest lines, oldest first.
    static const std::vector<std::string>& Messages();
};

}  // namespace orvenda
