#include "engine/clock.hpp"
#include "fakes/device.hpp"
#include "foundation/account.hpp"
#include "harness/friends_steps.hpp"
#include "harness/lobby_steps.hpp"
#include "harness/table_steps.hpp"
#include "journeys/journey.hpp"
#include "localisation/language_manager.hpp"
#include "store/iap_manager.hpp"

namespace orvenda {
namespace {

using namespace testing;
using namespace harness;
using standin::Phase;
using Texts = LanguageManager;

constexpr const char* kPassword = "481516";
// Names the purchase request, both for counting how often the server got it and for replacing its
// reply.
constexpr const char* kBuyTicket = "getFriendsGamePassword";
// Event numbers under which the server files what clients send. The guest test also writes 65 out
// in a raw frame, so the two must stay in step.
constexpr int kStopWaiting = 27, kChoosePartner = 65;

class Friends : public Journey {
protected:
    void Arrive() {
        SignIn(client);
        OpenFriendsPopup(client);
    }

    void ArriveAsHost() {
        Arrive();
        HostTable(client);
    }

    // Uses the ticket's own password, so the player must be hosting a table by then.
    standin::Player& Invite(const char* name) { return FriendJoins(client, name, me.ticket.password); }

    /// Gives the host.
    standin::Player& ArriveAsGuest() {
        // The order matters: the host's table has to be open before the guest joins, because a
        // valid password without an open table is refused as unavailable.
        standin::Player& host = AddTicketHolder(client, "Dimo", kPassword);
        Arrive();
        FriendOpensTable(client, host);
        JoinTable(client, kPassword);
        return host;
    }

    /// On the right, the top and the left seat.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const std::string seat : {"RightSeat", "TopSeat", "LeftSeat"}) {
            names.push_back(player.TextOf(seat + "/NamePlate"));
        }
        return names;
    }

    bool IsChoosing() const { return player.SeesText(Texts::Friends_SelectPartnerDescription()); }
    // During the choice of a partner the top seat's occupant is moved down below the middle of the
    // screen, so the sign of its height tells the two layouts apart.
    bool SeatsAreLinedUp() const { return player.Find("TopSeat/Occupant").WorldPosition().y < 0; }

    // Checks three sides of leaving: the lobby can be used, the server has no table for the
    // player, and the screen may go to sleep again after 30.
    void ExpectBackInTheLobby() {
        EXPECT_TRUE(run.WaitUntil([this] { return player.CanTap("CashGames/Friends"); }));
        EXPECT_EQ(server.View().phase, Phase::None);
        EXPECT_EQ(device.sleepTimeout, 30);
    }

    void CloseAndReopen() {
        player.Tap("FriendsPopup/Close");
        ExpectBackInTheLobby();
        run.Wait(2);
        OpenFriendsPopup(client);
    }

    /// A frame that names the password under a key that is not known to hold one.
    void QuotePassword(const std::string& password) {
        server.Push(me, R"({"event":99,"tableKey":")" + password + R"("})");
        run.Wait(0.5);
    }

    // Covers just what has been logged so far, so it belongs at the end of a test, after
    // QuotePassword has given the log a chance to leak.
    void ExpectNotLogged(const std::string& password) {
        for (const log::Record& record : run.Log()) EXPECT_THAT(record.text, Not(HasSubstr(password)));
    }

    // Made together with the fixture, before signing in, so a test can still alter the profile,
    // for example its gold.
    standin::Player& me = server.MakeMe(standin::Profile::Regular);
    // The cast to a reference throws if the device is not the fake one, so a wrong setup fails at
    // once.
    fakes::Device& device = dynamic_cast<fakes::Device&>(*run.services.device);
    const std::string waiting = Texts::Friends_Waiting();
};

