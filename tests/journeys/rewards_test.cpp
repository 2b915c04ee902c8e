#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/animation.hpp"
#include "engine/canvas.hpp"
#include "engine/clock.hpp"
#include "engine/ui/image.hpp"
#include "fakes/device.hpp"
#include "foundation/account.hpp"
#include "foundation/scene_flow/scene_names.hpp"
#include "foundation/settings.hpp"
#include "harness/lobby_steps.hpp"
#include "harness/reward_steps.hpp"
#include "journeys/journey.hpp"
#include "lobby/pop_ups.hpp"
#include "net/front_end_manager.hpp"
#include "net/sign_in_providers.hpp"
#include "platform/preferences.hpp"
#include "store/wheel_controller.hpp"
#include "store/wheel_parts.hpp"

namespace orvenda {
namespace {

using namespace std::chrono_literals;
using driver::Player;
using testing::ElementsAre;
using testing::IsEmpty;

class Rewards : public Journey {
protected:
    // The counters are matched in the order red, gold, green, which other tests here rely on when
    // they pick one by its index.
    void ExpectCountersAsOnTheServer() {
        EXPECT_THAT(
            Player::Texts("UpperBar/Counters"),
            ElementsAre(std::to_string(me.chips.red), std::to_string(me.chips.gold), std::to_string(me.chips.green)));
    }

    /// A new day's wheel, while the client goes on running.
    void OfferWheel(int sector) {
        // Both fields are set before the request goes out, because the reply is made from them.
        me.nextWheel = {};
        me.wheelSector = sector;
        FrontEndManager::instance->post_getWheelData();
    }
    // The angle between straight up and the line from the hub to the sector's texts, from 0 to 180
    // without telling the side. As x is passed to atan2 first, an offset of (0, 1) gives 0 and one
    // of (1, 0) gives 90.
    static float DegreesFromPointer(int sector) {
        const Vec2 outwards = Player::FindAll("DailyWheel/Sector/texts").at(sector)->WorldPosition() -
                              Player::Find("DailyWheel/Hub").WorldPosition();
        return std::abs(std::atan2(outwards.x, outwards.y)) * 180 / std::numbers::pi_v<float>;
    }
    size_t Rolls() const { return server.Requests("wheel_rolled").size(); }

    // The server's player gains the levels first. The client learns of them from the user info
    // that it then asks for, and the short wait lets the reply arrive.
    void GainLevels(int levels) {
        me.LevelUp(levels);
        FrontEndManager::instance->post_userInfo(false, 0);
        run.Wait(0.15);
    }
    /// The different texts that are shown below a node, one after the other, in the next `seconds`.
    std::vector<std::string> Watch(std::string_view path, double seconds) {
        std::vector<std::string> seen;
        for (const double end = Clock::Now() + seconds; Clock::Now() < end; run.Frame()) {
            for (const std::string& text : Player::Texts(path)) {
                // A text that was seen before is not added again, so the result is in order of
                // first appearance and does not show a return to an earlier value.
                if (std::ranges::find(seen, text) == seen.end()) seen.push_back(text);
            }
        }
        return seen;
    }

