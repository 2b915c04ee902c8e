#pragma once

#include <exception>
#include <source_location>
#include <string>

namespace orvenda {

/// Where every failure that the client reports ends up: in the log, with its secrets hidden. Any thread.
class ReportingService {
public:
    static void Send(const std::exception& exception, std::source_location where = std::source_location::current());

    /// Reports that an event named a player who is not at the table, with the frame that seated the players.
    static void ReportPlayersInfoStatus();

    static void SetUserId(int userId);
    static void SetLastPlayersInfoMessage(std::string message);
    static void SetLastWelcomeUserCBMessage(std::string message);
};

}  // namespace orvenda
