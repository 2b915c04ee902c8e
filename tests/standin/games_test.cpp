#include <random>

#include "standin/server_test.hpp"

namespace orvenda::standin {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// One letter for each of the 32 cards, 26 small and 6 capital, in groups of eight by suit:
// "abcdefgh" is all the hearts.
constexpr std::string_view kDeck = "abcdefghijklmnopqrstuvwxyzABCDEF";

/// Takes the turn with any call and any card of the deck, allowed or not.
void ActAtRandom(Bench::Guest& guest, std::mt19937& random) {
    // Taken before anything is said, because the checks at the end need the hand and the legal
    // cards as they were at the time of choosing.
    const TableView before = guest.View();
    if (before.phase == Phase::Bidding) {
        // Passing is listed twice, so it comes up two times in five. The suits run from 0 to 5,
        // and a contra or recontra may well be out of place.
        const std::array<json, 5> calls{json{{"cardType", random() % 6}}, json{{"isContra", true}},
                                        json{{"isRecontra", true}}, json{{"Pass", true}}, json{{"Pass", true}}};
        return guest.Say({{"event", 12}, {"bazarInfo", calls[random() % calls.size()]}});
    }
    // Declarations on offer are answered before the card is played, and turned down about one time
    // in four.
    if (guest.Last(5).contains("announcements")) guest.Say({{"event", 17}, {"cancel", random() % 4 == 0}});
    // Half of the choices come from the whole deck and are mostly cards the guest does not hold.
    // The other half come from the hand, where the card may still break the rules.
    const std::string_view from = random() % 2 == 0 ? kDeck : before.hand;
    const std::string card{from[random() % from.size()]};
    guest.Say({{"event", 8}, {"card", card}});
    // Searched from the newest message back, to find the card that this turn brought to the table.
    const auto last =
        std::find_if(guest.heard.rbegin(), guest.heard.rend(), [](json& each) { return each["event"] == 7; });
    const std::string played = (*last)["card"];
    EXPECT_THAT(before.legal, testing::HasSubstr(played));
    // A legal card is played as sent. For any other the server must play a legal one itself, so
    // the two are equal exactly when the choice was allowed.
    EXPECT_EQ(played == card, before.legal.find(card) != std::string::npos);
}

/// Checks a whole game by the messages alone.
void Audit(const std::vector<json>& heard, int target) {
    std::string played;
    PerTeam score{};
    for (const json& event : heard) {
        // Cards add up from message to message until event 6 closes the round.
        if (event["event"] == 7) played += event["card"].get<std::string>();
        if (event["event"] != 6) continue;
        // Each card of the deck must have been played exactly once. The exchange also empties the
        // string for the next round.
        EXPECT_TRUE(std::ranges::is_permutation(std::exchange(played, {}), kDeck));
        // The first two numbers are the teams' game points, the last two the card points from
        // which they are rounded.
        const std::vector<int> collected = event["collectedScore"];
        const int contract = event["contractSuit"];
        // A team with no card points may have taken no trick, which adds 90. In a suit contract
        // the total is then 252 instead of 162.
        const int capot = collected[2] == 0 || collected[3] == 0 ? 90 : 0;
        const int all = contract == kNoTrumps ? 260 : contract == kAllTrumps ? 258 : 162;
        // A team may take a trick that is worth nothing.
        EXPECT_THAT(collected[2] + collected[3], testing::AnyOf(all, all + capot));

        PerTeam earned{collected[0], collected[1]};
        for (const int team : {0, 1}) {
            // One game point stands for ten card points. How a half is rounded depends on the
            // contract, so a difference of up to 1 is accepted.
            EXPECT_NEAR(collected[team], collected[2 + team] / 10., 1);
            for (const json& extra : event["extraScore"][team]) earned[team] += extra["value"].get<int>();
            score[team] += event["roundScore"][team].get<int>();
        }
        const int factor = event["multiplyFactor"];
        // When the round is doubled or the contract fails, one side takes everything: the
        // contract's team if it succeeded, the other if not.
        if (factor > 1 || !event["contractStatus"]) {
            const int winners =
                event["contractStatus"] ? event["contractTeam"].get<int>() : 1 - event["contractTeam"].get<int>();
            // With 10 and 6 points and a factor of 2 the winners get 32. The sum needs both
            // values, so the losers' points are cleared only afterwards.
            earned[winners] = factor * (earned[0] + earned[1]);
            earned[1 - winners] = 0;
        }
        EXPECT_EQ(event["roundScore"], json(earned));
        EXPECT_EQ(event["score"], json(score));
        // Reaching the target is not enough: with equal scores the game must go on for another
        // round.
        EXPECT_EQ(event["gameEnded"], std::ranges::max(score) >= target && score[0] != score[1]);
    }
    EXPECT_EQ(heard.back()["winnerTeam"], score[0] > score[1] ? 0 : 1);
}

TEST(StandinGames, AreLegalAndAddUpWhateverTheClientsSend) {
    // Stops at the first seed that fails, so the log holds one broken game and not sixty.
    for (std::uint32_t seed = 1; seed <= 60 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Bench bench{seed};
        std::mt19937 random{seed};
        // The comparison is inclusive, so between one person and a full table sit down, depending
        // on the seed. The server has to fill the seats that remain.
        for (unsigned people = 0; people <= seed % kSeats; ++people) bench.SignIn().FindRoom("micro");
        bench.server.config.pace = 0;
        ASSERT_TRUE(bench.WaitUntil([&] {
            // Within one pass several guests may get the turn one after another, so each view is
            // read afresh.
            for (Bench::Guest& guest : bench.guests) {
                if (guest.View().isMyTurn) ActAtRandom(guest, random);
            }
            return bench.server.View().phase == Phase::GameOver;
        }));
        Audit(bench.guests.front().heard, 101);
        for (Bench::Guest& guest : bench.guests) {
            const TableView view = guest.View();
            EXPECT_EQ(view.roomId, bench.server.View().roomId);
            // The view puts the guest's own team first. From 5000 the stake of 550 always goes;
            // the winners get 1000, so the balance ends at 5450 or 4450.
            EXPECT_EQ(guest.account.chips.red, 5'000 - 550 + (view.gameScore[0] > view.gameScore[1] ? 1'000 : 0));
            EXPECT_EQ(guest.Last(6)["usersInfo"]["usersInfo"][guest.Id()]["red"], guest.account.chips.red);
        }
    }
}

