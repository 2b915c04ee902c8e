/*
 * Drives the manager's web calls through a fake transport and pins both directions: the exact text
 * that goes out, and the screen calls and events that a given reply sets off. A test starts a
 * request, answers it by its address and compares the lines that the screen recorder gathered.
 * Recorded requests and lines pile up on shared lists, so a test has to drain them between steps
 * or leftovers count against the next one.
 */
#include <gmock/gmock.h>

#include "fakes/window.hpp"
#include "net/test_client.hpp"
#include "platform/bitmap.hpp"

namespace orvenda {
namespace {

using namespace testing;
using platform::HttpResponse;

// Here red is the text "3", not a number. The tests below expect it to come out as 0 while green
// stays 4, so a figure of the wrong type does not cost the rest of the reply.
constexpr const char* kFigures =
    R"({"out":1,"total":2,"red":"3","green":4,"yellow":50,"edge":6,"points":8,"level":9,"rate":0.5})";

/// A request as one line: the method, the path under "/api/", the kind of body, any other header, and the body.
std::string Wire(const platform::HttpRequest& request) {
    constexpr std::string_view kBase = "https://game.example/api/";
    // The method's numeric value is the index, so this list must keep the order of the
    // enumeration: 1 gives "POST ". A method past the third makes at() throw.
    std::string line = std::array{"GET ", "POST ", "PUT "}.at(static_cast<std::size_t>(request.method));
    // An address outside the base turns into "?", which no expected line contains, so a request to
    // another host fails the comparison.
    line += request.url.starts_with(kBase) ? request.url.substr(kBase.size()) : "?";
    for (const platform::HttpHeader& header : request.headers) {
        // Name and value must both match. A content type with anything added to it falls through
        // to the last branch and is spelled out in full.
        if (header == platform::HttpHeader{"Content-Type", "application/x-www-form-urlencoded"}) {
            line += " form";
        } else if (header == platform::HttpHeader{"Content-Type", "application/json"}) {
            line += " json";
        } else {
            // Headers are written in the order they were set, which is why the expected lines have
            // "json" before "jwt:".
            line += ' ' + header.name + ':' + header.value;
        }
    }
    return request.body.empty() ? line : line + ' ' + request.body;
}

// Gives the tests a client that is started and seated, with a build that names a path for badge
// rewards.
class Requests : public Test, public TestClient {
protected:
    Requests() {
        Start();
        SitDown();
        // The level-up check asks for rewards only while this path is set; it also yields the
        // "rewards/" address in the table of requests.
        CurrentBuild().badgeRewardsPath = "/api/rewards/";
    }

    /// Makes the request anew, answers it, and gives what the screens heard.
    Lines After(const Action& start, HttpResponse response) {
        start();
        // The newest request is the one answered, so the action must send at least one: back() on
        // an empty list is undefined. A failed answer is only noted, so the lines are still
        // collected for the caller.
        EXPECT_TRUE(Answer(Http().requests.back().url, std::move(response)));
        return Heard();
    }

