#pragma once

#include <string>

#include "engine/component.hpp"

namespace orvenda {

/// Obtains a token from Facebook, VK or Apple and hands it to the server's sign-in.
class SocialManager final : public Component {
public:
    static inline Handle<SocialManager> instance;

    static void InitFB();
    static void InitVK();
    void AppleLogin();

    /// Offers the player to post `text` on Facebook.
    static void ShareOnFacebook(const std::string& text);

private:
    void OnCreate() override;

    Routine SignInWithFacebook();
    Routine SignInWithVK();
    Routine SignInWithApple();

    RoutineHandle _facebookSignIn;
};

}  // namespace orvenda
