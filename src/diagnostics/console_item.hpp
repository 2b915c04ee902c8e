#pragma once

#include <cstdint>
#include <string>

#include "diagnostics/signal_colors.hpp"
#include "platform/log.hpp"

namespace orvenda {

/// The kind of a console line. Assertions and exceptions are errors.
enum class EConsoleType : std::uint8_t { Log, Warning, Error };

/// A colour for each kind of line.
struct OutputColor {
    Color Log = kWhite;
    Color Warning = kSignalYellow;
    Color Error = kSignalRed;

    Color Of(EConsoleType kind) const;
};

/// One line of the console.
struct ConsoleItem {
    static constexpr std::size_t MESSAGE_LENGTH_LIMIT = 200;  ///< In 16-bit units.

    ConsoleItem(const log::Record& record, const OutputColor& colors);

    std::string stripMessage;  ///< The start of the message, up to the limit.
    std::string stackTrace;    ///< Where it was written.
    EConsoleType type;
    Color color;
};

}  // namespace orvenda
