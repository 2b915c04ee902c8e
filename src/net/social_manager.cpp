/*
 * Runs the sign-in of Facebook, VK and Apple as routines that wait for the provider's answer. An
 * approved identity goes through SendTokenToBackend to the front-end manager, which posts the
 * login; any other answer uncovers the login screen. Facebook alone first tries a token kept from
 * earlier, and asks the player only without one.
 */
#include "net/social_manager.hpp"

#include "engine/engine.hpp"
#include "foundation/debug_console.hpp"
#include "net/exceptions.hpp"
#include "net/from_any_thread.hpp"
#include "net/front_end_manager.hpp"
#include "net/reporting_service.hpp"
#include "net/sign_in_steps.hpp"
#include "platform/log.hpp"
#include "platform/secrets.hpp"
#include "platform/services.hpp"

namespace orvenda {
namespace {

using AuthorizationType = Settings::AuthorizationType;
using platform::SignInResult;

// Needs a living FrontEndManager, as the instance is not tested here.
void SendTokenToBackend(AuthorizationType authType, const SignInResult& identity) {
    log::Error("SendTokenToBackend");
    FrontEndManager::instance->post_socialLogin(authType, identity);
}

Future<bool> Initialize(platform::FacebookProvider& facebook) {
    Future<bool> done;
    // The provider's callback takes no argument and the future wants a bool, so `bind_front` fixes
    // it to true. The value says only that the step is done; false never arrives.
    facebook.Initialize(std::bind_front(FulfilFromAnyThread(done), true),
                        [] { MainThread::Post([] { DebugConsole::Log("initHiden"); }); });
    return done;
}

Future<bool> RefreshAccessToken(platform::FacebookProvider& facebook) {
    Future<bool> done;
    facebook.RefreshAccessToken(std::bind_front(FulfilFromAnyThread(done), true));
    return done;
}

}  // namespace

void SocialManager::OnCreate() {
    instance = this;
}

void SocialManager::InitFB() {
    // A second call while the first is still running is ignored, so the player is not asked twice
    // at once.
    if (instance->_facebookSignIn.IsRunning()) return;
    instance->_facebookSignIn = instance->StartRoutine(instance->SignInWithFacebook());
}

void SocialManager::InitVK() {
    instance->StartRoutine(instance->SignInWithVK());
}

void SocialManager::AppleLogin() {
    StartRoutine(SignInWithApple());
}

void SocialManager::ShareOnFacebook(const std::string& text) {
    Platform().signIn->facebook->Share(text);
}

Routine SocialManager::SignInWithFacebook() {
    platform::FacebookProvider& facebook = *Platform().signIn->facebook;
    if (!facebook.IsInitialized()) co_await Initialize(facebook);

    // With a kept token the player is not asked. The token is read again after the refresh, which
    // may have replaced it. No user id is given, as the Facebook login form sends an empty one
    // anyway.
    if (facebook.AccessToken()) {
        co_await RefreshAccessToken(facebook);
        co_return SendTokenToBackend(AuthorizationType::FB, {.token = facebook.AccessToken().value_or("")});
    }

    const auto answer = AskProvider(facebook, {"public_profile", "email"});
    const SignInResult result = co_await answer;
    if (result.IsApproved()) {
        // Stored before the login is posted, so the token is kept even if the server then refuses
        // it.
        Platform().secrets->Set(platform::kFbAccessTokenKey, result.token);
        co_return SendTokenToBackend(AuthorizationType::FB, result);
    }
    // Input has not been turned off yet, and the stored way of signing in is kept. A player who
    // merely cancelled is not reported as an error.
    UncoverLoginScreen();
    if (result.outcome == SignInResult::Outcome::Failed && !result.error.empty()) {
        ReportingService::Send(FacebookLoginException{result.error});
    }
}

Routine SocialManager::SignInWithVK() {
    const auto answer = AskProvider(*Platform().signIn->vk);
    const SignInResult result = co_await answer;
    if (result.IsApproved()) co_return SendTokenToBackend(AuthorizationType::VK, result);
    UncoverLoginScreen();
}

Routine SocialManager::SignInWithApple() {
    const auto answer = AskProvider(*Platform().signIn->apple);
    const SignInResult result = co_await answer;
    if (result.IsApproved()) co_return SendTokenToBackend(AuthorizationType::Apple, result);
    // Unlike the other two, a refusal here also forgets the stored way of signing in, so the next
    // start does not ask Apple by itself. Whether it is reported depends on the error text alone,
    // not on the outcome.
    AbandonSignIn();
    if (!result.error.empty()) ReportingService::Send(AppleLoginException{result.error});
}

}  // namespace orvenda
