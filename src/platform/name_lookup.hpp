#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvenda::platform {

/// Looks a host's addresses up in the background. The system's resolver cannot be interrupted, so destroying the lookup
/// does not wait for it: its answer is merely dropped.
class NameLookup {
public:
    /// Given the numeric addresses, none when the name is unknown, on the lookup's own thread.
    using OnDone = std::function<void(std::vector<std::string>)>;

    NameLookup(std::string host, OnDone onDone);
    ~NameLookup();
    NameLookup(const NameLookup&) = delete;
    NameLookup& operator=(const NameLookup&) = delete;

private:
    struct Shared;
    std::shared_ptr<Shared> _shared;
};

}  // namespace orvenda::platform
