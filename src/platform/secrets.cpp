/*
 * Keeps secrets through libsecret, with the values set in this run also held in memory. Each call
 * to the service runs on a detached thread and first waits for the call before it, so a store and
 * a later lookup keep their order. Reading waits for its answer for a limited time, while writing
 * returns at once. Without a message bus only the map in memory is used.
 */
#include "platform/secrets.hpp"

#include <fmt/core.h>
#include <libsecret/secret.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <thread>
#include <utility>

#include "platform/log.hpp"

namespace orvenda::platform {
namespace {

/// How long the main thread waits for the service, which may be busy asking the player to unlock it.
constexpr std::chrono::milliseconds kPatience{1500};

constexpr SecretSchema kSchema{
    .name = "orvenda.Secret",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{"profile", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

/// Asked to reach a bus that is not there, GLib would start one.
bool HasMessageBus() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return true;
    // The socket's usual place when the variable is not set. The error code makes a failed check
    // count as no bus instead of throwing.
    const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    return runtimeFolder && std::filesystem::exists(std::filesystem::path{runtimeFolder} / "bus", ignored);
}

class Keyring final : public Secrets {
public:
    explicit Keyring(std::string profile) : _profile(std::move(profile)) {}

    ~Keyring() override {
        // Waiting for the last call covers the earlier ones, since it starts only after them. What
        // is still unfinished then is cancelled.
        if (_lastCall.valid()) _lastCall.wait_for(kPatience);
        g_cancellable_cancel(_closing.get());
    }

    std::optional<std::string> Get(std::string_view key) override {
        // A value set in this run is answered from here, even if its store is still under way or
        // has failed.
        if (const auto known = _values.find(key); known != _values.end()) return known->second;
        if (!_hasBus) return std::nullopt;
        // The call owns copies of all it needs, because its thread may outlive this object.
        Begin([profile = _profile, key = std::string{key}](GCancellable* closing, GError** error) {
            const std::unique_ptr<char, decltype(&secret_password_free)> value{
                secret_password_lookup_sync(&kSchema, closing, error, "profile", profile.c_str(), "key", key.c_str(),
                                            nullptr),
                secret_password_free};
            return value ? Answer{value.get()} : std::nullopt;
        });
        // The limit includes calls still queued ahead: if they take 1000 ms, 500 are left for this
        // one. A late answer is dropped and looks like a missing value, but the call itself goes
        // on.
        return _lastCall.wait_for(kPatience) == std::future_status::ready ? _lastCall.get() : std::nullopt;
    }

    void Set(std::string_view key, std::string_view value) override {
        _values[std::string{key}] = value;
        if (!_hasBus) return;
        Begin([profile = _profile, key = std::string{key}, value = std::string{value}](GCancellable* closing,
                                                                                       GError** error) {
            secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, ("Orvenda " + key).c_str(), value.c_str(),
                                       closing, error, "profile", profile.c_str(), "key", key.c_str(), nullptr);
            return Answer{};
        });
    }

private:
    using Answer = std::optional<std::string>;
    using Call = std::function<Answer(GCancellable*, GError**)>;

    /// Makes the call after those before it, on a thread that nothing joins: not every wait in D-Bus can be cancelled.
    void Begin(Call call) {
        std::packaged_task<Answer()> task{[call = std::move(call), before = _lastCall, closing = _closing]() mutable {
            // Emptying `before` lets go of the earlier call's state; otherwise each call could
            // keep the whole chain of finished ones alive, answers included.
            if (before.valid()) std::exchange(before, {}).wait();
            GError* error = nullptr;
            Answer answer = call(closing.get(), &error);
            // Errors after cancelling come from closing down and are not worth a warning.
            if (error && !g_cancellable_is_cancelled(closing.get())) {
                log::Warning(fmt::format("The secret service is not available: {}", error->message));
            }
            g_clear_error(&error);
            return answer;
        }};
        // The future has to be taken before the task moves into its thread.
        _lastCall = task.get_future();
        std::thread{std::move(task)}.detach();
    }

    std::string _profile;
    bool _hasBus = HasMessageBus();
    std::map<std::string, std::string, std::less<>> _values;
    std::shared_future<Answer> _lastCall;
    std::shared_ptr<GCancellable> _closing{g_cancellable_new(), g_object_unref};
};

}  // namespace

std::unique_ptr<Secrets> OpenSecrets(const std::string& profile) {
    return std::make_unique<Keyring>(profile);
}

}  // namespace orvenda::platform
