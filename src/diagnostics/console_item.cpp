/*
 * Turns a log record into a console line, with its text shortened and its kind mapped to the
 * console's three types and their colours.
 */
#include "diagnostics/console_item.hpp"

#include "engine/unicode.hpp"

namespace orvenda {
namespace {

EConsoleType TypeOf(log::Kind kind) {
    if (kind == log::Kind::Log) return EConsoleType::Log;
    return kind == log::Kind::Warning ? EConsoleType::Warning : EConsoleType::Error;
}

/// Never cuts a character in two.
std::string_view Strip(std::string_view message) {
    // A character beyond U+FFFF takes two 16-bit units, so a prefix of 200 can measure more than
    // 200; the count then shrinks until the text fits.
    std::size_t count = ConsoleItem::MESSAGE_LENGTH_LIMIT;
    std::string_view start = unicode::Prefix(message, count);
    while (unicode::Utf16Length(start) > ConsoleItem::MESSAGE_LENGTH_LIMIT) start = unicode::Prefix(start, --count);
    return start;
}

}  // namespace

Color OutputColor::Of(EConsoleType kind) const {
    if (kind == EConsoleType::Log) return Log;
    return kind == EConsoleType::Warning ? Warning : Error;
}

// `type` is declared before `color`, so it is already set when `Of` reads it.
ConsoleItem::ConsoleItem(const log::Record& record, const OutputColor& colors)
    : stripMessage{Strip(record.text)}, stackTrace{record.origin}, type{TypeOf(record.kind)}, color{colors.Of(type)} {}

}  // namespace orvenda
