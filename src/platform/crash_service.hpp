#pragma once

#include <functional>
#include <string>

namespace orvenda::platform {

/// The crash-and-analytics service.
class CrashService {
public:
    struct Answer {
        bool available = false;
        std::string status;       ///< The status's name.
        std::string application;  ///< The name of the service's default application object, when it is available.
    };

    virtual ~CrashService() = default;

    /// Checks the service's platform dependencies and fixes those it can. `onAnswer` is called on any thread.
    virtual void CheckAndFixDependencies(std::function<void(const Answer&)> onAnswer) = 0;
};

/// The crash-and-analytics service of a desktop, which has none.
class UnavailableCrashService final : public CrashService {
public:
    void CheckAndFixDependencies(std::function<void(const Answer&)> onAnswer) override {
        onAnswer({.status = "Unavailable"});
    }
};

}  // namespace orvenda::platform
