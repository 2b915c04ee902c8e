/*
 * Feeds room messages to a seated client and compares the calls, records and requests that they
 * lead to. The fixture signs in as user 7 and sits down first, so messages are handled directly
 * instead of being held. Signals registered with Watch are noted in the same list as the screens'
 * own calls, so their order is checked together. The later tests look at the larger records built
 * for seating, round scores and the end of a game.
 */
#include <gmock/gmock.h>

#include "net/test_client.hpp"

namespace orvenda {
namespace {

using namespace testing;

class TableEvents : public Test, public TestClient {
protected:
    TableEvents() {
        Start();
        SitDown();
    }
};

TEST_F(TableEvents, EachBecomesItsCallsInOrder) {
    Watch(FrontEndManager::onAllowPlay, "onAllowPlay");
    Watch(FrontEndManager::onGiftBought, "onGiftBought");
    Watch(FrontEndManager::onCancelQueue, "onCancelQueue");
    // These signals hand on the whole message as text, so their expected lines repeat it in full.
    Watch(Manager().onCreateAllow, "create");
    Watch(Manager().onFriendsAllowPlay, "join");
    Watch(Manager().onPartnerChosen, "chosen");
    Watch(Manager().onFriendJoined, "joined");
    Watch(Manager().onFriendLeft, "left");
    // Absent numbers are read as 0, but incomplete lists are ignored: a score of one number or
    // none updates nothing. Null cards are left out and counted: [null, b, null, F] gives bF and
    // 2, and of the indexes 0, 1 and 2 just 1 points at a card. An empty list of users in event 7
    // suppresses the Play call, while an absent one gives "Play 0 0". The last number is 2^32 + 26
    // and must not wrap round to event 26, a gift.
    const std::pair<const char*, Lines> cases[] = {
        {R"("event":4,"cards":["a","?","F"],"lastCardsIndexes":[0,"2"])", {"CardsForPlayer aaF [0, 2] true true 0"}},
        {R"("event":4,"cards":[null,"b",null,"F"],"lastCardsIndexes":[0,1,2])", {"CardsForPlayer bF [1] true true 2"}},
        {R"("event":30,"userId":1,"startFrom":2,"bazarState":3,"timeout":9000)", {"Next 1 2 3 9000 true"}},
        {R"("event":30,"bazarState":3,"playState":4)", {"Next 0 0 4 0 true"}},
        {R"("event":30,"playState":4,"bazarState":null)", {"Next 0 0 4 0 false"}},

        {R"("event":12,"state":5,"userId":1,"suit":4,"isContra":false,"nextUsers":[2],"timeout":10)",
         {"Talked 5 1 false true false 4", "LongTimer [2, 0] 10"}},
        {R"("event":12,"pass":true,"nextUsers":[1,2,3],
            "bazarFinish":{"userId":3,"contractSuit":5,"isContra":{"userId":4},"isRecontra":false})",
         {"Talked 0 0 true false false 0", "LongTimer [0, 0] 0", "FirstPlay 3 5 4 0"}},
        {R"("event":12,"pass":1)", {}},
        {R"("event":23,"userId":1,"suit":2,"isContra":{"status":true,"userId":4},"isRecontra":{"userId":3})",
         {"FirstPlay 1 2 4 0"}},

        {R"("event":5,"cards":["b"],"announcements":[["a","b","c"],["x","y"]])",
         {"ValidCards b", "AnnouncementOffer abc", "AnnouncementOffer xy"}},
        {R"("event":5,"announcements":[["a"]])", {}},
        {R"("event":7,"userId":1,"card":"A","playState":6,"declareAnnouncementWords":["tierce"],"isBlot":"blot",
            "score":[10,20],"users":[2,3],"timeout":50,"showAnnouncements":[["a"],["b"]],
            "hand":{"cards":["q","r","s","A"],"winnerUser":2,"startFrom":1})",
         {"CardPlayed A 1 6", "AnnouncementPublish 1 tierce+blot", "UpdateRoundScore [10, 20]", "Play 2 50",
          "AnnouncementShow 2 0 a", "AnnouncementShow 2 2 b", "LastHandCards qrsA 2 1"}},
        {R"("event":7,"card":"b","playState":"6","hand":{"cards":["a"]})", {"CardPlayed b 0 0", "Play 0 0"}},
        {R"("event":7,"card":"b","users":[])", {"CardPlayed b 0 0"}},
        {R"("event":7,"card":"b","score":[4])", {"CardPlayed b 0 0", "Play 0 0"}},
        {R"("event":19,"userId":3,"isBlot":"reblot")", {"AnnouncementPublish 3 reblot"}},
        {R"("event":19,"userId":3)", {}},
        {R"("event":11,"roundScore":[1,2])", {"UpdateRoundScore [1, 2]"}},
        {R"("event":11)", {}},
        {R"("event":11,"roundScore":[])", {}},
        {R"("event":6,"score":[])", {}},
        {R"("event":6,"gameEnded":true,"forceEnd":true,"score":[1,2])", {"UpdateGlobalScore [0, 0] true"}},