TEST_F(StandinServer, RefusesRoomsWithTheRightCode) {
    const auto refusal = [&](const char* room) {
        me.FindRoom(room);
        return me.Last(21)["message"];
    };
    EXPECT_EQ(refusal("big"), 3) << "too low a level";
    EXPECT_EQ(refusal("fast"), 3) << "no video";
    // With the level out of the way, the refusals below can only come from the chips.
    me.account.SetLevel(30);
    // Red is one short of the stake of 550 for "micro", so this tests the very edge.
    me.account.chips = {.red = 549, .green = 149};
    EXPECT_EQ(refusal("micro"), 1);
    EXPECT_EQ(refusal("bonus"), 0);
    server.config.maintenance = true;
    EXPECT_EQ(refusal("training"), -2);
    // None of the refusals may leave the player sitting in a room.
    EXPECT_EQ(me.View().phase, Phase::None);
}

TEST_F(StandinServer, StartsOnlyOnceTheRoomIsHeardAndLeavesTimeForTheDeal) {
    // Asks for the room without subscribing to its channel, so the server has no listener there
    // yet and must not deal.
    server.Act(me.account, R"({"event":1,"roomType":"training"})");
    Wait(30s);
    EXPECT_EQ(me.View().phase, Phase::Waiting);
    me.Frame("#subscribe", {{"channel", "room_" + me.View().roomId + "_client"}});
    ASSERT_TRUE(WaitUntil([&] { return !me.Take(4).empty(); }));
    EXPECT_THAT(me.Take(16), SizeIs(1));
    // The turn is due between 6.4 and 6.6 seconds after the deal; the two checks close in on it
    // from both sides.
    Wait(6400ms);
    EXPECT_THAT(me.Take(30), IsEmpty());
    Wait(200ms);
    EXPECT_THAT(me.Take(30), SizeIs(1));
}

