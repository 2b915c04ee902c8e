#pragma once

#include <cstdint>
#include <functional>

#include "standin/server.hpp"

namespace orvenda::standin {

/// Serves REST and the socket on one port of 127.0.0.1, on this thread, until SIGTERM or SIGINT. Port 0 takes a free
/// one; `onReady` is told which as soon as clients can connect. Throws when the port cannot be had.
void Serve(Server& server, std::uint16_t port, const std::function<void(std::uint16_t)>& onReady);

}  // namespace orvenda::standin