    standin::Player& me = server.MakeMe(standin::Profile::Regular);
};

TEST_F(Rewards, DayAfterDayTheWheelRestsOnTheServersSectorAndPaysItsPrize) {
    struct Spin {
        int sector;
        double seconds;
        const char* pile;
        const char* shown;
    };
    harness::SignIn(client);
    size_t rolls = 0;
    // The times run from 0.6 to 9 seconds, because the wheel must come to rest on the server's
    // sector however long it has been turning.
    for (const Spin& spin : {Spin{0, 0.6, "Red", "+500"}, Spin{11, 1.5, "Gold", "+15"}, Spin{3, 2, "Discount", "x2"},
                             Spin{7, 9, "Green", "+50"}, Spin{9, 1, "Discount", "x3"}}) {
        SCOPED_TRACE(spin.shown);
        OfferWheel(spin.sector);
        harness::OpenWheel(client);
        harness::SpinWheel(client, spin.seconds);
        // Accepts 2.9 to 10.1 degrees, so the sector's middle rests near the pointer but not right
        // under it.
        EXPECT_NEAR(DegreesFromPointer(spin.sector), 6.5, 3.6);
        EXPECT_EQ(Rolls(), ++rolls);
        // True for the second and fourth spins, so claims are tested both with and without a
        // reload of the totals before them.
        if (rolls % 2 == 0) {
            // These totals hold the prize already, which must not be counted twice.
            FrontEndManager::instance->post_userInfo(false, 0);
            run.Wait(0.5);
        }

        player.Tap("WheelPopUp/Claim");
        // Checked right after the tap, since a button that still took taps could claim the prize
        // twice.
        EXPECT_FALSE(Player::CanTap("WheelPopUp/Claim"));
        run.Wait(2);
        EXPECT_THAT(Player::Texts("WheelPopUp/Prizes"), ElementsAre(spin.shown));
        EXPECT_TRUE(Player::Sees(std::string{"WheelPopUp/"} + spin.pile));
        // Each of the 180 frames is checked, as an overlap of the menu page and the pop-up could
        // last a single frame and be gone by the end.
        for (int frame = 0; frame < 3 * 60; ++frame) {
            run.Frame();
            const bool isBack = !Player::Texts("MenuPage").empty();
            ASSERT_FALSE(isBack && Player::Sees("WheelPopUp")) << "it leaves with the wheel's page";
        }
        EXPECT_FALSE(Player::Sees("WheelPopUp"));
        ExpectCountersAsOnTheServer();

        // Of the prizes above, the discounts are those that start with an x. They lead to the page
        // of chip packs, where a multiplier of 2 makes the second pack 60000, and the test must go
        // back from there before the next spin.
        if (spin.shown[0] == 'x') {
            EXPECT_EQ(Player::TextOf("RedPacks/Pack2"), std::to_string(30'000 * me.discount.multiplier));
            harness::Navigate(client, "BuyChips/Back");
        }
        EXPECT_TRUE(Player::CanTap("ToCashGames"));
        EXPECT_FALSE(Player::Sees("WheelButton"));
    }
    // Five spins have been made by now, yet the stored number has to be 3.
    EXPECT_EQ(run.services.preferences->GetInt("wheel_stop_glow"), 3);
}

TEST_F(Rewards, ASpinWaitsForItsStopAndIsReportedOnce) {
    me.wheelSector = 5;
    harness::SignIn(client);
    harness::OpenWheel(client);
    Wheel_Controller& wheel = *Player::Find("WheelPage").Get<Wheel_Controller>();
    // A stop without a spin before it must leave no trace: the wheel still has to turn for the 20
    // seconds that follow and report nothing.
    wheel.Stop();
    player.Tap("DailyWheel/Spin");
    run.Wait(20);
    EXPECT_EQ(Rolls(), 0);
    EXPECT_TRUE(Player::Find("DailyWheel/Pointer").Get<Animation>()->IsPlaying(Arrow::kClip));

    // Neither a slow device nor a report that fails keeps it from its sector.
    run.frameTime = 0.13F;
    // The report is answered with an error, and the count at the end must still be 1, so a failed
    // report is not sent again.
    server.faults.replies["wheel_rolled"] = {.status = 503};
    player.Tap("DailyWheel/Stop");
    // Spins and stops that come while the wheel is settling must neither start it afresh nor add a
    // report.
    for (int press = 0; press < 3; ++press) {
        run.Wait(1);
        wheel.Spin();
        wheel.Stop();
    }
    player.WaitFor("WheelPopUp/Claim", 6);
    EXPECT_NEAR(DegreesFromPointer(5), 6.5, 3.6);
    EXPECT_EQ(Rolls(), 1);
}

TEST_F(Rewards, AWheelThatCannotBeReadIsNotOffered) {
    harness::SignIn(client);
    // The button has to be there first, or its absence below could merely mean that it had not
    // come yet.
    player.WaitFor("WheelButton");
    // Sector 4 gets an unknown kind while the prize lies on sector 0, so one unreadable sector is
    // enough to withdraw the wheel.
    server.config.wheel[4].kind = "hat";
    OfferWheel(0);
    run.Wait(0.5);
    EXPECT_FALSE(Player::Sees("WheelButton"));
}

TEST_F(Rewards, ALevelUpCountsItsLevelsAndPaysFromAChestThatCanBeUsedAgain) {
    harness::SignIn(client);
    GainLevels(3);
    // The player starts at level 18, so three levels count up to 21. The empty text is what the
    // label holds before the count begins.
    EXPECT_THAT(Watch("LevelUp/Level", 3), ElementsAre("", "19", "20", "21"));
    EXPECT_EQ(Player::TextOf("LevelUp/Reached"), "You have reached 21 level!");
    EXPECT_EQ(Player::TextOf("UpperBar/Plain/Star"), "21");
    EXPECT_FALSE(Player::Sees("LevelUp/Share"));
    EXPECT_FALSE(Player::CanTap("LevelUp/OpenChest"));

    // A baseline, so that only requests made after this point are judged.
    const size_t badgeRequests = server.Requests("getBadgeRewards").size();
    player.Tap("LevelUp/OK");
    // Nobody taps the chest here, so it has to open by itself. The badge rewards may be asked for
    // only after these 11.5 seconds, and within the next 0.6.
    EXPECT_THAT(Watch("LevelUp/RewardChest", 11.5), ElementsAre("15000", "600", "25"));
    EXPECT_EQ(server.Requests("getBadgeRewards").size(), badgeRequests);
    run.Wait(0.6);
    EXPECT_EQ(server.Requests("getBadgeRewards").size(), badgeRequests + 1);
    EXPECT_TRUE(Player::CanTap("ToStore"));
    ExpectCountersAsOnTheServer();

    // This time the totals are read again meanwhile, and the player does not wait for the chest.
    GainLevels(1);
    FrontEndManager::instance->post_userInfo(false, 0);
    run.Wait(1);
    // The chest has been used once already, so its body must be hidden and its chips back in their
    // starting place before it opens again.
    EXPECT_FALSE(Player::Sees("LevelUp/RewardChest/Body"));
    for (const Node* chip : Player::FindAll("LevelUp/RewardChest/Chip")) {
        EXPECT_EQ(chip->anchoredPosition, (Vec2{0, -10}));
    }
    player.Tap("LevelUp/OK");
    run.Wait(0.6);
    player.Tap("LevelUp/OpenChest");
    EXPECT_THAT(Watch("LevelUp/RewardChest", 9), ElementsAre("5500", "220", "9"));
    EXPECT_FALSE(Player::Sees("LevelUp"));
    ExpectCountersAsOnTheServer();
}

TEST_F(Rewards, AFacebookPlayerSharesALevelAndTheSandboxAnswersWithAToast) {
    run.services.signIn = MakeSimulatedSignIn(*run.services.sandbox, *run.services.secrets, *run.services.device);
    harness::SignIn(client);
    // Set before the level is gained, because the pop-up offers Share by the kind of sign-in; the
    // guest in the test of level-ups sees no such button.
    Settings::authType = Settings::AuthorizationType::FB;
    GainLevels(1);
    player.TapWhenReady("LevelUp/Share");
    EXPECT_THAT(dynamic_cast<fakes::Device&>(*run.services.device).toasts,
                ElementsAre("Simulation, nothing is posted: You have reached 19 level!"));
    EXPECT_TRUE(Player::CanTap("LevelUp/OK"));
}

TEST_F(Rewards, LevelsGainedWhileAwayAreCelebratedAfterTheSignIn) {
    // Gained before the launch, so the sign-in itself has to bring the news. Levels 18 and 2 make
    // the 20 expected below.
    me.LevelUp(2);
    client.LaunchInto(scene::kMain);
    player.TapWhenReady("PlayAsGuest");
    player.TapWhenReady("LevelUp/OK");
    run.Wait(12);
    EXPECT_EQ(Account::level, 20);
    ExpectCountersAsOnTheServer();
}

// The badge rewards are asked for as the level-up goes, and their pop-up must find the screen still dimmed.
TEST_F(Rewards, TheScreenStaysDimmedFromTheLevelUpToTheBadgesThatFollowIt) {
    // Treats the three shades as one. Each lets through 1 - alpha of the light and these shares
    // multiply, so two shades at 0.5 leave 0.25 of the light and count as 0.75.
    const auto shade = [] {
        float light = 1;
        for (const char* path : {"LevelUp/Backdrop", "BadgeRewards/Backdrop", "BadgePopup/Shade"}) {
            for (const Node* node : Player::FindAll(path)) {
                float alpha = node->Get<Image>()->color.a;
                // A node is dimmed by its own CanvasGroup and by those above it, so the walk goes
                // up to the root.
                for (const Node* each = node; each != nullptr; each = each->Parent()) {
                    if (const auto* group = each->Get<CanvasGroup>()) alpha *= group->alpha;
                }
                if (Player::Sees(*node)) light *= 1 - alpha;
            }
        }
        return 1 - light;
    };
    // The slower link leaves a gap between the request for the badges and their pop-up, in which
    // the shade could lift.
    link.delay = 150ms;
    harness::SignIn(client);
    me.EarnBadge("godOfMars");
    GainLevels(1);
    player.TapWhenReady("LevelUp/OK");
    const float dimmed = shade();
    EXPECT_GT(dimmed, 0.7F);
    const double end = Clock::Now() + 20;
    while (!Player::CanTap("BadgePopup/Claim") && Clock::Now() < end) {
        // Checked frame by frame, because a short gap would show as a flicker. The 0.01 allows for
        // small differences between one shade and the next.
        ASSERT_GE(shade(), dimmed - 0.01F) << "at " << Clock::Now();
        run.Frame();
    }
    // The loop also ends when 20 seconds have passed, so the pop-up's arrival has to be checked
    // again.
    EXPECT_TRUE(Player::CanTap("BadgePopup/Claim"));
    EXPECT_FALSE(Player::Sees("LevelUp"));

    // Without a pop-up to follow, the shade goes soon after the level-up.
    GainLevels(1);
    player.TapWhenReady("BadgePopup/Claim");
    player.TapWhenReady("LevelUp/OK");
    ASSERT_TRUE(run.WaitUntil([] { return !Player::Sees("LevelUp"); }, 20));
    run.Wait(2);
    EXPECT_FALSE(Player::Sees("BadgeRewards/Backdrop"));
}

TEST_F(Rewards, NoLevelsOpenNothingAndOverlappingLevelUpsLoseNoChips) {
    harness::SignIn(client);
    // An empty list of levels opens nothing, even with 100 red chips beside it.
    PopUps::LevelUp({}, 100, 0, 0);
    run.Wait(1);
    EXPECT_FALSE(Player::Sees("LevelUp"));

    // The second comes while the first chest is bursting, and the third before the second is opened.
    const int red = Account::red;
    PopUps::LevelUp({"19"}, 100, 0, 0);
    player.TapWhenReady("LevelUp/OK");
    run.Wait(4.5);
    PopUps::LevelUp({"20"}, 20, 0, 0);
    PopUps::LevelUp({"21"}, 3, 0, 5);
    // The second level-up has not been confirmed with OK, so its chest must show no amounts yet.
    EXPECT_THAT(Watch("LevelUp/RewardChest", 12), IsEmpty());
    player.Tap("LevelUp/OK");
    // The third joined the waiting second, so one chest pays 20 + 3 = 23 red chips and 5 gold.
    // With the first chest's 100 that makes the 123 checked below.
    EXPECT_THAT(Watch("LevelUp/RewardChest", 12), ElementsAre("23", "5"));
    EXPECT_EQ(Account::red, red + 123);
}

TEST_F(Rewards, ACounterCountsAsItsChipsLandThoughAColourIsMissing) {
    harness::SignIn(client);
    const auto gold = [] { return std::stoi(Player::Texts("UpperBar/Counters").at(1)); };
    const int before = gold();
    PopUps::LevelUp({"19"}, 100, 0, 5);
    player.TapWhenReady("LevelUp/OK");
    // The gold chips come out second, two seconds after the red ones, and land as the red count ends.
    run.Wait(2.9 + 4.3);
    EXPECT_EQ(gold(), before);
    run.Wait(2.1);
    EXPECT_EQ(gold(), before + 5);
}

}  // namespace
}  // namespace orvenda