TEST_F(Friends, TheHostHandsOutThePasswordChoosesAPartnerAndPlays) {
    // Such a low limit ends the game early and keeps the play to GameOver short.
    server.config.rooms["friends"].scoreEnd = 1;
    ArriveAsHost();
    QuotePassword(me.ticket.password);
    EXPECT_EQ(device.sleepTimeout, platform::kNeverSleep);
    EXPECT_TRUE(IsChoosing() && SeatsAreLinedUp());

    player.Tap("TablePassword/Copy");
    EXPECT_EQ(device.clipboard, me.ticket.password);
    EXPECT_EQ(player.TextOf("TablePassword/Tooltip"), "COPIED");
    run.Wait(2.1);
    EXPECT_EQ(player.TextOf("TablePassword/Tooltip"), "TAP TO COPY");

    player.Tap("RightSeat/Avatar");
    const int ana = Invite("Ana").id;
    EXPECT_THAT(server.Events(kChoosePartner), IsEmpty()) << "An empty seat can't be chosen";
    Invite("Boyan");
    Invite("Vesela");
    // All three seats are taken, so a fifth player must change none of the names.
    server.Push(me, R"({"event":61,"userInfo":{"userId":9,"name":"Fifth"}})");
    run.Wait(1);
    EXPECT_THAT(Names(), ElementsAre("Ana", "Boyan", "Vesela"));

    // Choosing Ana on the right seats her opposite the player. She swaps places with Boyan, and
    // Vesela stays on the left.
    player.Tap("RightSeat/Avatar");
    run.Wait(1);
    EXPECT_FALSE(IsChoosing() || SeatsAreLinedUp());
    EXPECT_THAT(Names(), ElementsAre("Boyan", "Ana", "Vesela"));

    PlayUntil(client, Phase::Bidding);
    // Partners sit two seats apart, counted round the table: from seat 3 it is (3 + 2) % 4 = 1.
    // This proves that the server took the choice and not just the screen.
    EXPECT_EQ(server.View().users[(server.View().seat + 2) % 4], ana);
    EXPECT_FALSE(player.Sees("TablePassword/Tooltip"));
    EXPECT_EQ(device.sleepTimeout, 30);
    PlayUntil(client, Phase::GameOver);
    EXPECT_TRUE(run.WaitUntil([this] { return player.CanTap("CashGames/Friends"); }));
    ExpectNotLogged(me.ticket.password);
}

TEST_F(Friends, AGuestIsToldWhyATableRefusesAndThenJoins) {
    standin::Player& host = AddTicketHolder(client, "Dimo", kPassword);
    Arrive();
    JoinTable(client, "000000");
    EXPECT_EQ(player.TextOf("FriendsPopup/Error"), Texts::Friends_WrongPassword());
    EXPECT_EQ(player.TextOf("FriendsPopup/Password"), "000000");
    // The password is right this time, but Dimo has not opened his table yet, so the reason given
    // must differ from the one for a wrong password.
    JoinTable(client, kPassword);
    EXPECT_EQ(player.TextOf("FriendsPopup/Error"), Texts::Friends_TableIsUnAvailable());
    CloseAndReopen();
    EXPECT_FALSE(player.Sees("FriendsPopup/Error"));

    FriendOpensTable(client, host);
    JoinTable(client, kPassword);
    QuotePassword(kPassword);
    EXPECT_FALSE(player.Sees("FriendsPopup"));
    EXPECT_TRUE(player.SeesText(Texts::Gameplay_Hint_Friends()));

    // What goes on among the others is for the host alone to see.
    server.Act(host, R"({"event":65,"partnerId":)" + std::to_string(me.id) + "}");
    // The inner call runs first and returns Boyan, who then leaves at once, so the guest's screen
    // goes through both a joining and a leaving.
    FriendLeaves(client, FriendJoins(client, "Boyan", kPassword));
    FriendJoins(client, "Ana", kPassword);
    EXPECT_FALSE(player.SeesText("Dimo") || IsChoosing() || player.Sees("TablePassword"));

    FriendJoins(client, "Vesela", kPassword);
    PlayUntil(client, Phase::Playing);
    // Index 1 is the top seat. Dimo sits there because he chose this player as his partner above.
    EXPECT_EQ(Names()[1], "Dimo");
    EXPECT_FALSE(player.Sees("WaitingForPlayers"));
    ExpectNotLogged(kPassword);
}

