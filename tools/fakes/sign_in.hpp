#pragma once

#include <utility>

#include "platform/sign_in.hpp"

namespace orvenda::fakes {

/// Serves as any of the four providers. A sign-in waits until the test answers it.
class SignInProvider final : public platform::FacebookProvider {
public:
    void SignIn(const std::vector<std::string>& wanted, platform::SignInCallback onDone) override {
        permissions = wanted;
        _onDone = std::move(onDone);
    }
    bool IsInitialized() const override { return _initialized; }
    void Initialize(std::function<void()> onDone, std::function<void()>) override {
        _initialized = true;
        onDone();
    }
    std::optional<std::string> AccessToken() const override { return token; }
    void RefreshAccessToken(std::function<void()> onDone) override {
        if (token) *token += "-refreshed";
        onDone();
    }
    void Share(const std::string& text) override { shared.push_back(text); }

    /// False when no sign-in is waiting.
    bool Answer(platform::SignInResult result) {
        if (!_onDone) return false;
        std::exchange(_onDone, {})(std::move(result));
        return true;
    }

    std::optional<std::string> token;  ///< Of a user who is still signed in.
    std::vector<std::string> permissions;
    std::vector<std::string> shared;

private:
    bool _initialized = false;
    platform::SignInCallback _onDone;
};

inline std::unique_ptr<platform::SignInProviders> MakeSignInProviders() {
    return std::make_unique<platform::SignInProviders>(
        platform::SignInProviders{std::make_unique<SignInProvider>(), std::make_unique<SignInProvider>(),
                                  std::make_unique<SignInProvider>(), std::make_unique<SignInProvider>()});
}

}  // namespace orvenda::fakes