TEST_F(StandinServer, DealsAgainAfterFourPassesAndPlaysForWhoeverTimesOut) {
    // In the first deal the bots all pass and the player lets the time run out, which counts as
    // the fourth pass. The second gives the player the first call and all eight cards.
    server.config.deals = {{.hands = {"abcde"}, .botCalls = {Call::Pass, Call::Pass, Call::Pass}},
                           {.hands = {"ijklmpqy"}, .firstBidder = 0, .botCalls = {Call::Pass, Call::Pass, Call::Pass}}};
    me.FindRoom("training");
    ASSERT_TRUE(ComesToMe());
    EXPECT_EQ(me.View().hand, "abcde");
    Wait(server.config.turnTime);
    EXPECT_EQ(me.Last(12)["pass"], true);

    ASSERT_TRUE(ComesToMe());
    EXPECT_EQ(me.View().deals, 2);
    // The extra "state" ties the call to an earlier turn, so it must be ignored; the same call
    // without it counts.
    me.Say({{"event", 12}, {"bazarInfo", {{"cardType", 1}}}, {"state", 0}});
    EXPECT_TRUE(me.View().isMyTurn) << "a choice for an earlier turn does not count";
    me.Say({{"event", 12}, {"bazarInfo", {{"cardType", 1}}}});
    ASSERT_TRUE(ComesToMe());
    // The last three cards of the scripted hand follow once the contract is settled, together with
    // their places among the eight.
    EXPECT_EQ(me.Last(4), json::parse(R"({"event":4,"cards":["q","p","y"],"lastCardsIndexes":[0,6,7]})"));
    // Nobody acts here, so the server plays when the time is up. It also declares the run of five,
    // "ijklm", on the player's behalf.
    ASSERT_TRUE(WaitUntil([&] { return !me.View().trick.empty(); }));
    EXPECT_EQ(me.Last(7)["declareAnnouncementWords"], json{"quint"});
}

// The ring starts with the message that hands over the turn, also when the table pauses after it for a trick going
// or for declarations shown: the playable cards come with it, and one played at once counts.
TEST_F(StandinServer, OffersThePlayableCardsWithTheTurnAndTakesOneAtOnce) {
    // All the hearts: each trick is the player's, who leads the next after its pause.
    server.config.deals = {{.hands = {"abcdefgh"}, .firstBidder = 1, .botCalls = std::deque(6, Call::Pass)}};
    me.FindRoom("training");
    int turnsAfterAPause = 0;
    std::size_t seen = 0;
    ASSERT_TRUE(WaitUntil([&] {
        // Calls hearts when bidding comes round, which makes the scripted hand unbeatable.
        if (me.View().isMyTurn && me.View().phase == Phase::Bidding) {
            me.Say({{"event", 12}, {"bazarInfo", {{"cardType", 0}}}});
        }
        for (; seen < me.heard.size(); ++seen) {
            // A copy, since the Say below adds to the same list and may move its elements.
            const json turn = me.heard[seen];
            if (turn["event"] != 7 || turn["users"] != json{me.account.id}) continue;
            // Searches from the message with the turn onward. The cards must already be there,
            // with no time allowed to pass in between.
            const auto offer = std::find_if(me.heard.begin() + static_cast<std::ptrdiff_t>(seen), me.heard.end(),
                                            [](const json& each) { return each["event"] == 5; });
            if (offer == me.heard.end()) {
                ADD_FAILURE() << "no playable cards with the turn " << turn.dump();
                return true;
            }
            if (turn.contains("hand") || turn.contains("showAnnouncements")) ++turnsAfterAPause;
            const std::string card = (*offer)["cards"].front();
            me.Say({{"event", 8}, {"card", card}});
            // Stops at a played card or at an error, whichever is newer, so a refusal cannot hide
            // behind an earlier card.
            const auto played = std::find_if(me.heard.rbegin(), me.heard.rend(), [](const json& each) {
                return each["event"] == 7 || each["event"] == -1;
            });
            EXPECT_EQ((*played)["card"], card) << "a legal card played with the ring";
            // Turns the reverse iterator into an index: with 10 messages and the match in the
            // last, the distance to rend() is 10 and the index 9. The loop then goes on after that
            // message.
            seen = static_cast<std::size_t>(me.heard.rend() - played) - 1;
        }
        return turnsAfterAPause >= 2 || me.View().phase == Phase::GameOver;
    }));
    EXPECT_EQ(turnsAfterAPause, 2);
}

