#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace orvenda::platform {

/// Protected storage, for values that must not lie in a plain file. Main thread only.
class Secrets {
public:
    virtual ~Secrets() = default;

    virtual std::optional<std::string> Get(std::string_view key) = 0;
    virtual void Set(std::string_view key, std::string_view value) = 0;
};

/// The desktop's secret service. Each `profile` has values of its own. Without a service, or with one that does not
/// answer, a value lives in memory only.
std::unique_ptr<Secrets> OpenSecrets(const std::string& profile);

}  // namespace orvenda::platform
