#pragma once

#include <memory>
#include <string>

namespace orvenda::platform {

/// One echo request on its way.
class Ping {
public:
    static constexpr int kUnanswered = -1;

    virtual ~Ping() = default;

    /// The answer time in milliseconds. Never waits.
    virtual int Time() = 0;
};

class Pinger {
public:
    virtual ~Pinger() = default;

    virtual std::unique_ptr<Ping> Start(const std::string& ipv4Address) = 0;
};

/// ICMP echo over an unprivileged socket. Where the system refuses one, no ping is ever answered.
std::unique_ptr<Pinger> MakePinger();

}  // namespace orvenda::platform
