/*
 * Makes two sets of sign-in providers that need no vendor's kit: one that refuses each sign-in
 * with a toast, and one that lets the player choose the answer. A common base answers the set-up
 * and refresh calls at once, so one class can fill all four places of a set. Callbacks may run
 * before the call that was given them returns, so a caller must have its own state ready first.
 */
#include "net/sign_in_providers.hpp"

#include <fmt/core.h>

#include <array>
#include <memory>

#include "localisation/text_table.hpp"
#include "platform/device.hpp"
#include "platform/sandbox.hpp"
#include "platform/secrets.hpp"

namespace orvenda {
namespace {

using platform::SignInResult;
using Outcome = SignInResult::Outcome;

// These names fill the texts below and become part of the simulated token and of the error text.
constexpr const char* kGoogle = "Google";
constexpr const char* kFacebook = "Facebook";
constexpr const char* kVK = "VK";
constexpr const char* kApple = "Apple";

constexpr FixedText kUnavailable{"{} is not available on this device", "{} не е достъпен на това устройство"};
constexpr FixedText kSignInTitle{"Sign in with {}", "Вход с {}"};
constexpr FixedText kSignInMessage{"No real account is used. How should {} answer?",
                                   "Не се използва истински акаунт. Как да отговори {}?"};
constexpr FixedText kApprove{"Approve", "Одобри"};
constexpr FixedText kCancel{"Cancel", "Отказ"};
constexpr FixedText kFail{"Fail", "Грешка"};
constexpr FixedText kShared{"Simulation, nothing is posted: {}", "Симулация, нищо не се публикува: {}"};

// The text is chosen at run time, hence `fmt::runtime`, which gives up the compile-time check.
// Each text may use only one value: a second "{}" would make `format` throw. The English title
// with "VK" gives "Sign in with VK".
std::string Filled(const FixedText& text, std::string_view value) {
    return fmt::format(fmt::runtime(text()), value);
}

/// Serves as any of the four providers, none of which has anything to set up or to refresh.
class KitlessProvider : public platform::FacebookProvider {
public:
    bool IsInitialized() const override { return true; }
    // The second callback is ignored, since this set-up has no other outcome to tell of.
    void Initialize(std::function<void()> onDone, std::function<void()>) override { onDone(); }
    void RefreshAccessToken(std::function<void()> onDone) override { onDone(); }
};

class UnavailableProvider final : public KitlessProvider {
public:
    UnavailableProvider(platform::Device& device, std::string name) : _device(device), _name(std::move(name)) {}

    void SignIn(const std::vector<std::string>&, platform::SignInCallback onDone) override {
        SayUnavailable();
        // The error text is not empty, which is what makes SocialManager report a failed Facebook
        // or Apple sign-in.
        onDone({.outcome = Outcome::Failed, .error = _name + " is unavailable"});
    }
    // Having no token sends SocialManager on to SignIn instead of a refresh.
    std::optional<std::string> AccessToken() const override { return std::nullopt; }
    void Share(const std::string&) override { SayUnavailable(); }

private:
    void SayUnavailable() { _device.ShowToast(Filled(kUnavailable, _name)); }

    platform::Device& _device;
    const std::string _name;
};

class SimulatedProvider final : public KitlessProvider {
public:
    SimulatedProvider(platform::Sandbox& sandbox, platform::Secrets& secrets, platform::Device& device,
                      std::string name, std::string userId)
        : _sandbox(sandbox), _secrets(secrets), _device(device), _name(std::move(name)), _userId(std::move(userId)) {}

    /// Once approved, it signs in again without asking, as the real ones do, also behind a table that lost its server.
    void SignIn(const std::vector<std::string>&, platform::SignInCallback onDone) override {
        // The same account at each call; for VK the token is "sandbox-VK".
        const SignInResult approved{
            .outcome = Outcome::Approved, .token = "sandbox-" + _name, .userId = _userId, .displayName = "Sandy Box"};
        // Answers inside this call, without opening a question.
        if (*_isApproved) return onDone(approved);
        // The order must match `.outcomes` below, because the picked index is used for both: 0
        // approves, 1 cancels, 2 fails. Only the failure carries an error text.
        const std::array<SignInResult, 3> results{{
            approved,
            {.outcome = Outcome::Cancelled},
            {.outcome = Outcome::Failed, .error = "A simulated failure"},
        }};
        // The callback holds copies of the results and of `onDone`, and shares the flag, but does
        // not capture `this`. So it can still be answered after the provider has been destroyed.
        _sandbox.Ask({.title = Filled(kSignInTitle, _name),
                      .message = Filled(kSignInMessage, _name),
                      .outcomes = {kApprove(), kCancel(), kFail()},
                      .onPicked = [results, onDone, isApproved = _isApproved](std::size_t picked) {
                          *isApproved = picked == 0;
                          // The flag is already set here, so a sign-in begun from within `onDone`
                          // sees it. `at` throws on an index past the third answer instead of
                          // reading beyond the array.
                          onDone(results.at(picked));
                      }});
    }

    /// As with the real one, a player stays signed in to Facebook from one run to the next.
    std::optional<std::string> AccessToken() const override { return _secrets.Get(platform::kFbAccessTokenKey); }

    void Share(const std::string& text) override { _device.ShowToast(Filled(kShared, text)); }

private:
    platform::Sandbox& _sandbox;
    // Only read by this class; SocialManager stores the Facebook token after an approval.
    platform::Secrets& _secrets;
    platform::Device& _device;
    const std::string _name;
    const std::string _userId;
    /// Shared with a question that may still be open when the provider is gone.
    std::shared_ptr<bool> _isApproved = std::make_shared<bool>(false);
};

}  // namespace

std::unique_ptr<platform::SignInProviders> MakeUnavailableSignIn(platform::Device& device) {
    const auto make = [&](const char* name) { return std::make_unique<UnavailableProvider>(device, name); };
    // The places are filled by position: Google, Facebook, VK, Apple. Changing the order of the
    // members in SignInProviders would hand a provider the wrong name.
    return std::make_unique<platform::SignInProviders>(
        platform::SignInProviders{make(kGoogle), make(kFacebook), make(kVK), make(kApple)});
}

std::unique_ptr<platform::SignInProviders> MakeSimulatedSignIn(platform::Sandbox& sandbox, platform::Secrets& secrets,
                                                               platform::Device& device) {
    const auto make = [&](const char* name, const char* userId) {
        return std::make_unique<SimulatedProvider>(sandbox, secrets, device, name, userId);
    };
    // Facebook's user id is empty, which does no harm to the login: post_socialLogin sends none
    // for Facebook.
    return std::make_unique<platform::SignInProviders>(platform::SignInProviders{
        make(kGoogle, "sandy@example.com"), make(kFacebook, ""), make(kVK, "1001"), make(kApple, "sandy.box")});
}

}  // namespace orvenda