        {R"("event":16,"data":{"users":[1,2,3]})", {"Continuing false"}},
        {R"("event":16,"data":{"users":[1,2,3,7],"usersInfo":[{"bages":[{"bage":"a"},{"bage":"a"}]}]})",
         {"Continuing false"}},
        {R"("event":24,"userId":3)", {"ForceLeave 3"}},
        {R"("event":32,"userId":3)", {"PartnerLeave"}},
        {R"("event":32,"userId":7)", {}},
        {R"("event":26,"userId":1,"receiverId":2,"giftId":3)", {"GiftSent 1 2 3"}},
        {R"("event":35,"userId":1,"emojiId":2)", {"Emoji 1 2"}},
        {R"("event":35,"userId":1,"emojiId":2,"chat":true)", {"ChatDialogue 1 2"}},
        {R"("event":25,"success":true,"giftId":4)", {"onGiftBought 4"}},
        {R"("event":25,"success":false,"error":"notEnough")", {"NotEnoughChips 2"}},
        {R"("event":25,"success":false,"error":"other")", {}},

        {R"("event":21,"allowPlay":true,"roomType":"micro","message":1)", {"onAllowPlay true micro 0 false"}},
        {R"("event":21,"allowPlay":false,"roomType":"micro","message":-2)", {"onAllowPlay false  -2 false"}},
        {R"("event":21,"allowPlay":"true")", {}},
        {R"("event":27)", {"onCancelQueue"}},
        {R"("event":58)", {R"(create {"event":58})"}},
        {R"("event":59)", {R"(join {"event":59})"}},
        {R"("event":60)", {R"(chosen {"event":60})"}},
        {R"("event":61)", {R"(joined {"event":61})"}},
        {R"("event":62)", {R"(left {"event":62})"}},
        {R"("event":4294967322)", {}},
    };
    for (const auto& [members, calls] : cases) {
        // The outer doubled braces print as literal ones and turn the members into an object.
        SayInRoom(fmt::format("{{{}}}", members));
        // Heard empties the list, so each case is compared with its own calls alone, including
        // none at all.
        EXPECT_EQ(Heard(), calls) << members;
    }
}

TEST_F(TableEvents, SomeStartARequest) {
    const std::pair<const char*, const char*> cases[] = {{R"({"event":36})", "checkNotifications/"},
                                                         {R"({"event":57})", "tournament/list/"},
                                                         {R"({"event":6,"gameEnded":true})", "fast_game_data/"}};
    for (const auto& [message, path] : cases) {
        SayInRoom(message);
        // The request is counted after settling, and exactly one is expected for each message.
        Settle();
        EXPECT_THAT(Http().RequestsTo(path), SizeIs(1)) << path;
    }
}