TEST_F(StandinServer, HandsALeftSeatToABotAndSendsHomeWhoeverMissedTheEnd) {
    Guest& other = SignIn();
    me.FindRoom("micro");
    other.FindRoom("micro");
    ASSERT_TRUE(Reaches(Phase::Bidding));
    other.Say({{"event", 24}});
    EXPECT_EQ(me.Last(24)["userId"], other.account.id);
    EXPECT_EQ(other.account.gamesLeft, 1);

    // Nobody is left listening, yet the game must run to its end and count for both, including the
    // one who gave up the seat.
    server.DropSockets();
    ASSERT_TRUE(Reaches(Phase::None));
    EXPECT_EQ(me.account.games, 1);
    EXPECT_EQ(other.account.games, 1);
    me.Connect();
    // The room is gone, so the reconnection carries no table to resume and event 27 sends the
    // player home.
    EXPECT_FALSE(me.Last(14).contains("data"));
    EXPECT_THAT(me.Take(27), SizeIs(1));
}

TEST_F(StandinServer, SeatsPartnersTogetherAgainUnlessOneLeaves) {
    Guest& opponent = SignIn();
    Guest& partner = SignIn();
    // Three people sit down, so the fourth seat goes to a bot, which becomes the opponent's
    // partner.
    for (Guest& guest : guests) guest.FindRoom("micro");
    const auto finish = [&] {
        ASSERT_TRUE(Reaches(Phase::Bidding));
        server.ForceGameEnd(me.account);
    };
    const auto replay = [](Guest& guest) {
        // The partner is read from the finished table before asking, because the request may move
        // the guest to a new one.
        const TableView last = guest.View();
        const int partnerId = last.users[PartnerOf(last.seat)];
        guest.Ask({{"event", 31}, {"partnerId", partnerId}, {"roomType", "micro"}, {"tournament", false}});
        return partnerId;
    };
    finish();
    ASSERT_EQ(replay(me), partner.account.id);
    const int botId = replay(opponent);
    // The first two have asked and now wait. The partner's request 8 seconds later must still
    // bring everybody together.
    Wait(8s);
    replay(partner);
    finish();
    EXPECT_EQ(me.View().users[PartnerOf(me.View().seat)], partner.account.id);
    EXPECT_EQ(opponent.View().users[PartnerOf(opponent.View().seat)], botId);

    // Event 32 tells that the partner will not play on. It must come when the partner leaves and
    // not before.
    EXPECT_THAT(me.Take(32), IsEmpty());
    partner.Say({{"event", 24}});
    EXPECT_THAT(me.Take(32), SizeIs(1));
}

