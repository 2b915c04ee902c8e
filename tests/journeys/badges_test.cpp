#include "tournaments/badges/badges.hpp"

#include <algorithm>

#include "engine/assets.hpp"
#include "engine/tween.hpp"
#include "foundation/account.hpp"
#include "harness/badge_steps.hpp"
#include "harness/lobby_steps.hpp"
#include "journeys/journey.hpp"
#include "lobby/menu_manager.hpp"
#include "localisation/language_manager.hpp"
#include "net/front_end_manager.hpp"
#include "scenes/badges/badge_strip.hpp"
#include "scenes/kit/kit.hpp"
#include "tournaments/badges/badge_popup.hpp"
#include "tournaments/badges/badge_row.hpp"

namespace orvenda {
namespace {

using driver::Player;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

/// A regular's badges stand at the levels 3, 2, 1, 0, 5, 4, and so on round.
class Badging : public Journey {
protected:
    void Open() {
        harness::SignIn(client);
        harness::OpenBadges(client);
    }

    /// The server grants the next level of each, and the client asks for its rewards as it does after a game.
    void Earn(std::initializer_list<const char*> ids) {
        for (const char* id : ids) me.EarnBadge(id);
        // `EarnBadge` changes the server's record alone, and the client learns of it through this
        // request. With an empty list the helper is therefore a plain refresh.
        FrontEndManager::instance->post_userInfo(false, 0);
        run.Wait(1);
    }

    void LeavePopup() {
        player.TapWhenReady("BadgePopup/Claim");
        // Gives the pop-up time to fade and the list beneath time to open, without which a row
        // could not be tapped.
        run.Wait(1.6);
    }

    void AwaitClaimsEnd() {
        // Back is refused while a reward is unclaimed, so its return marks the end of the claims.
        // The further second lets the counters in the bar run out.
        ASSERT_TRUE(run.WaitUntil([] { return Player::CanTap("Badges/Back"); }));
        run.Wait(1);
    }

    void ExpectServersChips() const {
        // Compares the text on the screen with the server's totals, so a reward paid twice, or not
        // at all, shows up here.
        EXPECT_EQ(Player::TextOf("UpperBar/RedChips"), std::to_string(me.chips.red));
        EXPECT_EQ(Player::TextOf("UpperBar/GoldChips"), std::to_string(me.chips.gold));
        EXPECT_EQ(Player::TextOf("UpperBar/GreenChips"), std::to_string(me.chips.green));
    }

    static Node& Row(const std::string& id) { return Player::Find("Board/List/" + id); }
    static Node& Content() { return Player::Find("Board/List/Content"); }
    static Sprite Medal() { return Player::Find("Board/Medal/Icon").Get<Image>()->sprite; }

    static std::vector<std::string> RowIds() {
        std::vector<std::string> ids;
        // Rows are the even children of the content, so the loop goes in steps of two. An odd
        // child need not have a `BadgeRow`, and the result of `Get` is used unchecked.
        for (int i = 0; i < Content().ChildCount(); i += 2) ids.push_back(Content().Child(i).Get<BadgeRow>()->Id());
        return ids;
    }

    /// The level of the picture that lies on each of a row's slots, or 0.
    static std::vector<int> Shelf(const std::string& id) {
        const Node& pictures = *Row(id).Find("Unlocked");
        std::vector<int> levels;
        for (const Node* slot : Player::FindAll("Board/" + id + "/Slot")) {
            // The reference into the vector holds only until the next element is added, so it is
            // used within this pass alone.
            int& level = levels.emplace_back();
            for (int i = 0; i < pictures.ChildCount(); ++i) {
                const Node& picture = pictures.Child(i);
                const bool isOnSlot = (picture.WorldPosition() - slot->WorldPosition()).Length() < 0.01F;
                // A picture counts if it lies on the slot at its full size, so one in flight is
                // left out. Levels are added up, so two pictures on one slot give a wrong number
                // instead of hiding each other.
                if (isOnSlot && picture.scale.x == 1) level += picture.Get<Badge>()->Level();
            }
        }
        return levels;
    }

