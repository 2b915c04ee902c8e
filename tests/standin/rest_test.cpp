/*
 * Checks the server's HTTP replies together with the account behind them. Requests go straight
 * into Server::Handle, mostly through the signed-in guest, so no network is involved. A typical
 * test posts, compares the JSON, and then reads the account to see that the chips agree with the
 * reply. Rewards are asked for twice to show that they are paid once. The clock stands still
 * unless a test waits, which keeps the expected dates and limits exact.
 */
#include "standin/server_test.hpp"

namespace orvenda::standin {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

/// The sum of a reply's list of rewards.
Chips Sum(const json& list, const char* amountKey, Chips chips) {
    for (const json& entry : list) {
        // An entry has one type, so at most one of the three amounts is not zero. The key is a
        // parameter because levels keep the number under "amount" and badges under "chip".
        const auto of = [&](const char* colour) { return entry["type"] == colour ? entry[amountKey].get<int>() : 0; };
        chips += {of("red"), of("green"), of("yellow")};
    }
    return chips;
}

TEST_F(StandinServer, CreditsEachReceiptOnceAndRepliesWithTheTotals) {
    const auto buy = [&](const std::string& receipt) {
        return me.Post("buy_chips", "receipt=" + receipt + "&params=%7B%22userId%22:%22" + me.Id() + "%22%7D");
    };
    EXPECT_EQ(buy("1+zrx3.30000.red"), (json{{"red", 95'000}}));
    // The same receipt again gets the same total, where a second credit would have raised it.
    EXPECT_EQ(buy("1+zrx3.30000.red"), (json{{"red", 95'000}}));
    // The reply holds the new total and not the amount bought: 140 less the 110 of this receipt
    // leaves the 30 that the account had before.
    EXPECT_EQ(buy("2+zr.110.goldchip"), (json{{"yellow", 140}}));
    buy("3+zr.1week.vip");
    // The second week is added to the end of the first, so the date lies 7 + 7 days after a clock
    // that has not moved.
    EXPECT_EQ(buy("4+zr.1week.vip")["vipDt"], (now + std::chrono::days{14}).count());
    EXPECT_TRUE(buy("5+zr.1.red").contains("error"));
    // Red is still 95'000, so the refused receipt credited nothing. Yellow has gone from 140 to
    // 200 since the gold chips were bought, which is what the two weeks of VIP brought along.
    EXPECT_EQ(me.account.chips, (Chips{95'000, 500, 200}));
}

TEST_F(StandinServer, PaysAVideoAndASpinOncePerWait) {
    EXPECT_EQ(me.Post("video_viewed")["red"], 5'500);
    EXPECT_FALSE(me.Post("video_viewed").contains("red"));
    // The length of the wait comes from the server's own reply, so the test holds whatever the
    // configured pause is.
    Wait(Duration{me.Post("try_view_video")["ms"]});
    EXPECT_EQ(me.Post("try_view_video")["status"], true);

    // Fixes the sector in advance, so that the prize is known to be 5 yellow.
    me.account.wheelSector = 5;
    const json wheel = me.Post("wheel_data");
    EXPECT_EQ(wheel["data"][wheel["segment"].get<int>()], (json{{"kind", "yellow"}, {"text", "5"}}));
    me.Post("wheel_rolled");
    // The second roll must add nothing: yellow ends at 30 + 5 = 35, where paying twice would give
    // 40.
    me.Post("wheel_rolled");
    EXPECT_EQ(me.account.chips, (Chips{5'500, 200, 35}));
    EXPECT_EQ(me.Post("wheel_data")["allowed"], false);
}

TEST_F(StandinServer, CreditsExactlyTheRewardsThatItReportsOnce) {
    // Copied before any reward is asked for, so that the reported amounts can be added to it by
    // hand.
    Chips expected = me.account.chips;
    me.account.LevelUp(3);
    me.account.EarnBadge("don");
    me.account.hasNewBadgeLevel = true;
    const json levels = me.Post("checkLevelUp")["bonus"];
    const json badges = me.Post("getBadgeRewards");
    EXPECT_THAT(levels, SizeIs(3));
    EXPECT_THAT(badges, SizeIs(2));
    for (const json& level : levels) expected = Sum(level["prize"], "amount", expected);
    for (const json& badge : badges) expected = Sum(badge["reward"], "chip", expected);

    // Asking again must find both lists used up. The comparison of chips comes after this, so a
    // second payment would show there too.
    EXPECT_EQ(me.Post("checkLevelUp")["status"], false);
    EXPECT_THAT(me.Post("getBadgeRewards"), IsEmpty());
    EXPECT_EQ(me.account.chips, expected);
}

TEST_F(StandinServer, ShowsThePlayerAtItsPlaceAmongAThousand) {
    for (const int place : {1, 301, 1'000}) {
        server.Place(me.account, "masters", place);
        EXPECT_EQ(me.Post("tournament/userPosition", "tourId=masters")["position"], place);
        // Skipping place - 1 entries puts the player at the head of the page, and place 1'000
        // leaves a page of 1'001 - 1'000 = 1 entry.
        const json page = me.Post("tournament/top", "tourId=masters&limit=300&skip=" + std::to_string(place - 1));
        ASSERT_THAT(page, SizeIs(std::min(300, 1'001 - place)));
        EXPECT_EQ(page[0]["userName"], me.account.name);
    }
}

TEST_F(StandinServer, CountsATournamentGameForThoseWhoJoined) {
    const json request{{"event", 1}, {"roomType", "micro"}, {"tournament", "masters"}};
    me.account.SetLevel(server.config.tournamentLevel);
    // Asked before joining, this request has to be refused although the level is high enough.
    me.Ask(request);
    EXPECT_EQ(me.Last(21)["allowPlay"], false);
    EXPECT_EQ(me.Post("tournament/join", "tourId=holiday")["success"], false);
    EXPECT_EQ(me.Post("tournament/join", "tourId=masters")["success"], true);
    me.Ask(request);
    // Nobody plays for the guest here; the game gets to its end by the passing of time alone. The
    // result is read from event 6 afterwards, so the test stops if the end is not reached.
    ASSERT_TRUE(Reaches(Phase::GameOver));
    EXPECT_EQ(me.Post("tournament/getUser")["toursGameScores"][0]["scores"],
              json::array({me.Last(6)["usersInfo"]["tournamentResult"][0]["score"]}));
}

TEST_F(StandinServer, ServesAPictureForEveryGift) {
    const json gifts = json::parse(server.Handle({"POST", "/api/getAllGifts/", {{"Host", "here"}}}).body)["gifts"];
    ASSERT_THAT(gifts, SizeIs(8));
    for (const json& gift : gifts) {
        // The source is an absolute address built from the Host header, and Handle wants only the
        // path.
        const std::string path = gift["src"].get<std::string>().substr(std::strlen("http://here"));
        // Every PNG file begins with the byte 0x89 and these three letters.
        EXPECT_THAT(server.Handle({"GET", path}).body.substr(0, 4), "\x89PNG") << path;
    }
}

TEST_F(StandinServer, AnswersAWrongRequestWithItsStatus) {
    const std::map<std::string, std::string> isJson{{"Content-Type", "application/json"}};
    server.faults.replies["rateUs"] = {.status = 503, .times = 1};
    // The order matters for the first two: the fault set above is used up by one request, so the
    // same request then gets 200. Further down, 99999999999 is too large for 32 bits, "%f" is a
    // percent escape cut short, and the byte 0xff cannot occur in UTF-8.
    for (const auto& [request, status] : std::initializer_list<std::pair<HttpRequest, int>>{
             {{"POST", "/api/rateUs/", {}, "userId=1001"}, 503},
             {{"POST", "/api/rateUs/", {}, "userId=1001"}, 200},
             {{"GET", "/api/rateUs/"}, 405},
             {{"POST", "/api/rateUs", {}, "userId=1001"}, 404},
             {{"POST", "/api/auth/vk/", {}, "user_id=5"}, 404},
             {{"POST", "/api/reportUser/", {}, "userId=1001"}, 401},
             {{"GET", ""}, 404},
             {{"GET", "/gifts/../gifts/rose.png"}, 404},
             {{"POST", "/api/userUpdates/", {}, "userId=7"}, 404},
             {{"POST", "/api/userUpdates/", {}, "userId=99999999999"}, 400},
             {{"POST", "/api/userUpdates/", {}, "userId=%f"}, 400},
             {{"POST", "/api/auth/guest/"}, 400},
             {{"POST", "/api/getUserBages/", isJson, R"({"userId":1001})"}, 401},
             {{"POST", "/api/changeVipName/", isJson, "{\"jwt\":\"\xff"}, 400},
             {{"POST", "/api/buy_chips/", {}, "receipt=zr.30.goldchip&params=[]"}, 400},
         }) {
        EXPECT_EQ(server.Handle(request).status, status) << request.target << ' ' << request.body;
    }
}

}  // namespace
}  // namespace orvenda::standin
