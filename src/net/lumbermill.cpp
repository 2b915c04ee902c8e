/*
 * Passes each message through `Redact` before the platform log gets it. `where` is handed on
 * unchanged, so a log line names the caller's position and not this one.
 */
#include "net/lumbermill.hpp"

#include "net/redaction.hpp"
#include "platform/log.hpp"

namespace orvenda {

void Lumbermill::Log(std::string_view message, Where where) {
    log::Info(Redact(message), where);
}

void Lumbermill::LogError(std::string_view message, Where where) {
    log::Error(Redact(message), where);
}

void Lumbermill::LogSocketMessageReceived(std::string_view message, Where where) {
    log::Info("<color=red> ▼ </color> " + Redact(message), where);
}

void Lumbermill::LogSocketMessageSent(std::string_view message, Where where) {
    log::Info("<color=green> ▲ </color> " + Redact(message), where);
}

}  // namespace orvenda