TEST_F(TableEvents, PlayersAreSeatedAndTheOthersGetTheirAvatars) {
    Watch(Manager().onPlayersInfo, "onPlayersInfo");
    // User 1 has flags and numbers sent as strings, a gift without an id and no avatar. User 7 is
    // the player, whose own avatar is neither set nor fetched.
    SayInRoom(R"({"event":16,"data":{"users":[1,7,3,4],"usersInfo":[{"userId":7,"avatar":"http://p/own.png"},
        {"userId":1,"username":"u","name":"\u0416","total":2,"level":3,"gender":1,"isBot":true,"vip":"true",
         "bagesLevel":4,"rate":"0.25","gifts":[{"id":5},{}],"bages":[{"bage":"wins","level":6}]}]}})");

    EXPECT_THAT(Heard(),
                ElementsAre("Continuing false", "onPlayersInfo", "setUsers [1, 7, 3, 4] true", "setUserAvatar 1"));
    // The fields are matched by position, so the order of the record's members matters. The
    // strings "true" and "0.25" become a flag and a number, and the gift without an id is dropped,
    // leaving 5.
    EXPECT_THAT(screens.seating.players.at(1), FieldsAre(1, "u", "Ж", "", 2, 3, 1, true, true, 4, 0.25F, ElementsAre(5),
                                                         ElementsAre(Pair("wins", 6))));
    // Without an address user 1 gets a default picture, so no HTTP request is made.
    EXPECT_EQ(screens.avatars[1], defaultAvatars[1]);
    EXPECT_THAT(Http().requests, IsEmpty());
}

TEST_F(TableEvents, TheRoundsScoreIsSeenFromThePlayersTeam) {
    // The seating must come first: user 7 stands at index 1, which puts the player in team 1.
    SayInRoom(R"({"event":16,"data":{"users":[1,7,3,4]}})");
    SayInRoom(R"({"event":6,"score":[30,40],"collectedScore":[6,10,58,104],"roundScore":[6,22],"contractTeam":1,
        "contractSuit":3,"contractValue":8,"multiplyFactor":2,"multiplyFactors":{"contraX2":true},
        "cases":{"0":{"case":"lost"},"1":{"case":"won","ribbon":"green"}},
        "extraScore":[[{"type":"blot"},{"value":1}],[{"type":"tierce","value":20},{"type":"tierce","value":20}]]})");

    EXPECT_THAT(Heard(), IsSupersetOf({"UpdateGlobalScore [30, 40] false", "RoundScore 3"}));
    using Rows = std::vector<ScoreRow>;
    // The player's side comes first, so 104 stands before 58 and the Taken rows are 10, then 6.
    // Two tierces of 20 merge into one row of 40 with a count of 2. A blot without a value counts
    // 0, and the entry without a type is skipped. The case is the one under key 1, won with a
    // green ribbon.
    EXPECT_THAT(screens.breakdown, FieldsAre(Rows{{"Order", 8, 2}, {"Taken", 10}, {"tierce", 40, 2}, {"Total", 22}},
                                             Rows{{"Taken", 6}, {"blot", 0}, {"Total", 6}}, ElementsAre(104, 58),
                                             ElementsAre(6, 10), false, true, false, "won", "green", 3));

    // With two numbers instead of four there are no unrounded scores, and -1 marks both as
    // unknown.
    SayInRoom(R"({"event":6,"score":[1,2],"collectedScore":[6,10]})");
    Settle();
    EXPECT_THAT(screens.breakdown.unroundedPlayerScores, ElementsAre(-1, -1));
}

TEST_F(TableEvents, TheGamesEndIsReadAtWhicheverLevelItStands) {
    // The players' figures lie one level deeper here, in a usersInfo within usersInfo. The 99s
    // belong to user 1 and would show up if the wrong entry were read. In the tournament's list
    // the bare 5 is skipped and the score of 11 is found by user id.
    SayInRoom(R"({"event":6,"gameEnded":true,"score":[151,90],"roomType":"big","winnerTeam":1,"usersInfo":{
        "usersInfo":{"1":{"red":99},"7":{"gainedPoints":2,"bestScore":3,"red":4,"green":5,"edge":6,
                                         "chipsInfo":{"red":8,"green":9}}},
        "tournamentResult":[5,{"userId":1,"score":{"score":99}},{"userId":7,"score":{"score":11}}]}})");
    Settle();
    EXPECT_THAT(screens.score,
                FieldsAre(true, false, TeamScores{151, 90}, false, "big", 1, 4, 8, 5, 9, 6, 2, 3, true, 11));

    // Now the figures stand directly under the user id. Without a tournament result the flag must
    // be false again, although the message before had set it.
    SayInRoom(R"({"event":6,"gameEnded":true,"score":[1,2],"usersInfo":{"7":{"red":4}}})");
    Settle();
    EXPECT_EQ(screens.score.redChips, 4);
    EXPECT_FALSE(screens.score.isTournament);
}

}  // namespace
}  // namespace orvenda
