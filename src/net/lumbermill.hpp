#pragma once

#include <source_location>
#include <string_view>

namespace orvenda {

/// Writes the log lines that may quote the server or what is sent to it, with their secrets hidden. Any thread.
class Lumbermill {
public:
    using Where = std::source_location;

    static void Log(std::string_view message, Where where = Where::current());
    static void LogError(std::string_view message, Where where = Where::current());
    static void LogSocketMessageReceived(std::string_view message, Where where = Where::current());
    static void LogSocketMessageSent(std::string_view message, Where where = Where::current());
};

}  // namespace orvenda