TEST_F(StandinServer, GathersFriendsAroundTheHostsChoice) {
    const json password = me.Post("getFriendsGamePassword")["friendsGamePass"];
    // What is left after the password was paid for; a second request is refused and takes nothing,
    // as the gifts below confirm.
    EXPECT_EQ(me.account.chips.gold, 10);
    EXPECT_EQ(me.Post("getFriendsGamePassword")["code"], -1);
    const auto join = [&](Guest& guest, const json& typed) {
        guest.Ask({{"event", 64}, {"password", typed}});
        // A successful join brings no "message", so the default of 0 stands for success.
        return guest.Last(59).value("message", 0);
    };
    Guest& first = SignIn();
    EXPECT_EQ(join(first, ""), 1);
    EXPECT_EQ(join(first, password), 2) << "the table is not open yet";
    me.Ask({{"event", 63}});
    EXPECT_EQ(join(first, password), 0);
    me.Say({{"event", 65}, {"partnerId", first.account.id}});
    // The chosen partner leaves again, and the host must hear that it was the partner who went.
    // The choice has to be made anew afterwards.
    first.Ask({{"event", 27}});
    EXPECT_EQ(me.Last(62), (json{{"event", 62}, {"userId", first.account.id}, {"partner", true}, {"master", false}}));

    for (Guest* guest : {&first, &SignIn(), &SignIn()}) EXPECT_EQ(join(*guest, password), 0);
    // Four arrivals: the first guest twice, and the two others once each.
    EXPECT_THAT(me.Take(61), SizeIs(4));
    // Even a full table waits for the host: a minute passes and nothing starts until a partner is
    // chosen.
    Wait(1min);
    EXPECT_EQ(me.View().phase, Phase::Waiting);
    me.Say({{"event", 65}, {"partnerId", first.account.id}});
    // Place 2 is opposite the host at place 0, so the choice shows in the order of the seats
    // before the game begins.
    EXPECT_EQ(me.Last(60)["users"][2]["userId"], first.account.id);
    ASSERT_TRUE(Reaches(Phase::Bidding));
    EXPECT_EQ(first.View().seat, PartnerOf(me.View().seat));

    me.Say({{"event", 25}, {"giftId", 5}, {"receiverId", first.account.id}});
    EXPECT_EQ(me.Last(25)["error"], "notEnough");
    me.Say({{"event", 25}, {"giftId", 4}, {"receiverId", first.account.id}});
    // The refused gift cost nothing, and the second took 8 of the 10 gold.
    EXPECT_EQ(me.account.chips.gold, 2);
    EXPECT_EQ(first.Last(26)["giftId"], 4);
}

TEST_F(StandinServer, ClosesAFriendsTableWithItsHost) {
    const json password = me.Post("getFriendsGamePassword")["friendsGamePass"];
    me.Ask({{"event", 63}});
    Guest& guest = SignIn();
    guest.Ask({{"event", 64}, {"password", password}});
    // The host's connection drops without a word of leaving, and that alone must close the table
    // for the guest.
    server.Disconnect(me.socket);
    EXPECT_EQ(guest.Last(62)["master"], true);
    EXPECT_EQ(guest.View().phase, Phase::None);
}

TEST_F(StandinServer, AnswersNonsenseOnTheSocketWithAnErrorAndGoesOn) {
    Guest& other = SignIn();
    me.FindRoom("micro");
    ASSERT_TRUE(ComesToMe());
    // An unknown token gets no socket, which the server expresses as 0.
    EXPECT_EQ(server.Connect("/socket/socketcluster/?token=forged", {}), 0);
    const auto expectError = [&](const std::string& what) { EXPECT_THAT(me.Take(-1), SizeIs(1)) << what; };
    // Empty text, a list in place of an object, bytes that are not UTF-8, nesting deep enough to
    // exhaust a recursive parser, a numeric event name, and a publish without data.
    for (const std::string& frame : {std::string{}, std::string{"[]"}, std::string{"\xff{"}, std::string(100'000, '['),
                                     std::string{R"({"event":7,"data":1})"}, std::string{R"({"event":"#publish"})"}}) {
        server.Receive(me.socket, frame);
        expectError(frame.substr(0, 40));
    }
    // Well-formed frames with wrong contents: missing or mistyped fields, a card outside the deck,
    // a card played during the bidding, a suit past the last one, and a number too large for an
    // integer.
    for (const char* event : {"null", R"({"event":"8"})", R"({"event":8,"card":"Z"})", R"({"event":8,"card":"a"})",
                              R"({"event":12,"bazarInfo":{"cardType":6}})", R"({"event":12,"bazarInfo":4})",
                              R"({"event":25,"giftId":1e99})", R"({"event":65,"partnerId":1001})", R"({"event":17})"}) {
        me.Say(json::parse(event));
        expectError(event);
    }
    me.Frame("#subscribe", {{"channel", "user_" + other.Id() + "_client"}});
    expectError("another's channel");
    // None of the errors used up the turn, so a client that sends nonsense can still make its
    // call.
    EXPECT_TRUE(me.View().isMyTurn);
}

}  // namespace
}  // namespace orvenda::standin
