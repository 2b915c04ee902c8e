/*
 * Turns a stored or freshly approved way of signing in into a login request, and the server's
 * reply into a running session. Guest, Google and social sign-ins meet in PostLogin, which starts
 * StartConnectIE as a routine; that sends the form, reads the reply and opens the socket.
 * `_restoring` decides how much happens on the way: a restored session takes only the new token
 * and id, while a new one also informs the listeners and fetches the avatar. A sign-in that cannot
 * go on ends in AbandonSignIn, except that a restoring one is retried after trouble on the way.
 */
#include "engine/clock.hpp"
#include "engine/engine.hpp"
#include "foundation/debug_console.hpp"
#include "foundation/event_system_manager.hpp"
#include "net/avatars.hpp"
#include "net/badges_listener.hpp"
#include "net/device_facts.hpp"
#include "net/front_end_manager.hpp"
#include "net/lobby_listener.hpp"
#include "net/lumbermill.hpp"
#include "net/redaction.hpp"
#include "net/reporting_service.hpp"
#include "net/requests/replies.hpp"
#include "net/requests/rest.hpp"
#include "net/sign_in_steps.hpp"
#include "net/social_manager.hpp"
#include "net/table_listener.hpp"
#include "platform/services.hpp"

namespace orvenda {
namespace {

using AuthorizationType = Settings::AuthorizationType;

// Sent as the first name when the display name is empty or begins with a blank.
constexpr const char* kNamelessAppleUser = "ViraRudizi";

struct LoginReply {
    std::string jwt;
    int userId = 0;
    Account::Stats stats;
    int gender = 0;
    bool isVIP = false;
    std::int64_t vipEndDate = 0;
    std::string username;
    std::string avatar;
};

/// Nothing for a refusal, and for a reply that lacks a key. It is read whole first, so a failure changes no state.
std::optional<LoginReply> ReadLogin(const JsonNode& reply) try {
    if (reply.Has("error")) return std::nullopt;
    LoginReply login{.jwt = reply.At("jwt").String(),
                     .userId = rest::IntByText(reply.At("userId")),
                     .stats = rest::ReadStats(reply),
                     .gender = rest::IntByText(reply.At("gender")),
                     .isVIP = rest::BoolByText(reply.At("vip")),
                     .vipEndDate = rest::Int64ByText(reply.At("vipDt")),
                     .username = rest::ShortName(reply.At("fullName")),
                     .avatar = reply.At("avatar").String()};
    // Set after ReadStats, so the value read here stands, whatever ReadStats put in this field.
    login.stats.bestScore = reply.At("bestScore").Int();
    // Thrown rather than returned, so that an empty token is reported by the handler below, like a
    // missing key. A refusal with `error` is returned above without a report.
    if (login.jwt.empty()) throw JsonError{"The login reply holds no token"};
    return login;
} catch (const JsonError& failure) {
    ReportingService::Send(failure);
    return std::nullopt;
}

/// No answer, a server in trouble, too busy or out of patience with the request, as opposed to the server's refusal.
bool IsFailureOnTheWay(const rest::Reply& reply) {
    constexpr long kServerTrouble = 500, kRequestTimeOut = 408, kTooManyRequests = 429;
    // For example, 0, 408, 429 and 503 give true, while 401 and 404 give false and so end a
    // session that is being restored.
    return reply.status == 0 || reply.status >= kServerTrouble || reply.status == kRequestTimeOut ||
           reply.status == kTooManyRequests;
}

rest::Fields WithDevice(rest::Fields fields) {
    for (auto& fact : DeviceFacts()) fields.push_back(std::move(fact));
    fields.emplace_back("newLvlupRequired", "true");
    return fields;
}

rest::Fields AppleUser(const platform::SignInResult& identity) {
    const std::string& name = identity.displayName;
    // Without a blank, `find` gives npos and `substr` takes the whole name, so "A" is sent as both
    // first and last name. "A B C" gives "A" and "C"; the middle part is not sent.
    const std::string first = name.substr(0, name.find(' '));
    const auto lastBlank = name.rfind(' ');
    return {{"userId", identity.userId},
            {"first_name", first.empty() ? kNamelessAppleUser : first},
            {"last_name", lastBlank == std::string::npos ? name : name.substr(lastBlank + 1)}};
}

// An empty `uid` is still sent, as an empty `user_id`. Facebook and Apple pass one; Apple's id
// travels in the `userId` that AppleUser has already put into `fields`.
rest::Fields SocialForm(rest::Fields fields, const std::string& token, const std::string& uid, const char* zone) {
    fields.insert(fields.end(), {{"access_token", token}, {"user_id", uid}, {"zone", zone}});
    return WithDevice(std::move(fields));
}

}  // namespace

void FrontEndManager::OnStart() {
    SignInTheStoredWay();
}

// True means that a sign-in was set going, not that it succeeded: the outcome comes later, through
// the routines. False means that nothing was started.
bool FrontEndManager::SignInTheStoredWay() {
    switch (Settings::authType) {
        case AuthorizationType::FB: SocialManager::InitFB(); return true;
        case AuthorizationType::VK: SocialManager::InitVK(); return true;
        case AuthorizationType::Native: PostGoogleLogin(true); return true;
        case AuthorizationType::Apple: SocialManager::instance->AppleLogin(); return true;
        case AuthorizationType::Guest: post_GuestLogin(); return true;
        case AuthorizationType::None:
        case AuthorizationType::OK: return false;
    }
    return false;
}

// A guest is known to the server by the device id alone. This form carries no device facts, unlike
// those of the other ways.
void FrontEndManager::post_GuestLogin() {
    PostLogin("auth/guest/", {{"zone", "guest"}, {"uid", Settings::deviceUniqueId}}, AuthorizationType::Guest);
}

void FrontEndManager::post_GooglePlayLogin() {
    PostGoogleLogin(true);
}

void FrontEndManager::PostGoogleLogin(bool male) {
    StartRoutine(SignInWithGoogle(male));
}

Routine FrontEndManager::SignInWithGoogle(bool male) {
    const auto answer = AskProvider(*Platform().signIn->google, {"email"});
    const platform::SignInResult account = co_await answer;
    // Input is still on here, because StartConnectIE turns it off only later. So it is enough to
    // uncover the login screen, and the stored way of signing in stays as it was.
    if (!account.IsApproved()) {
        DebugConsole::Log("not success");
        UncoverLoginScreen();
        co_return;
    }
    const rest::Fields user{{"playerId", account.userId}, {"name", account.displayName}, {"gender", male ? "0" : "1"}};
    PostLogin("auth/native/", WithDevice(user), AuthorizationType::Native);
}

// Handles only the three kinds that bring a token from a provider; for the others it sends
// nothing. The token goes to RememberSecret before a form is made from it, as the server's own
// token does on arrival.
void FrontEndManager::post_socialLogin(AuthorizationType authType, const platform::SignInResult& identity) {
    RememberSecret(identity.token);
    if (authType == AuthorizationType::VK) {
        PostLogin("auth/vk", SocialForm({}, identity.token, identity.userId, "vk"), authType);
    } else if (authType == AuthorizationType::FB) {
        PostLogin("auth/fb/", SocialForm({}, identity.token, "", "fb"), authType);
    } else if (authType == AuthorizationType::Apple) {
        PostLogin("auth/apple", SocialForm(AppleUser(identity), identity.token, "", "apple"), authType);
    }
}

void FrontEndManager::PostLogin(std::string_view path, const FormFields& fields, AuthorizationType kind) {
    // A session is restored behind the lobby or the table, which stay as they are; the bar is the login screen's.
    if (_restoring == Restoring::No) LoginLoadingListener::Call(&LoginLoadingListener::StartLoading, 1);
    rest::Request request = rest::Form(path, fields, rest::Style::Plain);
    // The reply carries the session's token, which must stay out of the log.
    request.logsReply = false;
    const RoutineHandle signIn = StartRoutine(StartConnectIE(std::move(request), kind));
    // The handle is kept only for a sign-in that restores a session; one from the login screen
    // runs on without it.
    if (_restoring != Restoring::No) _restoringSignIn = signIn;
}

// The parameters are taken by value because the routine goes on after its caller has returned;
// references to the caller's objects could dangle after the first wait.
Routine FrontEndManager::StartConnectIE(rest::Request request, AuthorizationType kind) {
    // From here on, a sign-in from the login screen must either reach the lobby or leave through
    // AbandonSignIn, which turns input on again.
    if (_restoring == Restoring::No) EventSystemManager::Instance()->TurnOff();
    const rest::Reply reply = co_await rest::Send(request);
    Lumbermill::Log(reply.ok ? "True" : "False");
    if (!reply.ok) {
        if (Settings::devMode) Lumbermill::Log("ERROR: " + reply.error);
        // Only the server's own answer ends a session; a server that is restarting is tried again.
        if (_restoring == Restoring::SigningIn && IsFailureOnTheWay(reply)) co_return RetryRestoring();
        // Also the way out for a first sign-in that got no answer: the player gets the login
        // screen back, and nothing is retried.
        co_return AbandonSignIn();
    }

    // Stored before the body is read. If the body turns out to be a refusal, AbandonSignIn sets
    // the kind back to None.
    Settings::SetAuthType(kind);
    if (kind == AuthorizationType::Native) Settings::SetGuestAuthed();
    const std::optional<LoginReply> login = ReadLogin(reply.json);
    if (!login) co_return AbandonSignIn();

    // The token and the player's id are renewed on both paths; what follows the restoring branch
    // is for a new session only.
    _jwt = login->jwt;
    RememberSecret(_jwt);
    _playerId = login->userId;
    // The lobby or the table already holds what a sign-in brings; a new session needs only the new socket.
    if (_restoring == Restoring::SigningIn) co_return ConnectSocket();
    _currentYellowChips = login->stats.yellow;
    TableListener::Call(&TableListener::SetPlayerId, _playerId);
    ReportingService::SetUserId(_playerId);
    Account::friendsGamePasswordEndDate = Clock::WallMilliseconds();
    // Input is off until the lobby opens, so a screen that trips over its data must not end the sign-in.
    Guarded([&] {
        // Leaves only this lambda: a reply without badges does not stop the sign-in. The fast game
        // has a guard of its own, so trouble with the badges does not keep it from being
        // processed.
        if (!reply.json["bages"].HasValue()) return;
        BadgesListener::Call(&BadgesListener::ParseBadges, reply.json["bages"]);
        BadgesListener::Call(&BadgesListener::SetLevel, 0);
    });
    Guarded([&] { ProcessFastGameData(reply.json["fast_game"]); });
    rest::Deliver(onVIPData, login->isVIP, login->vipEndDate, std::string{});
    rest::Deliver(onUserInfo, login->stats, false, reply.json["notificationPrize"]);

    // The stats went out above, so they need not wait for the picture. A failed download is only
    // logged, and the sign-in goes on; AvatarSprite is given the gender along with whatever
    // arrived.
    PictureReply avatar = co_await FetchAvatar(login->avatar);
    if (!avatar.error.empty()) post_errorLog("Avatar download error::" + avatar.error);
    rest::Deliver(onUserInfo2, login->username, _playerId, AvatarSprite(std::move(avatar), login->gender));

    StartRoutine(post_getLevelUp());
    post_getAllGifts();
    // Comes last on this path, after the listeners have been given the player's data.
    ConnectSocket();
}

}  // namespace orvenda
