/*
 * Sends one ICMP echo request as the ping is constructed, and looks for the answer whenever the
 * time is asked for. The socket never blocks, so a ping without an answer yet reports kUnanswered.
 * The first answer that is timed settles the result for good.
 */
#include "platform/ping.hpp"

#include <arpa/inet.h>
#include <linux/sockios.h>
#include <netinet/ip_icmp.h>
#include <sys/ioctl.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>

namespace orvenda::platform {
namespace {

class IcmpPing final : public Ping {
public:
    explicit IcmpPing(const std::string& address) {
        sockaddr_in target{.sin_family = AF_INET};
        if (_socket < 0 || inet_pton(AF_INET, address.c_str(), &target.sin_addr) != 1) return;
        // Asking for a time stamp switches them on. The kernel's is exact, however late the answer is read.
        ioctl(_socket, SIOCGSTAMP, &_sentAt);
        // Overwrites whatever the ioctl left in the field. This is wall-clock time, as the
        // kernel's stamps are, so the two can be subtracted.
        gettimeofday(&_sentAt, nullptr);
        // On such a socket the kernel fills in the identifier and the checksum.
        const icmphdr request{.type = ICMP_ECHO};
        sendto(_socket, &request, sizeof request, 0, reinterpret_cast<const sockaddr*>(&target), sizeof target);
    }

    ~IcmpPing() override {
        if (_socket >= 0) close(_socket);
    }

    int Time() override {
        if (_time != kUnanswered || _socket < 0) return _time;
        icmphdr answer{};
        timeval arrivedAt{};
        if (recv(_socket, &answer, sizeof answer, 0) > 0 && ioctl(_socket, SIOCGSTAMP, &arrivedAt) == 0) {
            timeval taken{};
            timersub(&arrivedAt, &_sentAt, &taken);
            // 0 s and 42700 µs give 42. A clock set back meanwhile gives a negative time, which
            // must not pass for kUnanswered.
            _time = std::max(0, static_cast<int>(taken.tv_sec * 1000 + taken.tv_usec / 1000));
        }
        return _time;
    }

private:
    const int _socket = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
    timeval _sentAt{};
    int _time = kUnanswered;
};

class IcmpPinger final : public Pinger {
public:
    std::unique_ptr<Ping> Start(const std::string& ipv4Address) override {
        return std::make_unique<IcmpPing>(ipv4Address);
    }
};

}  // namespace

std::unique_ptr<Pinger> MakePinger() {
    return std::make_unique<IcmpPinger>();
}

}  // namespace orvenda::platform
