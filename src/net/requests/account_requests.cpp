/*
 * Sends the requests about the player's account and what the lobby shows for it, and turns the
 * replies into signals, listener calls or log lines. Each method builds a request from the
 * manager's user id or token and starts a routine whose handler gets the reply; where nobody needs
 * the answer, it calls `rest::Send` alone. Most results reach the listeners through the main
 * thread's queue, so the queued calls own their data. Two requests lead to others: the game
 * configuration to the festivals, and the user's figures to the level-up check.
 */
#include <fmt/core.h>

#include "foundation/build_settings.hpp"
#include "foundation/scene_flow/festivals_manager.hpp"
#include "net/exceptions.hpp"
#include "net/front_end_manager.hpp"
#include "net/lobby_listener.hpp"
#include "net/lumbermill.hpp"
#include "net/redaction.hpp"
#include "net/reporting_service.hpp"
#include "net/requests/replies.hpp"
#include "net/requests/rest.hpp"
#include "net/table_listener.hpp"

namespace orvenda {
namespace {

using rest::Reply;
using rest::Style;

/// The offers know the platform by this spelling, and like `Settings::osType` by no other name.
constexpr const char* kOffersPlatform = "Android";

void LogReply(const JsonNode& reply) {
    Lumbermill::Log(reply.Text());
}

// Events without a title are skipped, so the list may be shorter than the reply, or empty; an
// empty list is passed on too.
void ShowFestivals(const JsonNode& events) {
    std::vector<std::string> titles;
    for (const JsonNode& event : events.Elements()) {
        if (event.Has("title")) titles.push_back(event["title"].String());
    }
    MainThread::Post([titles] { FestivalsManager::instance->Parse(titles); });
}

// A reply that arrives during a game is logged and then dropped. With no current menu listener the
// game check is passed over and the notifications go on.
void ShowNotifications(const Reply& reply) {
    Lumbermill::Log("CheckNotifications");
    if (!reply.ok) return;
    Lumbermill::LogError(reply.text + " check notifs (2410)");
    if (const MenuListener* menu = MenuListener::Current(); menu && menu->IsInGame()) return;
    LogReply(reply.json);
    if (!reply.json["success"].Bool() || !reply.json.Has("notifications")) return;
    // The closure keeps its own node, since `reply` belongs to the `OnReply` routine, which may
    // have ended by the time the queue runs this.
    MainThread::Post([notifications = reply.json["notifications"]] {
        PopUpsListener::Call(&PopUpsListener::AddResources, notifications.Elements());
    });
}

// Only a status that is present and false stops the form from being filled; a reply without a
// status counts as good.
void FillRealCardForm(const JsonNode& reply) {
    if (reply.Has("status") && !reply["status"].Bool()) return;
    std::map<std::string, std::string> details;
    for (const char* key : {"fullName", "email", "country", "city", "address", "zipCode", "phone"}) {
        details[key] = reply[key].String();
    }
    MainThread::Post([details] { RealCardFormListener::Call(&RealCardFormListener::FillRealCardSubmitForm, details); });
}

// The status picks which listener method is queued. A failed request does not come this far,
// because `OnSuccess` drops it, so neither method is called then.
void ShowRealCardOutcome(const JsonNode& reply) {
    LogReply(reply);
    const auto outcome = reply["status"].Bool() ? &RealCardFormListener::OpenRealCardSubmitFormSuccess
                                                : &RealCardFormListener::OpenRealCardSubmitFormFail;
    MainThread::Post([outcome] { RealCardFormListener::Call(outcome); });
}

}  // namespace

void FrontEndManager::post_userInfo(bool inGameplayRequest, float delay) {
    StartRoutine(post_userInfoIE(rest::Form("userUpdates/", {UserIdField()}, Style::Plain), inGameplayRequest, delay));
}

// The request is taken by value so that it lives in the coroutine through the delay and the wait
// for the reply.
Routine FrontEndManager::post_userInfoIE(rest::Request request, bool inGameplayRequest, float delay) {
    if (delay != 0) co_await Seconds(delay);
    const Reply reply = co_await rest::Send(request);
    if (!reply.ok) co_return Lumbermill::Log("Post error");

    // Throws when a figure is missing, before the chips are stored or a signal is raised, so a
    // partial reply changes nothing.
    const Account::Stats stats = rest::ReadStats(reply.json);
    _currentYellowChips = stats.yellow;
    // Outside a game the level-up check is awaited, so that a level-up is queued ahead of
    // `onUserInfo`. If the check fails, `OnReply` still ends normally and `onUserInfo` follows.
    if (!inGameplayRequest) co_await post_getLevelUp();
    rest::Deliver(onUserInfo, stats, inGameplayRequest, JsonNode{});
}

void FrontEndManager::GetGameConfig() {
    StartRoutine(get_getGameConfig());
}

Routine FrontEndManager::get_getGameConfig() {
    const std::string path = fmt::format("getGameConfig/?userId={}&zone={}&platform={}", _playerId,
                                         NameOf(Settings::authType), Settings::osType);
    return rest::OnReply(rest::Query(path, Style::Status), [](const Reply& reply) {
        if (!reply.ok) {
            ReportingService::Send(GetGameConfigRequestFailedWithException{reply.error, reply.status});
            return PopUpsListener::Call(&PopUpsListener::SetWaitingScreen, false, 0.F, false);
        }
        // Emitted directly, not through `Deliver`, so the listeners have the configuration before
        // the festivals are asked for. After a failure the festivals are not requested at all.
        onGameConfig.Emit(reply.json);
        instance->GetFestivals();
    });
}

void FrontEndManager::GetFestivals() {
    const std::string path = fmt::format("getEvents/?userId={}", _playerId);
    StartRoutine(rest::OnSuccess(rest::Query(path, Style::Plain), ShowFestivals));
}

// The listeners get the raw text, not the parsed node. The text must still be readable JSON for
// `ok`, or empty, which `Style::Status` accepts; they therefore have to cope with an empty string.
void FrontEndManager::post_getAllGifts() {
    const auto request = rest::Form("getAllGifts/", {{"gameVersion", Settings::version}}, Style::Status);
    StartRoutine(rest::OnReply(request, [](const Reply& reply) {
        if (reply.ok) rest::Deliver(onGetGifts, reply.text);
    }));
}

// Listeners hear only of success; a failure is just logged. The rate is written with fmt's plain
// format, which ignores the locale, so a fraction has a point and not a comma.
void FrontEndManager::post_getOffers(int state) {
    const rest::Fields fields{UserIdField(),
                              {"state", std::to_string(state)},
                              {"platform", kOffersPlatform},
                              {"version", Settings::version},
                              {"rate", fmt::format("{}", Account::rate)}};
    StartRoutine(rest::OnReply(rest::Form("getOffers/", fields, Style::Status), [](const Reply& reply) {
        if (reply.ok) return rest::Deliver(onOffers, reply.json);
        Lumbermill::LogError(fmt::format("Get offers failed {0} {1} ", reply.status, reply.error));
    }));
}

void FrontEndManager::post_rateUs(int state) {
    // The future is dropped on purpose: `Send` has already started the request, and nothing
    // depends on its outcome.
    rest::Send(rest::Form("rateUs/", {UserIdField(), {"state", std::to_string(state)}}, Style::Plain));
}

void FrontEndManager::post_checkNotifications() {
    const std::string path = fmt::format("checkNotifications/?userId={}", _playerId);
    StartRoutine(rest::OnReply(rest::Query(path, Style::Plain), ShowNotifications));
}

void FrontEndManager::post_changeVipName(const std::string& name) {
    const JsonNode body = JsonNode::Object({{"jwt", _jwt}, {"vipName", name}});
    StartRoutine(rest::OnSuccess(rest::Json("changeVipName/", body), LogReply));
}

void FrontEndManager::post_eraseLeaveRate() {
    StartRoutine(rest::OnSuccess(rest::Json("eraseLeaveRate/", JsonNode::Object({{"jwt", _jwt}})), LogReply));
}

void FrontEndManager::post_getRealCardForm() {
    StartRoutine(rest::OnSuccess(SignedJson("getUserDetails/"), FillRealCardForm));
}

void FrontEndManager::post_realCardForm(const FormFields& data) {
    StartRoutine(rest::OnSuccess(SignedJson("giveGiftCards/", data), ShowRealCardOutcome));
}

// `playerId` is the one who reports and `reportUserId` the one reported. Away from a table the
// room is sent as an empty string. The token travels in a header, not among the fields.
void FrontEndManager::ReportUser(int playerId, int reportUserId, bool teammate) {
    const TableListener* table = TableListener::Current();
    const rest::Fields fields{{"userId", std::to_string(playerId)},
                              {"reportUserId", std::to_string(reportUserId)},
                              {"platform", Settings::osType},
                              {"roomId", table ? table->RoomId() : ""},
                              {"teammate", teammate ? "1" : "0"}};
    rest::Send(rest::Form("reportUser/", fields, Style::Status).WithHeader("jwt", _jwt));
}

// Either callback may be empty. The handle to `owner` is tested when the reply arrives, before a
// callback is used, since the request can outlast its caller; a failure is reported in either
// case. `onSuccess` gets the reply's text as it stands, so a JSON string keeps its quotes.
void FrontEndManager::GetFriendsGamePassword(const Tracked& owner, std::function<void(const std::string&)> onSuccess,
                                             std::function<void(const std::string&, std::int64_t)> onFail) {
    const auto request = rest::Form("getFriendsGamePassword/", {UserIdField()}, Style::Status);
    StartRoutine(rest::OnReply(request, [caller = Handle{&owner}, onSuccess, onFail](const Reply& reply) {
        if (reply.ok) {
            if (caller && onSuccess) onSuccess(reply.text);
            return;
        }
        ReportingService::Send(GetFriendsPasswordFailedWithException{reply.error, reply.status});
        if (caller && onFail) onFail(reply.error, reply.status);
    }));
}

void FrontEndManager::post_errorLog(const std::string& error) {
    const std::string& secret = CurrentBuild().errorLogSecret;
    // Must come before `Redact` below, so that an error quoting this secret has it masked.
    // `RememberSecret` ignores values under eight characters.
    RememberSecret(secret);
    const rest::Fields fields{UserIdField(), {"error", Redact(error)}};
    rest::Send(rest::Form("error_log/", fields, Style::Status).WithHeader("Secret", secret));
}

}  // namespace orvenda