    // The server's own record of the player. A change to it is unknown to the client until the
    // next answer.
    standin::Player& me = server.MakeMe(standin::Profile::Regular);
};

TEST_F(Badging, TheListShowsTheServersBadgesInEitherLanguage) {
    Open();
    EXPECT_EQ(RowIds().size(), 20U);
    EXPECT_THAT(Player::Texts(Row("chiefAccountant")),
                ElementsAre("Chief accountant", "Play 50 games!", "37/50", "1500", "6"));
    EXPECT_THAT(Shelf("chiefAccountant"), ElementsAre(1, 2, 0, 0, 0));
    LanguageManager::SetLanguage(Language::Bulgarian);
    EXPECT_THAT(Player::Texts("Board"), IsSupersetOf({"ПОСТИЖЕНИЯ", "Играй 50 игри!"}));

    Badges::instance->SetFocusedRow("luckyThree");
    run.Wait(0.6);
    // At the highest level there is no next one, so the name stands alone, without requirement,
    // progress or reward.
    EXPECT_THAT(Player::Texts(Row("luckyThree")), ElementsAre("Късметлива тройка"));
    EXPECT_THAT(Shelf("luckyThree"), ElementsAre(1, 2, 3, 4, 5));

    // There are pictures up to level 5, and a higher level has to fall back to the last of them.
    Badges::instance->SetLevel(99);
    EXPECT_EQ(Medal(), Art("badges/level_5"));
}

TEST_F(Badging, LaterListsUpdateOrRebuildAndSkipWhatIsUnsound) {
    Open();
    // Unsound are the unknown name, the levels 6 and -1 and the second entry for "vardumel". The
    // null count is acceptable, so "sniper" stays.
    const auto list = JsonNode::Parse(R"([{"bage":"stranger","level":1}, {"bage":"don","level":6},
        {"bage":"vardumel","level":4,"count":3,"nextLevelCount":10}, {"bage":"vardumel","level":1},
        {"bage":"hasher","level":-1}, {"bage":"sniper","level":0,"nextLevelCount":null}])");
    // Rebuilding is not allowed yet, so the list updates the progress to 3/10 but keeps the 20
    // rows, and the shelf stays at level 3 despite the 4 sent.
    Badges::instance->ParseBadges(list);
    EXPECT_EQ(RowIds().size(), 20U);
    EXPECT_THAT(Player::Texts(Row("vardumel")), IsSupersetOf({"3/10", "2000"}));
    EXPECT_THAT(Shelf("vardumel"), ElementsAre(1, 2, 3, 0, 0));

