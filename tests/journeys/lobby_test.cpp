#include "engine/ui/slider.hpp"
#include "fakes/device.hpp"
#include "fakes/services.hpp"
#include "foundation/build_settings.hpp"
#include "foundation/settings.hpp"
#include "harness/lobby_steps.hpp"
#include "journeys/journey.hpp"
#include "lobby/menu_manager.hpp"
#include "lobby/pop_ups.hpp"
#include "lobby/upper_panel.hpp"
#include "net/front_end_manager.hpp"
#include "store/menu_add_resources_manager.hpp"

namespace orvenda {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

class InTheLobby : public Journey {
protected:
    void ExpectCountersAsOnTheServer() {
        EXPECT_EQ((standin::Chips{Account::red, Account::green, Account::yellow}), me.chips);
        EXPECT_THAT(
            player.Texts("UpperBar/Counters"),
            ElementsAre(std::to_string(me.chips.red), std::to_string(me.chips.gold), std::to_string(me.chips.green)));
    }
    void Refresh() {
        FrontEndManager::instance->post_userInfo(false, 0);
        run.Wait(0.2);
    }
    size_t Chests() const { return player.FindAll("RewardPopup").size(); }
    float Experience() const { return player.Find("UpperBar/Plain/Experience").Get<Slider>()->Value(); }

