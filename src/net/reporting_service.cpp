/*
 * Writes failures to the log and keeps the context that explains one of them: the user's id and
 * two recent frames. Setters and reader share that context under one mutex. The frames are stored
 * as they came and go through `Redact` only when a report is written.
 */
#include "net/reporting_service.hpp"

#include <fmt/core.h>

#include <mutex>

#include "engine/run_state.hpp"
#include "net/redaction.hpp"
#include "platform/log.hpp"

namespace orvenda {
namespace {

struct Context {
    int userId = 0;
    std::string lastPlayersInfoMessage;
    std::string lastWelcomeUserCBMessage;
};

std::mutex contextMutex;
Context context;
// Built from `context`, so it has to stay below it: objects of one file are initialised in the
// order of their declarations.
const RunReset resetContext{context};

std::string PlayersInfoStatus() {
    const std::scoped_lock lock{contextMutex};
    // A view is enough, because the lock is held until `fmt::format` has copied the text.
    std::string_view message = context.lastPlayersInfoMessage;
    if (message.empty()) message = context.lastWelcomeUserCBMessage;
    if (message.empty()) message = "no PlayerInfo or WelcomeUserCB recorded";
    return fmt::format("players_info of user {}: {}", context.userId, message);
}

}  // namespace

void ReportingService::Send(const std::exception& exception, std::source_location where) {
    log::Write(log::Kind::Exception, Redact(exception.what()), where);
}

void ReportingService::ReportPlayersInfoStatus() {
    log::Warning(Redact(PlayersInfoStatus()));
}

void ReportingService::SetUserId(int userId) {
    const std::scoped_lock lock{contextMutex};
    context.userId = userId;
}

void ReportingService::SetLastPlayersInfoMessage(std::string message) {
    const std::scoped_lock lock{contextMutex};
    context.lastPlayersInfoMessage = std::move(message);
}

void ReportingService::SetLastWelcomeUserCBMessage(std::string message) {
    const std::scoped_lock lock{contextMutex};
    context.lastWelcomeUserCBMessage = std::move(message);
}

}  // namespace orvenda