    Badges::instance->SetReInitializeAllowed(true);
    // A list that cannot be read must not use up the permission, or the sound one after it would
    // merely update.
    EXPECT_THROW(Badges::instance->ParseBadges(JsonNode::Parse("[1]")), JsonError);
    Badges::instance->ParseBadges(list);
    run.Frame();
    // Now the rows come from the list alone: of two entries for one badge the first counts, and
    // skipped ones get no row.
    EXPECT_THAT(RowIds(), ElementsAre("vardumel", "sniper"));
    EXPECT_THAT(Shelf("vardumel"), ElementsAre(1, 2, 3, 4, 0));
    EXPECT_FALSE(Player::Sees("Board/vardumel/Requirement/Red"));
    EXPECT_EQ(Account::badgeLevelsDictionary, (std::map<std::string, int>{{"vardumel", 4}, {"sniper", 0}}));
    // One rebuild uses up the permission, and later lists update again until it is given anew.
    EXPECT_FALSE(Badges::instance->ReInitializeAllowed());
}

TEST_F(Badging, TheListGoesToAFocusedRowAndSnapsToItsTop) {
    Open();
    // The offsets are multiples of 300, the distance between rows: 5100 is 17 rows down. The
    // notice is visible at the very top only.
    for (const auto& [id, y] : {std::pair{"noTrump", 5100.F}, {"godOfMars", 300.F}, {"chiefAccountant", 0.F}}) {
        Badges::instance->SetFocusedRow(id);
        run.Wait(1);
        EXPECT_FLOAT_EQ(Content().anchoredPosition.y, y) << id;
        EXPECT_EQ(Player::Sees("Board/Notice"), y == 0) << id;
    }

    // A slow pull by 150 leaves the list between two rows, and it must snap back to the top of the
    // first.
    player.Drag("Board/List", {0, 150}, 2);
    run.Wait(0.3);
    EXPECT_NEAR(Content().anchoredPosition.y, 0, 1);
    player.Wheel("Board/List", {0, -1});
    run.Wait(1);
    EXPECT_GT(Content().anchoredPosition.y, 100);
}

TEST_F(Badging, SeveralBadgesAndTheOverallLevelAreClaimed) {
    harness::SignIn(client);
    // Grants a rise of the overall level on top of the three badges, so both kinds of reward are
    // due together.
    me.hasNewBadgeLevel = true;
    Earn({"pensioner", "kingOfCapot", "noTrump"});
    EXPECT_THAT(Player::Texts("BadgePopup"),
                IsSupersetOf({"3", "Badges", "CLAIM REWARDS", "You worked hard and got 3 New Badges!"}));
    // A total that arrives meanwhile holds the rewards already.
    const int red = Account::red;
    Earn({});
    LeavePopup();
    // The ways out are shut while rewards are pending, the settings as well as Back.
    EXPECT_FALSE(Player::CanTap("ToSettings"));
    EXPECT_FALSE(Player::CanTap("Badges/Back"));

    harness::ClaimBadge(client, "kingOfCapot");
    run.Wait(0.65);
    // The refresh brought a total with all rewards in it, yet the account still shows the old one.
    // The 500 are added between 0.65 and 0.85 s after the tap.
    EXPECT_EQ(Account::red, red);
    run.Wait(0.2);
    EXPECT_EQ(Account::red, red + 500);
    // The account has the new total at once, while the number in the bar is still counting up to
    // it.
    EXPECT_LT(std::stoi(Player::TextOf("UpperBar/RedChips")), red + 500);
    run.Wait(1);
    EXPECT_THAT(Player::Texts(Row("kingOfCapot")), IsSupersetOf({"Next achievement", "Make 25 capouts!"}));
    harness::ClaimBadge(client, "pensioner");
    harness::ClaimBadge(client, "noTrump");
    AwaitClaimsEnd();

    ExpectServersChips();
    EXPECT_EQ(Medal(), Art("badges/level_1"));
    // Each claim puts one more picture on the shelf: "pensioner" goes from 4 to 5, while
    // "kingOfCapot" goes from 0 to 1.
    EXPECT_THAT(Shelf("pensioner"), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(Player::Texts(Row("noTrump")), IsSupersetOf({"50/100", "2000"}));
    EXPECT_EQ(Account::badgeLevelsDictionary.at("kingOfCapot"), 1);
    EXPECT_TRUE(Player::CanTap("ToSettings"));

    harness::Navigate(client, "Badges/Back");
    harness::EnterRoom(client, "micro");
    player.WaitFor("BottomSeat/Honours");
}

// Back stays off until every reward is claimed, so the row that the screen waits for shows where to tap.
TEST_F(Badging, OnlyTheRowThatTheScreenWaitsForBeckonsToItsClaimButton) {
    harness::SignIn(client);
    Earn({"vardumel", "hasher"});
    LeavePopup();
    // Measures how much the claim button's scale varies over 90 frames. Zero means that it stands
    // still.
    const auto swing = [this](const std::string& id) {
        const Node& button = Player::Find("Board/" + id + "/Claim");
        float least = button.scale.x;
        float most = least;
        for (int frame = 0; frame < 90; ++frame) {
            run.Frame();
            least = std::min(least, button.scale.x);
            most = std::max(most, button.scale.x);
        }
        return most - least;
    };
    run.Wait(2);
    EXPECT_FALSE(Player::CanTap("Badges/Back"));
    EXPECT_GT(swing("vardumel"), 0.05F);
    EXPECT_EQ(swing("hasher"), 0);

    harness::ClaimBadge(client, "vardumel");
    // Both conditions are needed: before the list sets off no tween runs either, but it is still
    // at 0.
    ASSERT_TRUE(run.WaitUntil([] { return !tween::IsTweening(Content()) && Content().anchoredPosition.y > 0; }, 10));
    EXPECT_GT(swing("hasher"), 0.05F);
    harness::ClaimBadge(client, "hasher");
    AwaitClaimsEnd();
    ExpectServersChips();
}

TEST_F(Badging, ARowClaimedAgainWaitsForItsButtonWithItsChipsAtRest) {
    Open();
    const Node& chip = Player::Find("Board/vardumel/Flights/Chip");
    // The chips that fly are nodes of the row and are used again, so a second claim needs them
    // back at this place and at full size.
    const Vec2 rest = chip.anchoredPosition;
    for (int claims = 0; claims < 2; ++claims) {
        Earn({"vardumel"});
        EXPECT_THAT(Player::Texts("BadgePopup"), IsSupersetOf({"1", "Badge", "CLAIM REWARD"}));
        LeavePopup();
        // However long it waits, the row must not claim itself: the account stays below the
        // server's total until the tap.
        run.Wait(10);
        EXPECT_LT(Account::red, me.chips.red);
        EXPECT_EQ(chip.anchoredPosition, rest);
        EXPECT_EQ(chip.scale.x, 1);
        harness::ClaimBadge(client, "vardumel");
        AwaitClaimsEnd();
        ExpectServersChips();
    }
    EXPECT_THAT(Shelf("vardumel"), ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(Badging, AfterAClaimTheRowAndTheNextLevelShowWhatTheNextLevelGrants) {
    Open();
    Earn({"vardumel"});  // From level 3 to 4, for 2000 and 8; level 5 grants 2500 and 10.
    LeavePopup();
    harness::ClaimBadge(client, "vardumel");
    run.Wait(2.2);
    EXPECT_THAT(Player::Texts("Board/vardumel/Next"), IsSupersetOf({"2500", "10"}));
    AwaitClaimsEnd();
    // The next level's 2500 and 10 have to replace the 2000 that was just paid, here as in the
    // part checked during the claim.
    const auto requirement = Player::Texts("Board/vardumel/Requirement");
    EXPECT_THAT(requirement, IsSupersetOf({"100/250", "2500", "10"}));
    EXPECT_THAT(requirement, Not(Contains("2000")));
}

TEST_F(Badging, ALoneRiseOfTheOverallLevelIsRaisedAndCountedUp) {
    harness::SignIn(client);
    me.hasNewBadgeLevel = true;
    FrontEndManager::instance->post_userInfo(false, 0);
    ASSERT_TRUE(run.WaitUntil([] { return Badges::instance->Level() == 1; }, 2));
    // With no badge to claim there is no pop-up: the level rises at once and the bar counts up by
    // itself.
    EXPECT_LT(std::stoi(Player::TextOf("UpperBar/RedChips")), me.chips.red);
    run.Wait(1);
    ExpectServersChips();
    EXPECT_TRUE(Player::FindAll("BadgePopup").empty());

    harness::OpenBadges(client);
    EXPECT_EQ(Medal(), Art("badges/level_1"));
    EXPECT_TRUE(Player::CanTap("Badges/Back"));
}

TEST_F(Badging, LeavingInMidClaimGivesEverythingBack) {
    harness::SignIn(client);
    me.hasNewBadgeLevel = true;
    Earn({"vardumel", "hasher"});
    LeavePopup();
    harness::ClaimBadge(client, "vardumel");
    // Leaves by code, as Back is shut, with one claim under way and "hasher" not begun. What was
    // held back has to be released in full.
    MenuManager::StaticSwitchMenuElement(menu::kGamePick);
    harness::WaitForLobby(client);
    ExpectServersChips();

    harness::OpenBadges(client);
    // Never claimed, yet on its new level: the server had granted it, and the claim is a show over
    // that fact.
    EXPECT_THAT(Shelf("hasher"), ElementsAre(1, 2, 3, 4, 0));
    EXPECT_EQ(Medal(), Art("badges/level_1"));
    player.Drag("Board/List", {0, 400}, 1);
    // The list scrolls freely again, so the interrupted claim has not kept its hold on it.
    EXPECT_GT(Content().anchoredPosition.y, 300);
    EXPECT_TRUE(Player::CanTap("Badges/Back"));
}

TEST_F(Badging, ViewAllLeadsToTheClaimTooAndTheClientCanQuitThere) {
    harness::SignIn(client);
    Earn({"don"});
    player.Tap("BadgePopup/ViewAll");
    run.Wait(1.6);
    harness::ClaimBadge(client, "don");
    run.Wait(0.5);
    // Stops in the middle of the claim, while its chips and counters may still be moving, so the
    // shutdown has to cope with them.
    run.Stop();
}

TEST_F(Badging, AListThatCannotBeClaimedClosesItsPopupAndPays) {
    harness::SignIn(client);
    // One entry lacks its level and the other its name, so nothing remains to show and the pop-up
    // must not stay.
    BadgePopupManager::instance->ParseRewards(JsonNode::Parse(R"([{"bage":"don"}, {"level":1}])"));
    EXPECT_TRUE(Player::FindAll("BadgePopup").empty());

    BadgePopupManager::instance->ParseRewards(JsonNode::Parse(R"([{"bage":"don","level":6}, {"bage":"don","level":0},
        {"bage":"stranger","level":1,"reward":[{"type":"red","chip":70}]}])"));
    me.chips.red += 70;
    LeavePopup();
    EXPECT_TRUE(Player::FindAll("BadgePopup").empty());
    EXPECT_TRUE(Player::CanTap("Badges/Back"));
    ExpectServersChips();
}

// Like every other pop-up it stands over one shade, also while it fades away over the busy list that opens beneath.
TEST_F(Badging, TheRewardPopupDimsTheScreenOnceUntilItHasGone) {
    const auto opacity = [](const Node& node) {
        // The visible alpha is the image's own times that of every group above it, so a shade
        // fades with its pop-up.
        float alpha = node.Get<Image>()->color.a;
        for (const Node* each = &node; each != nullptr; each = each->Parent()) {
            if (const auto* group = each->Get<CanvasGroup>()) alpha *= group->alpha;
        }
        return Player::Sees(node) ? alpha : 0;
    };
    const auto shade = [&] {
        float light = 1;
        for (const char* path : {"BadgeRewards/Backdrop", "BadgePopup/Shade"}) {
            // Shades multiply the light they let through. One of 0.8 leaves 0.2, but two leave
            // 0.04 and darken to 0.96, which the upper bound would catch.
            for (const Node* node : Player::FindAll(path)) light *= 1 - opacity(*node);
        }
        return 1 - light;
    };
    harness::SignIn(client);
    Earn({"godOfMars"});
    const float once = shade();
    EXPECT_NEAR(once, 0.8F, 0.01F);
    player.TapWhenReady("BadgePopup/Claim");
    while (!Player::FindAll("BadgePopup").empty()) {
        const float popup = Player::Find("BadgePopup").Get<CanvasGroup>()->alpha;
        ASSERT_LE(shade(), once + 0.01F);
        // The shade may fade no faster than the pop-up: with the pop-up at 0.5 it must still be at
        // least 0.8 * 0.5 - 0.01 = 0.39.
        ASSERT_GE(shade(), once * popup - 0.01F) << "the pop-up at " << popup << " over too light a shade";
        run.Frame();
    }
}

TEST_F(Badging, TwoPopupsForOneRowAreClaimedInTurn) {
    harness::SignIn(client);
    Earn({"godOfMars"});
    Earn({"godOfMars"});
    // Two pop-ups match the path, so one is picked by hand and the other is left for `LeavePopup`.
    player.Tap(*Player::FindAll("BadgePopup/Claim").back());
    run.Wait(1.6);
    LeavePopup();
    for (int claims = 0; claims < 2; ++claims) {
        harness::ClaimBadge(client, "godOfMars");
        run.Wait(1);
    }
    AwaitClaimsEnd();
    ExpectServersChips();
    // Two levels were earned from level 1, and neither claim may swallow the other.
    EXPECT_THAT(Shelf("godOfMars"), ElementsAre(1, 2, 3, 0, 0));
    EXPECT_EQ(Account::badgeLevelsDictionary.at("godOfMars"), 3);
}

TEST_F(Badging, TheNextPlayerToSignInGetsTheirOwnBadges) {
    harness::SignIn(client);
    MenuManager::Logout();
    run.Wait(2);
    // Changed after the logout, so the client can know it only from a fresh list. Rows kept from
    // the last session would still show level 3.
    me.BadgeOf("vardumel").level = 1;
    player.TapWhenReady("PlayAsGuest");
    harness::WaitForLobby(client);
    EXPECT_THAT(Shelf("vardumel"), ElementsAre(1, 0, 0, 0, 0));
}

TEST_F(Badging, TheStripScrollsWithoutEndAndSettlesOnOneBadge) {
    harness::SignIn(client);
    Node& layer = kit::Screen(Player::Find("Overlays"), "Trial", kit::order::kPopUps).root;
    const BadgeStripParts strip = BuildBadgeStrip(layer, kit::Sized(700, 190));
    // The strip was built after sign-in, so the refresh below has to bring a full rebuild for it
    // to receive its badges.
    Badges::instance->SetReInitializeAllowed(true);
    Earn({});
    strip.scroller->SetEnabled(true);
    run.Frame();

    std::string tapped;
    strip.strip->onItemClick.Connect(layer, [&](const BadgeUserInfo* item) { tapped = item->Id(); });
    // Gives the badge reported for a tap, or an empty string if the tap reported none.
    const auto tapAt = [&](float x) {
        tapped.clear();
        player.TapAt({x, 0});
        return tapped;
    };
    EXPECT_EQ(tapAt(0), "luckyThree") << "the first of the highest level";

    // More than once round: 22 items of 142 units.
    for (int i = 0; i < 11; ++i) player.DragFrom({-150, 0}, {284, 0}, 6);
    run.Wait(1);
    // Each slow drag of 284 moves the strip by two items without a fling, and wrapping round must
    // not lose the place.
    EXPECT_EQ(tapAt(0), "godOfMars");
    // A neighbour one item to the side does not answer a tap, only the centred one does.
    EXPECT_EQ(tapAt(142), "");

    player.DragFrom({300, 0}, {-600, 0}, 0.1F);
    // Where the fling ends is left open. What counts is that it rests on a badge and not between
    // two.
    run.Wait(5);
    const std::string centred = tapAt(0);
    EXPECT_NE(centred, "");
    // Switching the scroller off and on must keep the place it had settled on.
    strip.scroller->SetEnabled(false);
    strip.scroller->SetEnabled(true);
    run.Frame();
    EXPECT_EQ(tapAt(0), centred);
    const auto items = Player::FindAll("Trial/Item");
    // The item that answers the tap must also be the largest, at 1.7 times its size, so picture
    // and reaction agree.
    const Node* largest = *std::ranges::max_element(items, {}, [](const Node* item) { return item->scale.x; });
    EXPECT_EQ(largest->Get<BadgeUserInfo>()->Id(), centred);
    EXPECT_NEAR(largest->scale.x, 1.7F, 0.01F);
}

}  // namespace
}  // namespace orvenda
