/*
 * Resolves a host on a detached thread that shares a small block of state with the lookup object.
 * Either side may finish first, since both own the block. Its mutex orders the callback against
 * the destructor, so no callback starts once the destructor has returned.
 */
#include "platform/name_lookup.hpp"

#include <netdb.h>

#include <mutex>
#include <thread>

namespace orvenda::platform {
namespace {

std::vector<std::string> AddressesOf(const std::string& host) {
    // Without a socket type, getaddrinfo would list the same address once for each type.
    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return {};
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owned{found, freeaddrinfo};

    std::vector<std::string> addresses;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        char address[NI_MAXHOST];
        if (getnameinfo(entry->ai_addr, entry->ai_addrlen, address, sizeof address, nullptr, 0, NI_NUMERICHOST) == 0) {
            addresses.emplace_back(address);
        }
    }
    return addresses;
}

}  // namespace

struct NameLookup::Shared {
    std::mutex mutex;
    OnDone onDone;
};

NameLookup::NameLookup(std::string host, OnDone onDone) : _shared(std::make_shared<Shared>()) {
    _shared->onDone = std::move(onDone);
    std::thread{[host = std::move(host), shared = _shared] {
        auto addresses = AddressesOf(host);
        // Held during the callback, so the destructor waits for one that is running, and the
        // callback must not destroy the lookup itself.
        const std::scoped_lock lock{shared->mutex};
        if (shared->onDone) shared->onDone(std::move(addresses));
    }}.detach();
}

NameLookup::~NameLookup() {
    const std::scoped_lock lock{_shared->mutex};
    _shared->onDone = nullptr;
}

}  // namespace orvenda::platform