TEST_F(Friends, AFriendWhoLeavesFreesTheSeatAndAPartnerBringsTheChoiceBack) {
    ArriveAsHost();
    standin::Player& ana = Invite("Ana");
    standin::Player& boyan = Invite("Boyan");
    // Ana's leaving empties the right seat without moving Boyan. Vesela then takes the first free
    // seat, which is that one and not the left.
    FriendLeaves(client, ana);
    EXPECT_THAT(Names(), ElementsAre(waiting, "Boyan", waiting));
    Invite("Vesela");
    EXPECT_THAT(Names(), ElementsAre("Vesela", "Boyan", waiting));

    player.Tap("TopSeat/Avatar");
    run.Wait(1);
    ASSERT_FALSE(IsChoosing());
    // Boyan was the chosen partner, so losing him reopens the choice, which Ana's leaving before
    // any choice could not show.
    FriendLeaves(client, boyan);
    EXPECT_TRUE(IsChoosing() && SeatsAreLinedUp());
    EXPECT_THAT(Names(), ElementsAre("Vesela", waiting, waiting));
}

TEST_F(Friends, APictureThatComesLateDoesNotFillAnEmptySeat) {
    ArriveAsHost();
    server.Push(me, R"({"event":61,"userInfo":{"userId":9,"name":"Ana","avatarUrl":"http://localhost/gone.png"}})");
    // The player leaves right after joining, with no wait between the two frames, so the outcome
    // of the picture's download comes when the seat is already empty.
    server.Push(me, R"({"event":62,"userId":9,"partner":false,"master":false})");
    run.Wait(2);
    EXPECT_FALSE(player.Sees("RightSeat/Simple/Picture"));
    Invite("Boyan");
    // Shows that the path does name the picture of a taken seat. Without this, the check above
    // would also pass on a misspelt path.
    EXPECT_TRUE(player.Sees("RightSeat/Simple/Picture"));
    run.TakeExceptions();  // The download's failure is reported.
}

TEST_F(Friends, TheHostsLeavingSendsAGuestBackToTheLobby) {
    // The argument is evaluated first: the player sits down as a guest, and the host that comes
    // back is the one who leaves.
    FriendLeaves(client, ArriveAsGuest());
    ExpectBackInTheLobby();
    EXPECT_THAT(server.Events(kStopWaiting), Contains(Field(&standin::ReceivedEvent::userId, me.id)));
    run.Wait(2);
    OpenFriendsPopup(client);
    EXPECT_FALSE(player.Sees("WaitingForPlayers"));
}

TEST_F(Friends, AHostWhoLeavesClosesTheTableAndFindsTheNextOneTidy) {
    ArriveAsHost();
    const standin::Player& ana = Invite("Ana");
    player.Tap("TableSettingsButton");
    player.TapWhenReady("TableSettings/Leave");
    player.TapWhenReady("SureLeave/Yes");
    ExpectBackInTheLobby();
    EXPECT_EQ(server.View(ana).phase, Phase::None);

    run.Wait(2);
    // An ordinary room uses the same seats, so traces of the friends' table such as the lined-up
    // seats or the password would show here.
    EnterRoom(client, "micro");
    EXPECT_FALSE(IsChoosing() || SeatsAreLinedUp() || player.Sees("TablePassword") || player.Sees("FriendsPopup"));

    // Those who sat there last don't hold the seats of the next friends' table.
    PlayUntil(client, Phase::Bidding);
    player.TapWhenReady("TableSettingsButton");
    player.TapWhenReady("TableSettings/Leave");
    player.TapWhenReady("SureLeave/Yes");
    run.Wait(3);
    OpenFriendsPopup(client);
    HostTable(client);
    Invite("Boyan");
    EXPECT_THAT(Names(), ElementsAre("Boyan", waiting, waiting));
}

TEST_F(Friends, ATicketIsPaidForOnceAndCountsDownUntilItExpires) {
    Arrive();
    const int gold = Account::yellow;
    EXPECT_EQ(player.TextOf("FriendsPopup/Price"), "FOR 20");
    // The delay keeps the first purchase unanswered while the second tap lands. One request and a
    // single deduction of 20 must result, and the gold stays untouched until the reply is in.
    link.delay = std::chrono::milliseconds{300};
    player.Tap("FriendsPopup/BuyNow");
    player.Tap("FriendsPopup/BuyNow");
    EXPECT_EQ(Account::yellow, gold);
    player.WaitFor("FriendsPopup/StartGame");
    EXPECT_EQ(player.TextOf("FriendsPopup/Timer"), "23:59:59");
    run.Wait(2.5);
    EXPECT_EQ(player.TextOf("FriendsPopup/Timer"), "23:59:57");
    EXPECT_THAT(server.Requests(kBuyTicket), SizeIs(1));
    EXPECT_EQ(Account::yellow, gold - 20);

    // The end is set 15 seconds ahead, in milliseconds. Reopening already waits 2 seconds, so
    // after 15 more the ticket has run out. The timer stops at zero, and the open popup still
    // offers the game; reopening it brings back the offer to buy.
    Account::friendsGamePasswordEndDate = Clock::WallMilliseconds() + 15'000;
    CloseAndReopen();
    run.Wait(15);
    EXPECT_EQ(player.TextOf("FriendsPopup/Timer"), "00:00:00");
    EXPECT_TRUE(player.CanTap("FriendsPopup/StartGame"));
    CloseAndReopen();
    EXPECT_TRUE(player.CanTap("FriendsPopup/BuyNow"));
    EXPECT_EQ(player.TextOf("FriendsPopup/Timer"), Texts::Friends_24HourTickets());
}

TEST_F(Friends, AFailedPurchaseIsReportedAndTakesNothing) {
    Arrive();
    const int gold = Account::yellow;
    // Three ways to fail: an HTTP error, a well-formed refusal and a body that is not JSON.
    const standin::Faults::Reply replies[] = {{503, ""}, {200, R"({"success":false,"code":4})"}, {200, "<html>"}};
    for (const auto& reply : replies) {
        server.faults.replies[kBuyTicket] = reply;
        // Each round searches just the lines added since this point. Otherwise the first failure's
        // message would satisfy the later rounds too.
        const auto linesBefore = std::ssize(run.Log());
        player.Tap("FriendsPopup/BuyNow");
        run.Wait(1);
        const std::vector<log::Record> lines = run.Log();
        EXPECT_THAT(std::vector(lines.begin() + linesBefore, lines.end()),
                    Contains(Field(&log::Record::text, HasSubstr("GetFriendsPassword request failed"))))
            << reply.body;
        EXPECT_EQ(Account::yellow, gold);
    }
    run.TakeExceptions();
}

TEST_F(Friends, GoldThatIsShortCanBeBoughtOnTheSpot) {
    // One less than the price of 20, the closest case that must be turned down.
    me.chips.gold = 19;
    Arrive();
    player.Tap("FriendsPopup/BuyNow");
    player.TapWhenReady("NotEnoughGold/Close");
    EXPECT_TRUE(player.CanTap("FriendsPopup/BuyNow"));

    // Each purchase leaves the server seven seconds to credit it.
    for (int purchases = 0; purchases < 2; ++purchases) {
        IAPManager::instance->onGoldChipPurchased.Emit();
        // The second purchase comes 6.8 seconds after the first and starts the seven seconds anew,
        // so buying is still blocked at 13.6. The 0.4 after the loop makes 7.2 since the last
        // purchase, just past the limit.
        run.Wait(6.8);
        EXPECT_FALSE(player.CanTap("FriendsPopup/BuyNow"));
    }
    run.Wait(0.4);
    EXPECT_TRUE(player.CanTap("FriendsPopup/BuyNow"));
}

TEST_F(Friends, NoPriceIsShownUnlessTheServerNamesOne) {
    // Empties the optional price. The label must then disappear instead of showing a made-up
    // figure, while buying stays possible.
    server.config.friendsGamePrice.reset();
    Arrive();
    EXPECT_FALSE(player.Sees("FriendsPopup/Price"));
    EXPECT_TRUE(player.CanTap("FriendsPopup/BuyNow"));
}

}  // namespace
}  // namespace orvenda
