#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace orvenda::platform {

/// The push-notification service, which knows this installation by a user id.
class PushService {
public:
    using IdsListener = std::function<void(std::string userId, std::string pushToken)>;

    virtual ~PushService() = default;

    /// Starts the service, which then shows what arrives as system notifications, also while the client is in the
    /// foreground. `onIds` is called on any thread once the ids are known. False when the device has no such service.
    virtual bool Start(std::string_view applicationId, IdsListener onIds) = 0;
};

/// The push service of a desktop, which has none.
class UnavailablePushService final : public PushService {
public:
    bool Start(std::string_view, IdsListener) override { return false; }
};

}  // namespace orvenda::platform
