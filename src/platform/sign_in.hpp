#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The services that vouch for a player. They are called on the main thread, and may answer on any.
namespace orvenda::platform {

/// Where the protected storage keeps the last Facebook token.
inline constexpr const char* kFbAccessTokenKey = "FbAccessToken";

struct SignInResult {
    enum class Outcome : std::uint8_t { Approved, Cancelled, Failed };

    Outcome outcome = Outcome::Failed;
    std::string error;        ///< Why it was not approved; may be empty.
    std::string token;        ///< From Facebook, VK and Apple.
    std::string userId;       ///< From VK and Apple; from Google, the e-mail address.
    std::string displayName;  ///< From Google and Apple.

    bool IsApproved() const { return outcome == Outcome::Approved; }
};

using SignInCallback = std::function<void(SignInResult)>;

class SignInProvider {
public:
    virtual ~SignInProvider() = default;

    /// Asks the player, for access to the `permissions`, and calls `onDone` once.
    virtual void SignIn(const std::vector<std::string>& permissions, SignInCallback onDone) = 0;
};

class FacebookProvider : public SignInProvider {
public:
    virtual bool IsInitialized() const = 0;
    /// `onCover` is told whenever one of Facebook's own screens hides the game or shows it again.
    virtual void Initialize(std::function<void()> onDone, std::function<void()> onCover) = 0;

    /// The token of the user who is signed in, if one is.
    virtual std::optional<std::string> AccessToken() const = 0;
    virtual void RefreshAccessToken(std::function<void()> onDone) = 0;

    /// Offers the player to post `text`.
    virtual void Share(const std::string& text) = 0;
};

struct SignInProviders {
    std::unique_ptr<SignInProvider> google;
    std::unique_ptr<FacebookProvider> facebook;
    std::unique_ptr<SignInProvider> vk;
    std::unique_ptr<SignInProvider> apple;
};

}  // namespace orvenda::platform
