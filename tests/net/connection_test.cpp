/*
 * Drives the client's connection against a fake server, from the handshake through rooms,
 * held-back events, resumed games, lost sockets and renewed sign-ins. Messages go in through the
 * latest socket, on the user's or the room's channel; what comes out is read as frames sent, HTTP
 * requests made and calls noted by the screens. Events that arrive before the welcome, event 14,
 * are held and then delivered in order, which many tests use to see whether a welcome has
 * finished. Reading the sent frames or the heard calls also empties them, so each check covers
 * what happened since the one before.
 */
#include <gmock/gmock.h>

#include <thread>

#include "net/reporting_service.hpp"
#include "net/test_client.hpp"
#include "platform/preferences.hpp"

namespace orvenda {
namespace {

using namespace testing;

class ServerConnection : public Test, public TestClient {
protected:
    // Each test begins with a started client that has not signed in yet; tests go on with SignIn
    // or SitDown as they need.
    ServerConnection() { Start(); }
    void SayToUser(const std::string& message) { Server().Say(Published("user_7_client", message)); }
    // Doubled braces are literal ones for fmt, so Gift(1) is {"event":26,"giftId":1}. It names no
    // sender or receiver, which is why it is heard as "GiftSent 0 0 1".
    static std::string Gift(int id) { return fmt::format(R"({{"event":26,"giftId":{}}})", id); }
};

TEST_F(ServerConnection, OpensWithTheseExactFrames) {
    SignIn();
    // Asked for before the socket is open, and the stop below before the handshake is answered.
    // Neither event 1 nor event 27 is among the frames expected, so such requests are dropped, not
    // queued.
    Manager().sendFindRoom("fast");
    int frames = 0;
    Manager().OnMessage.Connect(screens, [&] { ++frames; });
    Server().Accept();
    Manager().sendStopWaiting();
    // In turn: the handshake's reply, a token, the call to listen that brings the subscription and
    // the first publication, and a ping, "#1", answered by "#2".
    for (const char* frame : {R"({"rid":1,"data":{"id":"s","isAuthenticated":true}})",
                              R"({"event":"#setAuthToken","data":{"token":"t"}})", R"({"event":"listen"})", "#1"}) {
        Server().Say(frame);
    }
    Settle();

    EXPECT_EQ(Server().url, "wss://game.example/socket/socketcluster/?token=head.body.signature");
    EXPECT_THAT(
        Server().TakeSent(),
        ElementsAre(R"({"event":"#handshake","data":{"authToken":null},"cid":1})", R"({"event":"MobileAuth","data":1})",
                    R"({"event":"MobileAuth","data":{"device_version":"12","device_type":"android",)"
                    R"("device_model":"Test Model","game_version":"1.2","onesignalId":""}})",
                    R"({"event":"#subscribe","data":{"channel":"user_7_client"},"cid":2})",
                    R"({"event":"#publish","data":{"channel":"user_7_server","data":{"event":0}},"cid":3})", "#2"));
    // OnMessage fires for each of the four frames, the ping included.
    EXPECT_EQ(frames, 4);
}

TEST_F(ServerConnection, SendersPublishTheseExactFrames) {
    SitDown();
    FrontEndManager& m = Manager();
    // The move's own members go out first and the event number is appended to them, so the order
    // of members matters to the exact comparison.
    const JsonNode move = JsonNode::Object({{"card", "a"}, {"state", 3}});
    const char* const user = "user_7_server";
    const char* const room = "room_r1_server";
    const std::tuple<Action, const char*, const char*> cases[] = {
        {[&] { m.sendFindRoom("fast"); }, user, R"({"event":1,"tournament":false,"roomType":"fast"})"},
        {[&] { m.sendStopWaiting(); }, user, R"({"event":27})"},
        {[&] { m.sendPartnerReplay(9, "big", "t1"); }, user,
         R"({"event":31,"partnerId":9,"roomType":"big","tournament":"t1"})"},
        {[&] { m.sendCreateGame(); }, user, R"({"event":63})"},
        {[&] { m.sendJoinGame("Ж\"1"); }, user, R"({"event":64,"password":"\u0416\"1"})"},
        {[&] { m.sendChoosePartner(9); }, room, R"({"event":65,"userId":7,"partnerId":9})"},
        {[&] { m.sendCard(move); }, room, R"({"card":"a","state":3,"event":8})"},
        {[&] { m.sendTalk(move); }, room, R"({"card":"a","state":3,"event":12})"},
        {[&] { m.sendAnnounce(move); }, room, R"({"card":"a","state":3,"event":17})"},
        {[&] { m.sendGift(2, 9); }, room, R"({"event":25,"giftId":2,"receiverId":9})"},
        {[&] { m.sendEmoji(3); }, room, R"({"event":34,"emojiId":3,"chat":false})"},
        {[&] { m.sendDialogue(3); }, room, R"({"event":34,"emojiId":3,"chat":true})"},
    };
    // Opening and sitting down have used the numbers up to 4. The increment below comes before the
    // use, so the first case carries 5, and each case must publish exactly one frame to keep the
    // count right.
    int cid = 4;
    for (const auto& [send, channel, data] : cases) {
        send();
        EXPECT_THAT(Server().TakeSent(),
                    ElementsAre(fmt::format(R"({{"event":"#publish","data":{{"channel":"{}","data":{}}},"cid":{}}})",
                                            channel, data, ++cid)));
    }
}

TEST_F(ServerConnection, LeavingARoomStopsListeningToIt) {
    SitDown();
    // With false the partner's id goes along; with true event 24 goes out alone. Both then
    // unsubscribe from the room.
    Manager().sendForceLeave(9, false);
    Manager().sendForceLeave(9, true);
    EXPECT_THAT(Server().TakeSent(), ElementsAre(HasSubstr(R"("data":{"event":24,"partnerId":9})"),
                                                 R"({"event":"#unsubscribe","data":"room_r1_client","cid":6})",
                                                 HasSubstr(R"("data":{"event":24})"), HasSubstr("#unsubscribe")));

    // The server has already said that user 7 left, so no second event 24 is published; just the
    // unsubscription goes out.
    SayInRoom(R"({"event":24,"userId":7})");
    Manager().sendForceLeave(9, false);
    EXPECT_THAT(Server().TakeSent(), ElementsAre(HasSubstr("#unsubscribe")));
    SayInRoom(Gift(1));  // Already on its way.
    // Joining r2 ends what the old room can still deliver: gift 1 came before it and is heard,
    // gift 2 comes after it and is ignored.
    SayToUser(R"({"event":2,"roomId":"r2"})");
    SayInRoom(Gift(2));
    EXPECT_THAT(Heard(), ElementsAre("GiftSent 0 0 1", "JoinedRoom r2"));
}

TEST_F(ServerConnection, EventsWaitForTheWelcomeAndAreHandledOnce) {
    SignIn();
    Listen();
    SayToUser(Gift(1));
    // A second call to listen starts over and discards what was held, so gift 1 does not turn up
    // when the welcome comes.
    Server().Say(R"({"event":"listen"})");
    Heard();

    SayToUser(Gift(2));
    SayToUser(R"({"event":5})");
    // Joining a room is not held back, unlike the gifts around it, and is heard before the
    // welcome.
    SayToUser(R"({"event":2,"roomId":"r1"})");
    SayInRoom(Gift(3));
    EXPECT_THAT(Heard(), ElementsAre("JoinedRoom r1"));
    SayToUser(R"({"event":14})");
    EXPECT_THAT(Heard(), ElementsAre("Waiting false", "GiftSent 0 0 2", "GiftSent 0 0 3"));
    EXPECT_THAT(Http().RequestsTo("getOffers/"), SizeIs(1));
    // Another welcome finds nothing held, so the gifts are not delivered twice.
    SayToUser(R"({"event":14})");
    EXPECT_THAT(Heard(), ElementsAre("Waiting false"));
}

// One thread plays the server while the test's own thread sends and updates the engine. Gifts are
// numbered as they are said, so a lost, doubled or overtaken one shows up as a difference from the
// list 0, 1, 2 and so on.
TEST_F(ServerConnection, ThreadedHeldBackEventsKeepTheirOrderWhileFramesKeepArriving) {
    constexpr int kHeldBack = 500;
    SitDown();
    Listen();
    Heard();
    std::atomic<bool> welcomed = false;
    std::atomic<int> said = 0;
    std::thread receiver{[&] {
        const auto sayNext = [&] { SayInRoom(Gift(said++)); };
        while (said < kHeldBack) sayNext();
        // The welcome comes after 500 held gifts, and more keep coming while those are being
        // delivered, which is when new ones could overtake old ones.
        SayToUser(R"({"event":14})");
        while (!welcomed) sayNext();
        for (int more = 0; more < kHeldBack; ++more) {
            // Joins r1 again while the other thread's sendEmoji addresses that room, so the room
            // is written and read at the same time.
            SayToUser(R"({"event":2,"roomId":"r1"})");
            sayNext();
        }
    }};
    // Runs until the first delivery has been noted. The Update is needed, since the receiver waits
    // in turn for welcomed.
    while (screens.calls.empty()) {
        Manager().sendEmoji(1);
        engine->Update(0.01F);
    }
    welcomed = true;
    for (int more = 0; more < kHeldBack; ++more) Manager().sendEmoji(1);
    // Joined before said is read for the expected list, so the count is final.
    receiver.join();

    Lines expected{"Waiting false"};
    for (int id = 0; id < said; ++id) expected.push_back(fmt::format("GiftSent 0 0 {}", id));
    Lines heard = Heard();
    // The repeated joins are taken out because just the order of the gifts is compared.
    std::erase(heard, "JoinedRoom r1");
    EXPECT_EQ(heard, expected);
}

TEST_F(ServerConnection, ThreadedSocketsMayBeReplacedInTheMiddleOfAFrame) {
    SignIn();
    for (int round = 0; round < 20; ++round) {
        Listen();
        // The captured peer is the socket of this round, so the thread goes on talking to it after
        // SignIn has replaced it. At the end of the round the jthread asks for the stop and joins.
        const std::jthread receiver{[peer = Sockets().back()](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                peer->Say(R"({"event":"listen"})");
                std::this_thread::yield();
            }
        }};
        SignIn();
        // Calls noted up to the replacement do not count; from here on the old socket's frames
        // must have no effect.
        screens.calls.clear();
        EXPECT_THAT(Heard(), IsEmpty());
    }
}

TEST_F(ServerConnection, ResumesAGameInOrderOnceTheConfigurationHasCome) {
    SitDown();
    Watch(FrontEndManager::onAllowPlay, "onAllowPlay");
    Watch(FrontEndManager::onContinueLastSession, "onContinue");
    Listen();
    SayToUser(R"({"event":14,"lastCardsIndexes":[1],"data":{"roomType":"big","users":[1,7,3,4],"tournament":55,
        "usersInfo":[{"userId":7}],"cards":["a","F"],"bazarState":-1,"currentHand":["x","y"],"handStartFrom":3,
        "team0":{"score":1,"globalScore":2},"team1":{"score":3,"globalScore":4},"state":9,
        "bazarInfo":{"cardType":2,"user":3,"isContra":{"user":4},"isRecontra":false}}})");
    SayInRoom(Gift(1));
    // The game and the gift both wait for the configuration; until it is answered the screens just
    // show that they are waiting.
    EXPECT_THAT(Heard(), ElementsAre("Waiting true"));