    FrontEndManager& M() { return Manager(); }
};

// Sends one request per case and compares it whole, so a field that moves, vanishes or is escaped
// differently fails. Cases run in order on one client, and the getEvents case depends on its
// predecessor: it answers the configuration request that the case before it left open.
TEST_F(Requests, GoOutExactlyLikeThis) {
    // Chosen for escaping: in the tournament join form the letters become their UTF-8 bytes, the
    // space %20 and the ampersand %26, which would otherwise start a new field.
    Account::username = "Ана & co";
    // The offers form must show this as 0.1, not as the longer decimal that a float widened to
    // double would print.
    Account::rate = 0.1F;
    const std::pair<Action, const char*> cases[] = {
        {[&] { M().post_userInfo(false, 0); }, "POST userUpdates/ form userId=7"},
        {[&] { M().GetGameConfig(); }, "GET getGameConfig/?userId=7&zone=Guest&platform=android"},
        {[&] { Answer("getGameConfig/", "{}"); }, "GET getEvents/?userId=7"},
        {[&] { M().post_getAllGifts(); }, "POST getAllGifts/ form gameVersion=1.2"},
        {[&] { M().post_getOffers(1); }, "POST getOffers/ form userId=7&state=1&platform=Android&version=1.2&rate=0.1"},
        {[&] { M().post_rateUs(2); }, "POST rateUs/ form userId=7&state=2"},
        {[&] { M().post_checkNotifications(); }, "GET checkNotifications/?userId=7"},
        {[&] { M().post_changeVipName("Ж\""); },
         R"(POST changeVipName/ json {"jwt":"head.body.signature","vipName":"Ж\""})"},
        {[&] { M().post_eraseLeaveRate(); }, R"(POST eraseLeaveRate/ json {"jwt":"head.body.signature"})"},
        {[&] { M().post_getRealCardForm(); }, R"(POST getUserDetails/ json jwt:head.body.signature {"userId":7})"},
        {[&] {
             // Country stays ahead of city in the expected body, so the fields go out in the order
             // given and are not sorted by name.
             M().post_realCardForm({{"country", "BG"}, {"city", "1"}});
         },
         R"(POST giveGiftCards/ json jwt:head.body.signature {"userId":7,"country":"BG","city":"1"})"},
        {[&] { M().ReportUser(7, 9, true); },
         "POST reportUser/ form jwt:head.body.signature userId=7&reportUserId=9&platform=android&roomId=r1&teammate=1"},
        {[&] { M().GetFriendsGamePassword(screens, {}, {}); }, "POST getFriendsGamePassword/ form userId=7"},
        {[&] { M().post_errorLog("a=b"); }, "POST error_log/ form Secret:0123abcd0123abcd userId=7&error=a%3Db"},

        {[&] { M().post_tryViewVideo(); }, "POST try_view_video/ form userId=7"},
        {[&] { M().post_videoViewed(); }, "POST video_viewed/ form userId=7"},
        {[&] { M().post_fastGameVideoViewed(); }, R"(PUT fast_game_video_viewed/ json {"userId":7})"},
        {[&] { M().post_getFastGameData(); }, "POST fast_game_data/ form userId=7"},
        {[&] { M().post_getWheelData(); }, "POST wheel_data/ form userId=7"},
        {[&] { M().post_sendWheelRolled(); }, "POST wheel_rolled/ form userId=7"},
        {[&] { M().post_sendBuyChips("r+1", "EUR", "2.5"); },
         "POST buy_chips/ form platform=android&receipt=r%2B1&params="
         "%7B%22userId%22%3A%227%22%2C%22currency%22%3A%22EUR%22%2C%22amount%22%3A%222.5%22%7D"},
        {[&] { M().StartRoutine(M().post_getLevelUp()); }, "POST checkLevelUp/ form userId=7&mobile=true"},
        {[&] { M().StartRoutine(M().post_getUserBadges()); },
         R"(POST getUserBages/ json jwt:head.body.signature {"userId":7})"},
        {[&] { M().post_getBadgeRewards(); }, R"(POST rewards/ json jwt:head.body.signature {"userId":7})"},

        {[&] { M().post_getTournamentList(); }, "POST tournament/list/ form gameVersion=1.2&userId=7&platform=android"},
        {[&] { M().post_getTournamentHistory(); }, "POST tournament/history/ form userId=7&gameVersion=1.2"},
        {[&] { M().post_getTournamentGetUser(); }, "POST tournament/getUser/ form userId=7&gameVersion=1.2"},
        {[&] { M().post_getTournamentTop("t", 5, 300); }, "POST tournament/top/ form tourId=t&skip=5&limit=300"},
        {[&] { M().post_getTournamentJoin("t"); },
         "POST tournament/join/ form userId=7&tourId=t&name=%D0%90%D0%BD%D0%B0%20%26%20co"},
        {[&] { M().StartRoutine(M().post_getTournamentUserPosition("t", 1)); },
         "POST tournament/userPosition/ form userId=7&tourId=t"},
    };
    for (const auto& [start, wire] : cases) {
        start();
        // Stops the test at once, because front() below needs an element. It also catches an
        // action that sends a second request.
        ASSERT_THAT(Http().requests, SizeIs(1)) << wire;
        // Empties the list along with taking the request, so the next case again counts from zero.
        const auto request = std::exchange(Http().requests, {}).front();
        EXPECT_EQ(Wire(request), wire);
        // Buying chips is the one call here with the shorter limit, 10'000 against 30'000.
        EXPECT_EQ(request.timeout.count(), request.url.ends_with("buy_chips/") ? 10'000 : 30'000) << wire;
    }
}

// Feeds replies to the client and compares the complete list of lines after each, so an unexpected
// extra call fails as surely as a missing one. Values of the wrong type and missing members are
// among the cases, since many handlers must then stay silent.
TEST_F(Requests, RepliesReachTheScreens) {
    Watch(M().onTryViewVideo, "try");
    Watch(M().onVideoViewed, "viewed");
    Watch(M().onVIPData, "vip");
    Watch(M().onBuyChips, "bought");
    Watch(M().onWheelData, "wheel");
    Watch(M().onGetGifts, "gifts");
    Watch(M().onGameConfig, "config");
    Watch(M().onTournamentUserPosition, "position");
    // A status of true reports a wait of 0 even though the reply says 9. The text "true" does not
    // count as true, so its 5000 is passed on. A false status without a wait is dropped.
    const Action tryVideo = [&] { M().post_tryViewVideo(); };
    // The reward must be a number: 30 is reported, "30" reaches nobody.
    const Action viewed = [&] { M().post_videoViewed(); };
    // A reply with only vipDt renews the VIP state; one that also has the three colours reports
    // the purchase after it. "A B" is shortened to "A", and a 402 discards the body, figures
    // included.
    const Action buy = [&] { M().post_sendBuyChips("r", "EUR", "1"); };
    // An allowed video opens the screen with no wait. Otherwise an allowed game counts as a viewed
    // video, and failing that the wait is passed on, 60 here. Without the video section nothing
    // happens.
    const Action fastGame = [&] { M().post_getFastGameData(); };
    const Action wheel = [&] { M().post_getWheelData(); };
    // A body that is not JSON raises no event, but it still takes the waiting screen away.
    const Action config = [&] { M().GetGameConfig(); };
    // A reply that holds only the city still fills a form of seven entries.
    const Action details = [&] { M().post_getRealCardForm(); };
    // Success needs an explicit true status; an empty object counts as a failure.
    const Action submit = [&] { M().post_realCardForm({}); };
    const Action notifications = [&] { M().post_checkNotifications(); };
    // Exactly one of the two callbacks runs: the first gets the reply's text, the second the HTTP
    // status, so a 503 is noted as "refused 503".
    const Action password = [&] {
        M().GetFriendsGamePassword(
            screens, [&](auto& text) { screens.Note("password", text); },
            [&](auto&, auto status) { screens.Note("refused", status); });
    };
    // Gifts keep the server's own spacing, "[ 1 ]", so the text is handed on as it came. The
    // tournament position gains an index taken from the call's argument, 4, which the reply itself
    // lacks.
    const std::tuple<Action, HttpResponse, Lines> cases[] = {
        {tryVideo, {200, R"({"status":true,"ms":9})"}, {"try true 0"}},
        {tryVideo, {200, R"({"status":"true","ms":5000})"}, {"try false 5000"}},
        {tryVideo, {200, R"({"status":false})"}, {}},
        {viewed, {200, R"({"red":30})"}, {"viewed 30 0"}},
        {viewed, {200, R"({"red":"30"})"}, {}},
        {buy, {200, R"({"vipDt":1900000000000})"}, {"SetPlayerVIP", "vip true 1900000000000 "}},
        {buy,
         {200, R"({"red":1,"yellow":2,"green":3,"vipDt":5,"fullName":"A B"})"},
         {"SetPlayerVIP", "vip true 5 A", "bought 1 2 3 true"}},
        {buy, {402, R"({"red":1})"}, {}},
        {fastGame, {200, R"({"video":{"allowed":true},"game":{"allowed":true}})"}, {"FastGame.Init 0"}},
        {fastGame, {200, R"({"video":{},"game":{"allowed":true}})"}, {"FastGame.VideoViewed"}},
        {fastGame, {200, R"({"video":{},"game":{"willBeAvailableIn":60}})"}, {"FastGame.Init 60"}},
        {fastGame, {200, R"({"game":{"allowed":true}})"}, {}},
        {wheel, {200, "[1]"}, {"wheel [1]"}},
        {wheel, {200, ""}, {}},
        {[&] { M().post_getAllGifts(); }, {200, "[ 1 ]"}, {"gifts [ 1 ]"}},
        {config, {200, "{}"}, {"config {}"}},
        {config, {200, "<html>"}, {"Waiting false"}},
        {details, {200, R"({"city":"Sofia"})"}, {"FillForm 7 Sofia"}},
        {details, {200, R"({"status":false})"}, {}},
        {submit, {200, R"({"status":true})"}, {"FormSuccess"}},
        {submit, {200, "{}"}, {"FormFail"}},
        {password, {200, "{}"}, {"password {}"}},
        {password, {503}, {"refused 503"}},
        {[&] { M().post_getTournamentJoin("t"); }, {.error = "offline"}, {"Waiting false"}},
        {[&] { M().StartRoutine(M().post_getTournamentUserPosition("t", 4)); },
         {200, "{}"},
         {R"(position {"index":4})"}},
        {notifications, {200, R"({"success":true,"notifications":[{},{}]})"}, {"AddResources 2"}},
        {notifications, {200, R"({"success":false,"notifications":[{}]})"}, {}},
    };
    for (const auto& [start, response, calls] : cases) EXPECT_EQ(After(start, response), calls) << response.body;

    // The same kind of reply added resources in the table above; during a game it must be ignored.
    screens.inGame = true;
    EXPECT_THAT(After(notifications, {200, R"({"success":true,"notifications":[{}]})"}), IsEmpty());
}

// Confirms that a viewed video leads straight into a fast game, and only when the status is a real
// true and not the text "true".
TEST_F(Requests, AWatchedVideoFindsTheFastGame) {
    const Action watched = [&] { M().post_fastGameVideoViewed(); };
    EXPECT_THAT(After(watched, {200, R"({"status":"true"})"}), IsEmpty());
    EXPECT_THAT(After(watched, {200, R"({"status":true})"}),
                ElementsAre("FastGame.VideoViewed", "FastGame.Hide", "SetWaitingForGame"));
    // ElementsAre allows a single frame, so the game is asked for once; the substring leaves the
    // wrapping of the frame open.
    EXPECT_THAT(Server().TakeSent(), ElementsAre(HasSubstr(R"({"event":1,"tournament":false,"roomType":"fast"})")));
}

// Follows the figures from request to event. Outside a game they are held until the level-up check
// is answered, whatever it says; during a game they arrive without it.
TEST_F(Requests, TheFiguresWaitForTheirDelayAndForTheLevelUpCheck) {
    Watch(M().onCheckLevelUp, "levelUp");
    M().onUserInfo.Connect(screens, [&](const Account::Stats& stats, bool inGameplay, const JsonNode&) {
        screens.Note("figures", stats.red, stats.green, inGameplay);
    });
    const Action refresh = [&] { M().post_userInfo(false, 0); };
    // One figure alone is an incomplete set, so no event follows.
    EXPECT_THAT(After(refresh, {200, R"({"yellow":1})"}), IsEmpty());
    EXPECT_THAT(After(refresh, {200, kFigures}), IsEmpty());
    // The chip count is already up to date while the event itself is still held back.
    EXPECT_EQ(M().CurrentYellowChips(), 50);
    Answer("checkLevelUp/", R"({"status":true})");
    EXPECT_THAT(Heard(), ElementsAre(R"(levelUp {"status":true})", "figures 0 4 false"));

    // The level-up check answers "{}" this time: no level-up event, yet the figures still come
    // through.
    After(refresh, {200, kFigures});
    Answer("checkLevelUp/", "{}");
    EXPECT_THAT(Heard(), ElementsAre("figures 0 4 false"));

    M().post_userInfo(true, 10);
    // With a delay of 10 nothing has been sent after 9, so there is no request to answer. One more
    // makes 10 and sends it.
    engine->Update(9);
    EXPECT_FALSE(Answer("userUpdates/", kFigures));
    engine->Update(1);
    Answer("userUpdates/", kFigures);
    EXPECT_THAT(Heard(), ElementsAre("figures 0 4 true"));
}

// Chains two requests: the answered level-up check sends the rewards request, which is then the
// newest and so the one that After answers.
TEST_F(Requests, BadgeRewardsFollowALevelUpCheckIfTheBuildNamesThem) {
    const Action check = [&] {
        M().StartRoutine(M().post_getLevelUp());
        Answer("checkLevelUp/", R"({"status":false})");
    };
    EXPECT_THAT(After(check, {200, R"([{"bage":"wins"},{"bage":"bagesLevelUp"}])"}), ElementsAre("ParseRewards 2"));
    EXPECT_THAT(After(check, {200, R"([{"bage":"bagesLevelUp"}])"}), ElementsAre("ParseRewards 1"));
    EXPECT_THAT(After(check, {200, "[]"}), IsEmpty());
    // Three checks ask for the badges once in all. Of the three replies only the first names a
    // badge other than bagesLevelUp.
    EXPECT_THAT(Http().RequestsTo("getUserBages/"), SizeIs(1));
    Answer("getUserBages/", "[1]");
    EXPECT_THAT(Heard(), ElementsAre("ParseBadges [1]"));

    // With the path blank the level-up check stays the newest request, so no rewards request
    // followed it.
    CurrentBuild().badgeRewardsPath = "";
    check();
    EXPECT_THAT(Http().requests.back().url, EndsWith("checkLevelUp/"));
}

// Counts how often a failing request is sent. The second attempt is a single allowance: once
// spent, it returns after a success that somebody listens to, or after the app is resumed.
TEST_F(Requests, ATournamentRequestIsRepeatedOnceUntilItIsRearmed) {
    const auto attempts = [&](const Action& start, long status) {
        start();
        // Each answered failure is one attempt, and the loop ends when no request is waiting. The
        // bound of 5 keeps an endless repeat from hanging the test.
        int count = 0;
        while (count < 5 && Answer("tournament/", {.status = status, .error = "failed"})) ++count;
        return count;
    };
    const Action list = [&] { M().post_getTournamentList(); };
    const Action user = [&] { M().post_getTournamentGetUser(); };
    // A 503 or 404 is neither repeated nor charged against the allowance, as the next call still
    // gets two attempts. The list spending its own leaves the user request's untouched.
    EXPECT_EQ(attempts(list, 503), 1);
    EXPECT_EQ(attempts(list, 500), 2);
    EXPECT_EQ(attempts(user, 404), 1);
    EXPECT_EQ(attempts(user, 0), 2);

    After(list, {200, "[]"});
    EXPECT_EQ(attempts(list, 500), 1) << "Nobody heard that success";
    Watch(M().onTournamentList, "list");
    EXPECT_THAT(After(list, {200, "[]"}), ElementsAre("list []"));
    EXPECT_EQ(attempts(list, 500), 2);

    auto& window = fakes::As<fakes::Window>(services.window);
    // Pausing alone does not restore the repeat; the count goes back to 2 only after the resume.
    window.queued.emplace_back(platform::WindowEvent::Paused);
    Settle();
    EXPECT_EQ(attempts(user, 0), 1);
    window.queued.emplace_back(platform::WindowEvent::Resumed);
    Settle();
    EXPECT_EQ(attempts(user, 0), 2);
}

TEST_F(Requests, AnAvatarIsItsPictureOrTheDefault) {
    // A picture one pixel high with four zero bytes a pixel. Only the width varies, so the width
    // tells afterwards which picture arrived.
    const auto png = [](int width) {
        return platform::EncodePng({width, 1, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * 4)});
    };
    Sprite shown;
    const auto show = [&](const Sprite& avatar) { shown = avatar; };
    // The default is there as soon as the call returns, without an answer or a Settle. The number
    // 1 picks the second default picture.
    for (const char* url : {"", "ab", "http://p/a.gif"}) {
        M().DownloadAvatar(screens, url, 1, show);
        EXPECT_EQ(std::exchange(shown, {}), defaultAvatars[1]) << url;
    }
    const Action download = [&] { M().DownloadAvatar(screens, "https://p/a.GIF", 5, show); };
    // A bad status outweighs a good picture, and text or a picture 5000 wide is refused as well.
    // The number 5 leads to the first default.
    for (const HttpResponse& bad : {HttpResponse{404, png(2)}, {200, "text"}, {200, png(5000)}}) {
        After(download, bad);
        EXPECT_EQ(std::exchange(shown, {}), defaultAvatars[0]);
    }
    After(download, {200, png(2)});
    EXPECT_EQ(std::exchange(shown, {})->size.x, 2);

    // The temporary owner dies at the end of the call, before the answer arrives, so the callback
    // must not run. The picture was cleared just above, which makes null the proof.
    After([&] { M().DownloadAvatar(Tracked{}, "https://p/a.png", 0, show); }, {200, png(2)});
    EXPECT_EQ(shown, nullptr) << "Its owner was gone";

    // Counted before the call and compared after Settle, so a request that is merely sent late
    // would show too.
    const std::size_t requests = Http().requests.size();
    M().DownloadAvatar(screens, "http://p/a.png", 1, show);
    Settle();
    EXPECT_EQ(Http().requests.size(), requests) << "A secure server's pictures come over https alone";
    EXPECT_EQ(std::exchange(shown, {}), defaultAvatars[1]);
}

}  // namespace
}  // namespace orvenda