    standin::Player& me = server.MakeMe(standin::Profile::Regular);
    fakes::Device& device = fakes::As<fakes::Device>(run.services.device);
};

TEST_F(InTheLobby, OneSwitchRunsAtATimeAndTellsWhatIsLeft) {
    harness::SignIn(client);
    MenuManager& menu = *MenuManager::instance;
    std::vector<std::string> heard;
    const auto hear = [&](Signal<std::string>& signal, std::string what) {
        signal.Connect(menu, [&heard, what](const std::string& name) { heard.push_back(what + name); });
    };
    hear(menu.OnCashGamesEnter, "enter cash: ");
    hear(menu.OnGamePickExit, "exit pick: ");
    hear(menu.OnCashGamesExit, "exit cash: ");

    menu.SwitchMenuElement("Casino");
    EXPECT_THAT(heard, IsEmpty());
    player.Tap("ToCashGames");
    run.Wait(1);
    menu.SwitchMenuElement(menu::kGamePick);
    run.Wait(0.2);
    EXPECT_EQ(menu.CurrentMenuElementName(), menu::kCashGames);
    EXPECT_FALSE(player.Find("GamePick").IsActive());

    player.Tap("CashGames/Back");
    run.Wait(0.7);
    EXPECT_TRUE(menu.CanClick());
    EXPECT_TRUE(player.CanTap("ToCashGames"));
    EXPECT_THAT(heard, ElementsAre("enter cash: CashGames", "exit pick: CashGames", "exit cash: GamePick"));
}

TEST_F(InTheLobby, TheSettingsChangeLanguageAndSoundAndLeadOutOfTheGame) {
    CurrentBuild().shopUrl = "https://example.com/shop";
    CurrentBuild().supportChatUrl = "https://example.com/chat";
    harness::SignIn(client);
    player.Tap("ToSettings");
    run.Wait(0.6);
    EXPECT_FALSE(player.CanTap("SettingsMenu/Bulgarian"));
    player.Tap("SettingsMenu/English");
    run.Wait(0.2);
    EXPECT_FALSE(player.CanTap("SettingsMenu/Sound/Switch")) << "the open picker lies over all of it";
    player.Tap("SettingsMenu/Bulgarian");
    run.Wait(0.2);
    EXPECT_THAT(player.Texts(), IsSupersetOf({"Език", "КЕШ ИГРИ"}));
    EXPECT_FALSE(player.CanTap("SettingsMenu/English"));
    EXPECT_TRUE(player.CanTap("SettingsMenu/Sound/Switch"));

    player.Tap("SettingsMenu/Music/Switch");
    EXPECT_TRUE(Settings::isMusicMuted);
    EXPECT_FALSE(Settings::isSoundMuted);
    player.Tap("SettingsMenu/Shop");
    player.Tap("SettingsMenu/Support");
    EXPECT_THAT(device.openedAddresses, ElementsAre("https://example.com/shop", "https://example.com/chat"));

    player.TapAt({0, -400});
    run.Wait(0.2);
    player.Tap("ToSettings");
    run.Wait(1);
    player.Tap("SettingsMenu/Logout");
    player.Tap("Exit/No");
    EXPECT_FALSE(run.GetEngine().WantsToQuit());
    player.Tap("SettingsMenu/Logout");
    player.Tap("Exit/Yes");
    EXPECT_TRUE(run.GetEngine().WantsToQuit());
}

TEST_F(InTheLobby, OffersComeOneAfterTheOtherAndReportTheirAnswer) {
    CurrentBuild().storePageUrl = "https://example.com/get";
    me.offers = {{.type = standin::Offer::RateUs}};
    harness::SignIn(client);
    FrontEndManager::onOffers.Emit(JsonNode::Parse(R"([{"type": 3}, {"type": 1}, {"type": 2, "showOkButton": true}])"));
    EXPECT_FALSE(player.Sees("Offers/Update"));
    player.Tap("Offers/Later");
    run.Wait(0.5);
    ASSERT_EQ(server.Requests("rateUs").size(), 1U);
    EXPECT_EQ(server.Requests("rateUs")[0].fields["state"], "2");
    EXPECT_THAT(device.openedAddresses, IsEmpty());

    EXPECT_FALSE(player.Sees("Offers/Later"));
    EXPECT_FALSE(player.Sees("Offers/Close"));
    player.Tap("Offers/Update");
    EXPECT_THAT(device.openedAddresses, ElementsAre("https://example.com/get"));
    EXPECT_TRUE(player.Sees("Offers"));
}

TEST_F(InTheLobby, RewardsThatWaitedAtSignInCountUpToTheServersTotals) {
    const int red = me.chips.red;
    me.prizes = {{.chips = {.red = 500}}, {.chips = {.gold = 20}}};
    harness::SignIn(client);
    EXPECT_EQ(Chests(), 2U);
    EXPECT_EQ(player.TextOf("UpperBar/RedChips"), std::to_string(red));

    player.TapAt({0, -100});
    run.Wait(2);
    EXPECT_TRUE(player.SeesText("+500"));
    EXPECT_FALSE(player.SeesText("+20"));
    ASSERT_TRUE(run.WaitUntil([&] { return Chests() == 1; }));
    harness::ClaimRewards(client);
    ExpectCountersAsOnTheServer();
}

TEST_F(InTheLobby, AGrantedVipPackBringsItsLookAndItsChips) {
    harness::SignIn(client);
    server.Grant(me, {.vipPack = 2});
    player.WaitFor("RewardPopup");
    EXPECT_TRUE(Account::isVIP);
    EXPECT_TRUE(player.Sees("UpperBar/Vip"));
    EXPECT_FALSE(player.Sees("UpperBar/Plain"));
    harness::ClaimRewards(client);
    ExpectCountersAsOnTheServer();

    FrontEndManager::onVIPData.Emit(true, 0, "");
    EXPECT_EQ(Account::username, me.name);
}

TEST_F(InTheLobby, NoChipIsLostOrDoubledWhenCountUpsAndTotalsOverlap) {
    harness::SignIn(client);
    server.Grant(me, {.chips = {.red = 777}});
    player.WaitFor("RewardPopup");
    Refresh();
    player.TapWhenReady("RewardPopup/Claim");
    run.Wait(1.5);

    me.chips += {.red = 10'001, .green = 3, .gold = 501};
    FrontEndManager::onBuyChips.Emit(me.chips.red, me.chips.gold, me.chips.green, true);
    run.Wait(0.7);
    me.chips += {.red = 333, .gold = 9};
    MenuManager::AddChips(333, 0, 9, 0, 0, 1);
    run.Wait(0.3);
    me.chips.red -= 550;
    Refresh();
    me.chips.gold -= 5;
    MenuManager::RemoveChips(0, 0, 5);

    me.chips.red += 100;
    Account::red += 100;
    auto& counters = *MenuAddResourcesManager::Instance();
    counters.StartRoutine(counters.CountUpChips(Account::red - 100, Account::red, 3, ChipType::Red));
    run.Wait(6);
    ExpectCountersAsOnTheServer();
}

TEST_F(InTheLobby, AChestWhoseChipsAreSpentAlreadyTakesNoCounterBelowZero) {
    harness::SignIn(client);
    server.Grant(me, {.chips = {.red = 500}});
    player.WaitFor("RewardPopup");
    me.chips.red = 200;
    Refresh();
    EXPECT_EQ(player.TextOf("UpperBar/RedChips"), "0");
    harness::ClaimRewards(client);
    ExpectCountersAsOnTheServer();
}

TEST_F(InTheLobby, BadNotificationsAreSkippedOrEndTheirList) {
    harness::SignIn(client);
    PopUps::CheckNotifications(JsonNode::Parse(R"([{"chips": "red"}, {"amount": 5}, {"chips": "red", "amount": -5},
        {"chips": "blue", "amount": 5}, 7, {"chips": "green", "amount": 5}])"));
    EXPECT_EQ(Chests(), 1U);
    harness::ClaimRewards(client);
    ExpectCountersAsOnTheServer();

    const JsonNode charges = JsonNode::Parse(R"([{"type": "vip", "vipId": 1},
        {"type": "chip", "chips": "red", "amount": 100}, {"type": "chip", "chips": "green", "amount": 0},
        {"type": "chip", "chips": "yellow", "amount": 50}])");
    PopUps::AddResources(charges.Elements());
    EXPECT_EQ(Chests(), 1U);
    EXPECT_FALSE(Account::isVIP);
    harness::ClaimRewards(client);
    me.chips.red += 100;
    ExpectCountersAsOnTheServer();
}

TEST_F(InTheLobby, TheTablesQuestionIsRepeatedUntilTheStakeHasBeenTaken) {
    harness::SignIn(client);
    const std::string shown = player.TextOf("UpperBar/RedChips");
    FrontEndManager::instance->post_userInfo(true, 0);
    run.Wait(15);
    EXPECT_EQ(server.Requests("userUpdates").size(), 2U);
    me.chips.red -= 550;
    run.Wait(20);
    EXPECT_EQ(server.Requests("userUpdates").size(), 3U);
    EXPECT_EQ(Account::red, me.chips.red);
    EXPECT_EQ(player.TextOf("UpperBar/RedChips"), shown);
}

TEST_F(InTheLobby, ExperienceFillsTheBarAndRaisesTheLevelOnceAtMost) {
    struct Case {
        int points, lowedge, edge, levelsGained;
        float bar;
    };
    harness::SignIn(client);
    for (const Case& gain : {Case{400, 0, 1000, 0, 0.5F}, Case{950, 0, 1000, 1, 0.05F}, Case{900, 0, 1000, 1, 0},
                             Case{5000, 0, 1000, 1, 1}, Case{400, 0, 0, 0, 0}, Case{400, 300, 300, 0, 0}}) {
        Account::setStats({.lowedge = gain.lowedge, .edge = gain.edge, .points = gain.points, .level = 7});
        MenuManager::UpdateLevel();
        UpperPanel::Instance()->SmoothAddXp(100, 2000);
        run.Wait(1.6);
        EXPECT_EQ(player.TextOf("UpperBar/Star"), std::to_string(7 + gain.levelsGained)) << gain.points;
        EXPECT_NEAR(Experience(), gain.bar, 0.001) << gain.points;
        EXPECT_EQ(Account::edge, 2000);
    }
}

TEST_F(InTheLobby, TheBarComesBackFromTheTableWhateverTheGamesEndLeftItDoing) {
    harness::SignIn(client);
    harness::EnterRoom(client, "micro");
    UpperPanel::Instance()->Show();
    run.Wait(1);
    EXPECT_TRUE(player.Sees("UpperBar"));
    EXPECT_FALSE(player.CanTap("ToSettings"));

    MenuManager::LeaveLobby();
    run.Wait(0.4);
    UpperPanel::Instance()->Hide();
    run.Wait(2);
    EXPECT_TRUE(player.CanTap("ToSettings"));
}

}  // namespace
}  // namespace orvenda