    Answer("getGameConfig/", "{}");
    // Scores are regrouped by kind: team0 with 1 and 2 and team1 with 3 and 4 become [1, 3] for
    // the round and [2, 4] overall. The bazar line reads user 3, suit 2, contra by 4, no recontra
    // as 0, then the state -1. The held gift comes last, once the table is complete.
    EXPECT_THAT(
        Heard(),
        ElementsAre("Continuing true", "Tournament 55", "onAllowPlay true big 0 true", "setUsers [1, 7, 3, 4] false",
                    "setUserAvatar 7", "CardsForPlayer aF [1] false false 0", "setLastSessionInfo xy 3 9 [1, 3] [2, 4]",
                    "setLastSessionBazarInfo 3 2 4 0 -1", "onContinue", "Waiting false", "GiftSent 0 0 1"));
}

TEST_F(ServerConnection, AnUnreadableWelcomeStillFinishes) {
    SitDown();
    // A number instead of an object, two players instead of four, and cards as a string. Even with
    // a failed configuration on top, the welcome must end, or the held gift would never be
    // delivered.
    for (const char* game : {"5", R"({"users":[1,7]})", R"({"cards":"ab"})"}) {
        Listen();
        SayToUser(fmt::format(R"({{"event":14,"data":{}}})", game));
        SayInRoom(Gift(1));
        Settle();
        Answer("getGameConfig/", {.status = 500});
        EXPECT_THAT(Heard(), Contains("GiftSent 0 0 1")) << game;
    }
}

TEST_F(ServerConnection, ReopensAfterACloseAndForgetsTheOldWelcome) {
    SitDown();
    Watch(FrontEndManager::onFirstLogin, "onFirstLogin");
    // The socket is still open, so asking to reconnect opens no second one.
    Manager().ReconnectSocket();
    EXPECT_THAT(Sockets(), SizeIs(1));

    SayToUser(R"({"event":14,"data":{}})");
    Server().Drop("reset");
    Settle();
    ASSERT_THAT(Sockets(), SizeIs(2));
    EXPECT_THAT(Http().RequestsTo("getOffers/"), SizeIs(1));
    Listen();
    SayToUser(Gift(1));
    // This configuration was requested for the welcome of the dropped socket. Its answer must not
    // finish the new connection's welcome: gift 1 stays held and onFirstLogin stays silent. The
    // assertion makes sure that there was a request to answer.
    ASSERT_TRUE(Answer("getGameConfig/", "{}"));
    EXPECT_THAT(Heard(), ElementsAre("Waiting true"));
}

TEST_F(ServerConnection, AsksForTheOffersOncePerLossOfTheConnection) {
    SitDown();
    // The first drop loses an open connection; the next two hit sockets that were never accepted.
    // That makes four sockets but one loss, and so one request for the offers.
    for (int attempt = 0; attempt < 3; ++attempt) {
        Server().Drop("Connection refused");
        Settle();
    }
    ASSERT_THAT(Sockets(), SizeIs(4));
    EXPECT_THAT(Http().RequestsTo("getOffers/"), SizeIs(1));

    // Once accepted, the connection can be lost anew, which asks for the offers a second time.
    Server().Accept();
    Server().Drop("reset");
    Settle();
    EXPECT_THAT(Http().RequestsTo("getOffers/"), SizeIs(2));
}

TEST_F(ServerConnection, ASessionThatTheSocketDeclinesSignsInAgainAndLeavesTheTableOfTheOldOne) {
    SitDown();
    // The player counts as being in a game, so a welcome without one can show whether the client
    // leaves the table.
    screens.inGame = true;
    // A failed attempt, and a decline by a server in trouble, only connect again.
    Server().Drop("Connection refused");
    Settle();
    Server().Decline(503);
    Settle();
    Listen();
    SayToUser(R"({"event":14})");
    EXPECT_THAT(Heard(), Not(Contains("GoMenuFromGame")));
    EXPECT_THAT(Http().RequestsTo("auth/"), IsEmpty());

    Server().Drop("reset");
    Settle();
    Server().Decline(401);
    Settle();
    // Three sockets came before this drop and decline, and the drop opened the fourth. While the
    // sign-in is pending, a request to reconnect opens nothing and starts no second sign-in.
    Manager().ReconnectSocket();
    EXPECT_THAT(Sockets(), SizeIs(4));
    EXPECT_THAT(Http().RequestsTo("auth/guest/"), SizeIs(1));
    Answer("auth/", LoginReply().With("jwt", "fresh.token").Text());
    ASSERT_THAT(Sockets(), SizeIs(5));
    EXPECT_THAT(Server().url, EndsWith("?token=fresh.token"));
    Listen();
    // The same welcome as before, but in a new session: now the player is taken from the table to
    // the menu.
    SayToUser(R"({"event":14})");
    EXPECT_THAT(Heard(), Contains("GoMenuFromGame"));
}

TEST_F(ServerConnection, ASessionSignedInAgainChangesOnlyItsTokenAndItsSocket) {
    Watch(FrontEndManager::onFirstLogin, "first");
    FrontEndManager::onUserInfo.Connect(screens, [&](auto&&...) { screens.Note("figures"); });
    FrontEndManager::onUserInfo2.Connect(screens, [&](auto&&...) { screens.Note("player"); });
    Watch(FrontEndManager::onVIPData, "vip");
    SitDown();
    Server().Decline(401);
    Settle();
    // The reply carries badges, a prize, a fast game and an avatar, which could each set off a
    // notification or a request. Taken as a renewal, it may change nothing but the token.
    Answer("auth/", LoginReply()
                        .With("jwt", "fresh.token")
                        .With("bages", JsonNode::Array({}))
                        .With("notificationPrize", 3)
                        .With("fast_game", JsonNode::Parse(R"({"game":{},"video":{"allowed":true}})"))
                        .With("avatar", "https://p/a.png")
                        .Text());
    EXPECT_THAT(Heard(), IsEmpty());
    for (const char* replayed : {"checkLevelUp/", "getAllGifts/", "a.png"}) {
        EXPECT_THAT(Http().RequestsTo(replayed), IsEmpty()) << replayed;
    }
    EXPECT_THAT(Server().url, EndsWith("?token=fresh.token"));
    Listen();
    SayToUser(R"({"event":14})");
    EXPECT_THAT(Heard(), Not(Contains("first")));
}

TEST_F(ServerConnection, ASessionIsSignedInAgainThroughFailuresOnTheWayWhileItHasTime) {
    Watch(FrontEndManager::onSocketDisconnect, "disconnected");
    SitDown();
    Server().Decline(401);
    Settle();
    // Each attempt waits twice as long as the one before.
    const double pauses[] = {1, 2, 4, 8, 16};
    // A server that is too busy, or gave up waiting for the request, has not refused it either.
    const platform::HttpResponse failures[] = {
        {.error = "Timeout was reached"}, {.status = 503}, {.status = 502}, {.status = 429}, {.status = 408}};
    for (std::size_t i = 0; i < std::size(failures); ++i) {
        ASSERT_TRUE(Answer("auth/guest/", failures[i]));
        // Checks 0.2 seconds before and after the retry is due. For the third failure, with a
        // pause of 4, there are still 3 requests at 3.8 seconds and 4 at 4.2.
        Pass(pauses[i] - 0.2);
        EXPECT_THAT(Http().RequestsTo("auth/guest/"), SizeIs(i + 1));
        Pass(0.4);
        EXPECT_THAT(Http().RequestsTo("auth/guest/"), SizeIs(i + 2));
    }
    Answer("auth/", LoginReply().With("jwt", "fresh.token").Text());
    EXPECT_THAT(Server().url, EndsWith("?token=fresh.token"));
    Listen();
    EXPECT_THAT(Heard(), Not(Contains("disconnected")));
    EXPECT_EQ(Settings::authType, Settings::AuthorizationType::Guest);

    // A server that stays out of reach ends the session when the time is up, and the stored way stays for the next.
    Server().Decline(401);
    Settle();
    // Answer returns false when no request is waiting, which ends the loop once the client has
    // given up. The cap of 8 keeps the test finite if it never does.
    for (int attempt = 0;
         attempt < 8 && Answer("auth/guest/", platform::HttpResponse{.error = "Couldn't connect to server"});
         ++attempt) {
        Pass(16);
    }
    EXPECT_THAT(Heard(), Contains("disconnected").Times(1));
    EXPECT_EQ(services.preferences->GetInt("authType"), static_cast<int>(Settings::AuthorizationType::Guest));
    const std::size_t attempts = Http().RequestsTo("auth/guest/").size();
    // Giving up is final: a further minute brings no new attempt.
    Pass(60);
    EXPECT_THAT(Http().RequestsTo("auth/guest/"), SizeIs(attempts));
}

TEST_F(ServerConnection, ASessionThatCannotBeRestoredEndsOnTheLoginScreen) {
    Watch(FrontEndManager::onSocketDisconnect, "disconnected");
    // The first function runs while the player still sits at the table, the second after the
    // socket has been declined with 401. Each case must end in the same way, with one disconnect.
    const struct {
        const char* why;
        std::function<void()> beforeDecline, afterDecline;
    } cases[] = {
        {"no stored way", [] { Settings::SetAuthType(Settings::AuthorizationType::None); }, [] {}},
        {"the server refuses the sign-in", [] {},
         [&] {
             // Unlike the 503, 429 or 408 above, a 403 is a refusal: there is no retry, and the
             // way of signing in is cleared.
             Answer("auth/", {.status = 403});
             EXPECT_EQ(Settings::authType, Settings::AuthorizationType::None);
         }},
        {"new token declined too", [] {},
         [&] {
             Answer("auth/", LoginReply().Text());
             // The second decline follows a fresh token, so signing in once more is not tried;
             // otherwise the two could alternate without end.
             Server().Decline(401);
             Settle();
         }},
    };
    for (const auto& [why, beforeDecline, afterDecline] : cases) {
        SCOPED_TRACE(why);
        SitDown();
        beforeDecline();
        Server().Decline(401);
        Settle();
        afterDecline();
        EXPECT_THAT(Heard(), Contains("disconnected").Times(1));
        const std::size_t sockets = Sockets().size();
        // Once the session has ended, reconnecting opens no socket until there is a new sign-in.
        Manager().ReconnectSocket();
        EXPECT_THAT(Sockets(), SizeIs(sockets));
    }
}

TEST_F(ServerConnection, AReplacedOrQuitSocketDeliversNothingAndReopensNothing) {
    SitDown();
    // The gift and the drop are still undelivered when the socket is replaced. Both must vanish
    // with it: just the callback is heard, and no request for offers follows the drop.
    SayInRoom(Gift(1));
    Server().Drop("reset");
    Manager().ReconnectSocket([&] { screens.Note("reopened"); });
    Server().Accept();
    EXPECT_THAT(Heard(), ElementsAre("reopened"));
    EXPECT_THAT(Http().requests, IsEmpty());

    // Destroying the engine closes the current socket, and that close must not be taken for a loss
    // that opens a third.
    engine.reset();
    EXPECT_EQ(Server().state, platform::WebSocket::State::Closed);
    EXPECT_THAT(Sockets(), SizeIs(2));
}

TEST_F(ServerConnection, BadFramesAreReportedAndLaterOnesHandled) {
    SitDown();
    // Covers wrong types, wrong shapes, broken JSON and replies without their expected members.
    // Each frame must end up in the log word for word, and none may stop the valid gift that
    // follows.
    for (const std::string& frame : {Published("room_r1_client", R"({"event":"26"})"),
                                     Published("room_r1_client", "[]"),
                                     {"[]"},
                                     {"{"},
                                     {"{}"},
                                     {R"({"rid":"2"})"},
                                     {R"({"event":5})"},
                                     {R"({"rid":1})"},
                                     {R"({"event":"#publish","data":{"channel":1}})"}}) {
        Server().Say(frame);
        EXPECT_THAT(Log(), EndsWith(" WebsocketMessage " + frame + '\n'));
    }
    SayInRoom(Gift(1));
    EXPECT_THAT(Heard(), ElementsAre("GiftSent 0 0 1"));

    // This one is well formed but lists no players. It is kept for the players' report, which logs
    // it together with the user's id.
    SayInRoom(R"({"event":16,"data":{"users":[]}})");
    ReportingService::ReportPlayersInfoStatus();
    EXPECT_THAT(Log(), ContainsRegex("players_info of user 7: .*\"event\":16"));
}

TEST_F(ServerConnection, NoSecretReachesTheLog) {
    Settings::devMode = true;
    SitDown();
    Server().Say(R"({"event":"#setAuthToken","data":{"token":"SECRET-socket"}})");
    // Cut off in the middle of the string, so it cannot be parsed; the token must be hidden all
    // the same.
    Server().Say(R"({"event":"#setAuthToken","data":{"token":"SECRET-cut)");
    Manager().sendJoinGame("SECRET");
    SayInRoom(R"({"event":58,"password":"SECRET"})");
    SayInRoom(R"({"event":61,"pass":"SECRET","userId":9})");
    // Here pass is a flag, not a password, and must stay readable in the log.
    SayInRoom(R"({"event":12,"pass":true,"userId":9})");
    Manager().GetFriendsGamePassword(screens, {}, {});
    Answer("getFriendsGamePassword/", R"({"friendsGamePass":"SECRET"})");
    Manager().post_sendBuyChips("SECRET-receipt", "EUR", "1");
    // The receipt comes back under an unrelated name, so hiding by member name alone would not be
    // enough.
    Answer("buy_chips/", R"({"refused":"SECRET-receipt"})");
    // Fifty different tokens, one per reconnection, so that hiding must not depend on how many
    // there have been.
    for (int reconnection = 0; reconnection < 50; ++reconnection) {
        Server().Say(fmt::format(R"({{"event":"#setAuthToken","data":{{"token":"SECRET-socket-{}"}}}})", reconnection));
        Server().Drop("reset");
        Settle();
        Server().Accept();
    }
    Manager().post_eraseLeaveRate();
    Answer("eraseLeaveRate/", fmt::format(R"({{"expired":"{}"}})", kJwt));
    // The error text itself contains the socket's address, whose query carries the token.
    Server().Drop("cannot reach " + Server().url);
    Settle();

    // These show that the lines in question were logged at all; without them the check below would
    // also pass on an empty log.
    EXPECT_THAT(Log(), AllOf(HasSubstr("friendsGamePass"), HasSubstr("refused"), HasSubstr("expired"),
                             HasSubstr(R"("pass":true)")));
    EXPECT_THAT(Log(), Not(AnyOf(HasSubstr("SECRET"), HasSubstr(kJwt))));
}

}  // namespace
}  // namespace orvenda
