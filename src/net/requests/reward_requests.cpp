/*
 * Handles what a player earns or buys: videos, fast games, the wheel, chips, levels and badges.
 * Each method sends a request, and its handler checks the reply before it raises a signal or calls
 * a listener. Most failures are logged or ignored, but a failed purchase is reported. The level-up
 * check leads on to the badge rewards when there is no new level, and those lead to the user's
 * badges when the list of rewards is empty.
 */
#include <fmt/core.h>

#include "foundation/build_settings.hpp"
#include "net/badges_listener.hpp"
#include "net/exceptions.hpp"
#include "net/front_end_manager.hpp"
#include "net/lobby_listener.hpp"
#include "net/lumbermill.hpp"
#include "net/redaction.hpp"
#include "net/reporting_service.hpp"
#include "net/requests/replies.hpp"
#include "net/requests/rest.hpp"
#include "net/store_listener.hpp"
#include "net/table_listener.hpp"

namespace orvenda {
namespace {

using rest::Reply;
using rest::Style;

// Replaces the 30 seconds of `kTimeLimit` for purchases alone.
constexpr std::chrono::seconds kReceiptTimeout{10};

// The text is logged before the check, so a failed reply leaves a trace too. A reply without "red"
// credits nothing. Neither does a zero, which is also what `IntByText` makes of a quoted number.
void CreditVideo(const Reply& reply) {
    Lumbermill::LogError(reply.text);
    if (!reply.ok) return;
    if (!reply.json.Has("red")) {
        Lumbermill::Log("Ads : hasnt field red");
        if (reply.json.Has("error")) Lumbermill::Log(reply.json["error"].Bool() ? "Ads :True" : "Ads :False");
        return;
    }
    Lumbermill::LogError("Ads : HasField red");
    const int red = rest::IntByText(reply.json["red"]);
    if (red == 0) return Lumbermill::Log("Ads :False");
    rest::Deliver(FrontEndManager::onVideoViewed, red, 0);
}

void CreditPurchase(const Reply& reply) {
    if (!reply.ok) return ReportingService::Send(BuyChipsRequestFailedException{reply.error, reply.status});

    const JsonNode& bought = reply.json;
    // Depends on the field being there, not on its value: with a "vipDt" of 0 this is still true
    // and goes out with `onBuyChips`, though no VIP data is announced.
    const bool fromVIP = bought.Has("vipDt");
    const std::int64_t endDate = fromVIP ? rest::Int64ByText(bought["vipDt"]) : 0;
    if (endDate != 0 && FrontEndManager::onVIPData.HasListeners()) {
        // Queued ahead of `onVIPData`, so the table is told first. Both are left out when nobody
        // listens to that signal.
        MainThread::Post([] { TableListener::Call(&TableListener::SetPlayerVIP); });
        rest::Deliver(FrontEndManager::onVIPData, true, endDate, rest::ShortName(bought["fullName"]));
    }

    const int red = bought["red"].Int();
    const int yellow = bought["yellow"].Int();
    const int green = bought["green"].Int();
    // One positive amount is enough, and the zeros go along: 0 red, 50 yellow and 0 green are
    // delivered as 0, 50, 0. With nothing above zero there is no signal.
    if (red > 0 || yellow > 0 || green > 0) rest::Deliver(FrontEndManager::onBuyChips, red, yellow, green, fromVIP);
}

}  // namespace

void FrontEndManager::post_tryViewVideo() {
    const auto request = rest::Form("try_view_video/", {UserIdField()}, Style::Plain);
    StartRoutine(rest::OnSuccess(request, [](const JsonNode& reply) {
        const bool canView = reply.At("status").Bool();
        // "ms" is looked up only after a refusal, so a reply that allows the video may leave it
        // out. A refusal with 90000 gives (false, 90000); permission gives (true, 0).
        rest::Deliver(onTryViewVideo, canView, canView ? 0 : rest::IntByText(reply.At("ms")));
    }));
}

void FrontEndManager::post_videoViewed() {
    Lumbermill::LogError("Ads : post_videoViewed");
    Lumbermill::LogError("Ads : post_videoViewedIE");
    StartRoutine(rest::OnReply(rest::Form("video_viewed/", {UserIdField()}, Style::Plain), CreditVideo));
}

void FrontEndManager::post_fastGameVideoViewed() {
    const auto request = rest::JsonPut("fast_game_video_viewed/", JsonNode::Object({{"userId", _playerId}}));
    StartRoutine(rest::OnReply(request, [this](const Reply& reply) {
        if (!reply.ok) return Lumbermill::Log(reply.error);
        Lumbermill::Log(reply.text);
        // Goes on only with a true status. The fast-game listener and the menu are then called
        // directly, not through the queue, so both have changed before the room is asked for.
        if (!reply.json["status"].Bool()) return;
        Lumbermill::Log("status true");
        FastGameListener::Call(&FastGameListener::SetVideoViewed);
        FastGameListener::Call(&FastGameListener::Hide);
        MenuListener::Call(&MenuListener::SetWaitingForGame);
        sendFindRoom("fast");
    }));
}

void FrontEndManager::post_getFastGameData() {
    StartRoutine(rest::OnReply(rest::Form("fast_game_data/", {UserIdField()}, Style::Plain), [](const Reply& reply) {
        Lumbermill::LogError(reply.text + " post_getFastGameDataIE");
        if (reply.ok) ProcessFastGameData(reply.json);
    }));
}

// The order of the cases matters: an allowed video wins even when the game is allowed as well.
// With neither allowed and a "willBeAvailableIn" of 600, `Init` gets 600. If that field is missing
// too, or "game" or "video" is absent, no listener is called.
void FrontEndManager::ProcessFastGameData(const JsonNode& json) {
    if (!json.Has("game") || !json.Has("video")) return;
    const JsonNode game = json["game"];
    if (json["video"]["allowed"].Bool()) {
        FastGameListener::Call(&FastGameListener::Init, 0);
    } else if (game["allowed"].Bool()) {
        FastGameListener::Call(&FastGameListener::SetVideoViewed);
    } else if (game.Has("willBeAvailableIn")) {
        FastGameListener::Call(&FastGameListener::Init, game["willBeAvailableIn"].Int());
    }
}

void FrontEndManager::post_getWheelData() {
    StartRoutine(rest::OnSuccess(rest::Form("wheel_data/", {UserIdField()}, Style::Plain),
                                 [](const JsonNode& reply) { rest::Deliver(onWheelData, reply); }));
}

void FrontEndManager::post_sendWheelRolled() {
    StartRoutine(rest::OnSuccess(rest::Form("wheel_rolled/", {UserIdField()}, Style::Plain),
                                 [](const JsonNode& reply) { rest::Deliver(onWheelRolled, reply); }));
}

void FrontEndManager::post_sendBuyChips(const std::string& receipt, const std::string& currency,
                                        const std::string& amount, Action onTaken) {
    // Comes before the request, so that log texts passed through `Redact` hide the receipt from
    // the start, even where it stands outside a JSON key.
    RememberSecret(receipt);
    const JsonNode params =
        JsonNode::Object({{"userId", std::to_string(_playerId)}, {"currency", currency}, {"amount", amount}});
    // "params" is a JSON object written as text inside a form field; `Form` escapes its quotes and
    // braces.
    const rest::Fields fields{{"platform", Settings::osType}, {"receipt", receipt}, {"params", params.Text()}};
    rest::Request request = rest::Form("buy_chips/", fields, Style::Status);
    request.http.timeout = kReceiptTimeout;
    StartRoutine(rest::OnReply(std::move(request), [onTaken = std::move(onTaken)](const Reply& reply) {
        // Runs before the chips are credited, so a reply that `CreditPurchase` cannot read still
        // counts as taken. After a failure it is not called. An empty reply is a success under
        // `Style::Status`.
        if (reply.ok && onTaken) onTaken();
        CreditPurchase(reply);
    }));
}

// Returns the routine so that `post_userInfoIE` can wait for it. That wait does not cover the
// badge rewards, which start a routine of their own. A quoted "true" reads as false and takes the
// badge path.
Routine FrontEndManager::post_getLevelUp() {
    const auto request = rest::Form("checkLevelUp/", {UserIdField(), {"mobile", "true"}}, Style::Status);
    return rest::OnReply(request, [](const Reply& reply) {
        if (!reply.ok) return Lumbermill::Log(reply.error);
        if (rest::BoolByText(reply.json.At("status"))) return rest::Deliver(onCheckLevelUp, reply.json);
        instance->post_getBadgeRewards();
    });
}

Routine FrontEndManager::post_getUserBadges() {
    return rest::OnReply(SignedJson("getUserBages/"), [](const Reply& reply) {
        Lumbermill::LogError(reply.text + " post get user badges");
        if (!reply.ok) return;
        MainThread::Post([badges = reply.json] { BadgesListener::Call(&BadgesListener::ParseBadges, badges); });
    });
}

void FrontEndManager::post_getBadgeRewards() {
    const std::string& path = CurrentBuild().badgeRewardsPath;
    // A build without this path skips the rewards, and with them the fetch of the user's badges
    // below.
    if (path.empty()) return;
    StartRoutine(rest::OnSuccess(SignedJson(path), [this](const JsonNode& rewards) {
        // `OnReply` catches and logs this, so neither listener call nor badge request follows.
        if (!rewards.IsArray()) throw JsonError{"The badge rewards are not a list"};
        // A rise of the overall level goes to the badges too, even alone, for its chips and its new level.
        if (rewards.Size() == 0) {
            // With no rewards to show, the user's badges are fetched instead; otherwise
            // `ParseRewards` gets the whole list and no second request is sent from here.
            StartRoutine(post_getUserBadges());
        } else {
            MainThread::Post([rewards] { BadgeRewardsListener::Call(&BadgeRewardsListener::ParseRewards, rewards); });
        }
    }));
}

}  // namespace orvenda
