#include <fmt/core.h>

#include "engine/assets.hpp"
#include "engine/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "foundation/account.hpp"
#include "harness/lobby_steps.hpp"
#include "harness/table_steps.hpp"
#include "journeys/journey.hpp"
#include "lobby/menu_manager.hpp"
#include "net/front_end_manager.hpp"
#include "platform/files.hpp"
#include "standin/events.hpp"
#include "table/game_manager.hpp"
#include "table/game_menu_manager.hpp"
#include "table/social/gift_panel.hpp"
#include "table/social/user_info_panel.hpp"
#include "table/user.hpp"
#include "tournaments/badges/badge.hpp"

namespace orvenda {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

// Gift ids as GiftItem::Id() reports them. The catalogue test sends 1, 2 and 3 under the same
// names, so the two must stay in step.
constexpr int kRose = 1, kCoffee = 2, kCake = 3, kChampagne = 6;

class AmongPeople : public Journey {
protected:
    // An hour outlasts the waits in these tests, the longest being 150 s, so the turn does not
    // pass on by itself. A test that needs the turn to run out sets a shorter time before SitDown.
    AmongPeople() { server.config.turnTime = 1h; }

    /// The table then stands still, waiting for the player.
    void SitDown() {
        harness::SignIn(client);
        harness::EnterRoom(client, "micro");
        harness::PlayUntil(client, [](const standin::TableView& view) { return view.isMyTurn; });
        run.Wait(1);
    }
    // Two days and one hour. The profile test expects a 3 in the days left, so a day that has only
    // begun counts as a whole one.
    void MakeVip() { me.vipEnd = server.Now() + 49h; }

    /// Taps each control in turn, and lets what it opens come to rest.
    void Tap(std::initializer_list<std::string_view> controls) {
        for (const std::string_view control : controls) {
            player.TapWhenReady(control, 2);
            run.Wait(0.6);
        }
    }
    void TapGift(int id) {
        const std::vector<Node*> tiles = player.FindAll("GiftTile");
        // The gift sheet must be open and hold a tile with this id, because the result of the
        // search is dereferenced at once.
        player.Tap(**std::ranges::find(tiles, id, [](Node* tile) { return tile->Get<GiftItem>()->Id(); }));
    }

    static GameManager& Table() { return *GameManager::instance; }
    // Gives null while the picture is not on screen, so a polling condition can compare sprites
    // before the node has appeared.
    Sprite PictureOf(std::string_view path) {
        return player.Sees(path) ? player.Find(path).Get<Image>()->sprite : nullptr;
    }
    // Works with the sheet closed too: the test of gifts taking turns asks for pictures without
    // opening it.
    Sprite GiftPicture(int id) { return player.Find("GiftSheet").Get<GiftPanel>()->GetGiftSprite(id); }
    // Ids in the order in which FindAll returns the tiles, which the catalogue test compares with
    // the expected display order.
    std::vector<int> Tiles() {
        std::vector<int> ids;
        for (Node* tile : player.FindAll("GiftTile")) ids.push_back(tile->Get<GiftItem>()->Id());
        return ids;
    }

    // A reference, not a copy: what a test writes to vipEnd, chips, gifts or games through it is
    // what the client meets after signing in. It is initialised before the constructor body and
    // made anew for each test.
    standin::Player& me = server.MakeMe(standin::Profile::Regular);
};

// Three taps that send one emoji or phrase, in the order opener, tab, item.
struct WayToTalk {
    std::string_view opener, tab, item;
};
// The first two rows go through the avatar menu to a sheet of its own. The last two open the chat
// panel on one tab and cross to the other before choosing, so switching tabs is covered in both
// directions.
constexpr WayToTalk kWaysToTalk[] = {{"BottomSeat/Avatar", "AvatarMenu/Emojis", "EmojiSheet/Emoji16"},
                                     {"BottomSeat/Avatar", "AvatarMenu/Phrases", "PhraseSheet/Phrase4"},
                                     {"PhraseTab", "EmojiTab", "ChatPanel/Emoji2"},
                                     {"EmojiTab", "PhraseTab", "ChatPanel/Phrase6"}};

TEST_F(AmongPeople, WithoutVipNothingIsSaidAndNoVipGiftSent) {
    SitDown();
    for (const WayToTalk& way : kWaysToTalk) {
        Tap({way.opener, way.tab, way.item, "VipRequired/Close"});
        // Closing the notice must not leave the sheet or panel behind it open, or the next row
        // would start from another screen.
        EXPECT_FALSE(player.Sees(way.item));
    }
    // Kept so that the refused gift can be shown to have cost nothing.
    const int gold = Account::yellow;
    Tap({"RightSeat/Gift"});
    TapGift(kChampagne);
    Tap({"VipRequired/Close"});
    EXPECT_THAT(server.Events(standin::kEmojiSend), IsEmpty());
    EXPECT_THAT(server.Events(standin::kGiftSend), IsEmpty());
    EXPECT_EQ(Account::yellow, gold);

    Tap({"BottomSeat/Avatar", "AvatarMenu/Profile", "PlayerPanel/EditName", "VipRequired/Buy"});
    EXPECT_TRUE(player.Sees("VipBuy"));
    EXPECT_FALSE(player.Sees("PlayerPanel"));
}

TEST_F(AmongPeople, TheVipNoticeLeavesTheBiddingFreeAndGoesWithTheTurn) {
    server.config.turnTime = 20s;
    // Makes the player the first bidder, so the turn at which SitDown stops belongs to the bidding
    // and not to the play. The assertion below ends the test if that does not hold.
    server.config.deals.push_back({.firstBidder = 0});
    SitDown();
    ASSERT_EQ(server.View().phase, standin::Phase::Bidding);
    Tap({"EmojiTab", "ChatPanel/Emoji2"});
    EXPECT_TRUE(player.SeesText("Available only for VIP players"));
    for (const char* control : {"TalkMenu/Hearts", "TalkMenu/AllTrumps", "TalkMenu/Pass"}) {
        EXPECT_TRUE(player.CanTap(control)) << control;
    }
    // The notice may appear during a turn that is running, so it must leave the bids tappable and
    // must not cover the partner's seat or the bidding menu.
    const Rect notice = player.Find("VipRequired/Strip").CanvasBounds();
    for (const char* beside : {"TopSeat/NamePlate", "TopSeat/Avatar", "TalkMenu"}) {
        EXPECT_FALSE(notice.Overlaps(player.Find(beside).CanvasBounds())) << beside;
    }
    // The limit of 30 s leaves room for the 20 s turn to time out.
    ASSERT_TRUE(run.WaitUntil([this] { return !server.View().isMyTurn; }, 30));
    run.Wait(0.2);
    EXPECT_FALSE(player.Sees("VipRequired")) << "the turn has timed out";
    EXPECT_THAT(server.Events(standin::kEmojiSend), IsEmpty());
}

TEST_F(AmongPeople, AVipIsHeardFromBothSurfaces) {
    MakeVip();
    SitDown();
    std::vector<Sprite> emojis;
    std::vector<std::string> phrases;
    for (const WayToTalk& way : kWaysToTalk) {
        Tap({way.opener, way.tab, way.item});
        EXPECT_FALSE(player.Sees(way.item));
        // Both surfaces are looked at after each row, so an emoji that appears for a phrase, or
        // the reverse, would lengthen one of the lists and fail the comparison.
        if (const Sprite emoji = PictureOf("BottomSeat/Emoji")) emojis.push_back(emoji);
        if (player.Sees("BottomSeat/ChatCloud")) phrases.push_back(player.TextOf("BottomSeat/ChatCloud"));
        // An emoji stays for about 6 s. With the 0.6 s already spent in Tap, it is gone 7.1 s
        // after sending; a shorter wait would let the next row collect the same one again.
        run.Wait(6.5);
    }
    EXPECT_THAT(emojis, ElementsAre(Art("social/emoji_16"), Art("social/emoji_02")));
    EXPECT_THAT(phrases, ElementsAre("Good Job", "Thanks"));
}

TEST_F(AmongPeople, VipThatRunsOutIsGoneAtOnceAndItsNoticeWaitsForTheEndOfTheHand) {
    // Long enough for the player to be seated as a VIP, and short enough to end within the 150 s
    // wait while the hand stands still.
    me.vipEnd = server.Now() + 90s;
    SitDown();
    // Either sign is enough, so the later EXPECT_FALSE demands that both have gone.
    const auto looksVip = [this] {
        return player.Sees("BottomSeat/Avatar/Vip") || player.Sees("BottomSeat/VipRibbon");
    };
    EXPECT_TRUE(looksVip());
    run.Wait(150);
    EXPECT_FALSE(Account::isVIP);
    EXPECT_FALSE(looksVip());
    EXPECT_TRUE(player.Sees("BottomSeat/Avatar/Simple"));
    EXPECT_FALSE(player.Sees("VipExpired")) << "the hand is still being played";
    Tap({"BottomSeat/Avatar", "AvatarMenu/Emojis", "EmojiSheet/Emoji16", "VipRequired/Close"});
    EXPECT_THAT(server.Events(standin::kEmojiSend), IsEmpty());

    // Finishing the round is what lets the held-back notice appear.
    harness::PlayUntil(client, standin::Phase::RoundOver);
    player.WaitFor("VipExpired", 5);
    player.Tap("VipExpired/Close");
    MenuManager::LeaveLobby();
    harness::WaitForLobby(client);
    EXPECT_TRUE(player.Sees("UpperBar/Plain"));
    EXPECT_FALSE(player.Sees("UpperBar/Vip"));
}

TEST_F(AmongPeople, AnyEmojiIdHasAPictureAndTheLatestStaysItsWholeTime) {
    SitDown();
    // None of these ids has a picture of its own, and 17 is one past the highest emoji used here.
    // Each must fall back to the first picture.
    for (const int id : {0, -7, 17, std::numeric_limits<int>::min()}) {
        Table().Emoji(Table().TopUser().id, id);
        run.Wait(2);
        EXPECT_EQ(PictureOf("TopSeat/Emoji"), Art("social/emoji_01")) << id;
    }
    // Emojis start at 0, 2, 4 and 6 s. If the timer of the second still ran, it would hide the
    // last one at about 8 s. Seen at 5.9 s after its own start and gone at 6.5 s, the last one has
    // had its full time.
    run.Wait(3.9);
    EXPECT_TRUE(player.Sees("TopSeat/Emoji"));
    run.Wait(0.6);
    EXPECT_FALSE(player.Sees("TopSeat/Emoji"));
}

TEST_F(AmongPeople, GoldIsTakenOnlyWhenTheServerConfirms) {
    me.chips.gold = 7;
    SitDown();
    run.Wait(12);  // Past the profile's refresh, which would set the figure too.
    Tap({"RightSeat/Gift"});
    EXPECT_EQ(player.TextOf("GiftSheet/Balance"), "7");
    // With the link stalled the server cannot confirm, so neither the balance nor the present may
    // change yet.
    link.isStalled = true;
    TapGift(kCake);
    run.Wait(2);
    EXPECT_EQ(Account::yellow, 7);
    EXPECT_FALSE(player.Sees("RightSeat/Present"));

    link.isStalled = false;
    run.Wait(4);
    // The cake costs 5, so 7 becomes 2. That is too little for a second cake, which the next gift
    // relies on.
    EXPECT_EQ(Account::yellow, 2);
    EXPECT_THAT(server.Find(Table().RightUser().id)->gifts, ElementsAre(kCake));
    EXPECT_EQ(PictureOf("RightSeat/Present/Picture"), GiftPicture(kCake));

    Tap({"TopSeat/Gift"});
    TapGift(kCake);
    player.WaitFor("NotEnoughGold", 2);
    EXPECT_EQ(Account::yellow, 2);
}

TEST_F(AmongPeople, AnEmptySeatTakesNoGift) {
    SitDown();
    // Returning the table to waiting empties the seats, yet the gift control can still be tapped;
    // the tap must open nothing.
    Table().StartWaiting("micro", false, false);
    Tap({"RightSeat/Gift"});
    EXPECT_FALSE(player.Sees("GiftSheet"));
}

TEST_F(AmongPeople, SeveralGiftsTakeTurnsAndANewOneFliesInFromItsSender) {
    me.gifts = {kRose, kCoffee};
    SitDown();
    const char* shown = "BottomSeat/Present/Picture";
    // Rose comes round again after coffee, which shows that the turns form a cycle. Each change
    // must come within 4.7 s.
    for (const int gift : {kRose, kCoffee, kRose}) {
        EXPECT_TRUE(run.WaitUntil([&] { return PictureOf(shown) == GiftPicture(gift); }, 4.7));
    }
    Table().GiftSent(Table().TopUser().id, me.id, kCake);
    // The wait ends as soon as the new picture is up, so the position read next is the start of
    // the flight, at the sender's seat.
    ASSERT_TRUE(run.WaitUntil([&] { return PictureOf(shown) == GiftPicture(kCake); }, 0.6));
    EXPECT_LT((player.Find(shown).WorldPosition() - player.Find("TopSeat").WorldPosition()).Length(), 1);
    // The new gift keeps its place for longer than a usual turn and has landed at its resting
    // point. Three seconds later the turns go on.
    run.Wait(4.5);
    EXPECT_EQ(PictureOf(shown), GiftPicture(kCake));
    EXPECT_EQ(player.Find(shown).anchoredPosition, Vec2{});
    run.Wait(3);
    EXPECT_NE(PictureOf(shown), GiftPicture(kCake));
}

TEST_F(AmongPeople, TheCatalogueIsCachedReplacedAndLaidOutWithoutGaps) {
    const auto downloads = [&](const char* name) { return server.Requests(fmt::format("/gifts/{}.png", name)).size(); };
    const auto receive = [&](std::string_view gifts) {
        // Emits the reply straight to the listeners. Doubled braces are literal ones to the
        // formatter, and the single pair takes the list of gifts.
        FrontEndManager::onGetGifts.Emit(fmt::format(R"({{"gifts":[{}]}})", gifts));
        run.Wait(1.5);
    };
    // A bool is formatted as true or false, which is already valid JSON.
    const auto gift = [](int id, const char* name, int order, bool show = true) {
        return fmt::format(R"({{"id":{},"name":"{}","order":{},"show":{},"src":"{}/gifts/{}.png"}})", id, name, order,
                           show, harness::StandinLink::kUrl, name);
    };
    me.gifts = {kCake};
    // Without a catalogue at sign-in the player's cake has no picture, so no present is shown
    // until the first list arrives.
    server.faults.replies["getAllGifts"] = {};
    SitDown();
    EXPECT_FALSE(player.Sees("BottomSeat/Present"));

    server.faults.replies["/gifts/coffee.png"] = {.status = 404};
    run.services.files->Write("Gifts/cake.png", "damaged");
    // Cake and rose share order 2 and keep the sequence in which they were sent. Coffee is left
    // out because its picture cannot be fetched, and teddy because it is not to be shown, so it is
    // not even downloaded.
    receive(gift(3, "cake", 2) + "," + gift(2, "coffee", 1) + "," + gift(1, "rose", 2) + "," +
            gift(5, "teddy", 0, false));
    EXPECT_THAT(Tiles(), ElementsAre(kCake, kRose));
    EXPECT_EQ(downloads("teddy"), 0U);
    EXPECT_TRUE(player.Sees("BottomSeat/Present"));
    const Node& last = *player.FindAll("GiftTile").back();
    // The right edge of the last tile meets the edge of its row, so the missing coffee has left no
    // empty place.
    EXPECT_EQ(last.anchoredPosition.x + last.Width(), last.Parent()->Width());

    receive(gift(3, "cake", 0));
    EXPECT_THAT(Tiles(), ElementsAre(kCake));
    // One download over both lists: the damaged file on disk was replaced once, and the second
    // list used the stored copy.
    EXPECT_EQ(downloads("cake"), 1U);
}

TEST_F(AmongPeople, OverlappingSlidesAndLeavingDuringOneLeaveInputOn) {
    SitDown();
    GameMenuManager& hud = *GameMenuManager::Instance();
    // Each call comes 0.2 s after the one before, while a slide is still running and input is
    // switched off. Only the sheet asked for last may remain.
    hud.ShowEmojiPanel();
    run.Wait(0.2);
    EXPECT_FALSE(EventSystem::Current().IsEnabled());
    hud.ShowGiftPanel(me.id);
    run.Wait(0.2);
    hud.ToggleBazarState(true);
    run.Wait(0.2);
    hud.ShowDialoguePanel();
    run.Wait(0.6);
    EXPECT_FALSE(player.Sees("EmojiSheet") || player.Sees("GiftSheet"));
    // The tap also proves that input is on again after the overlapping slides.
    Tap({"PhraseSheet/Backdrop"});

    // Leaving cuts a slide short. Entering a room again needs working input, and the table must
    // come back at its resting position with no sheet open.
    hud.ShowEmojiPanel();
    run.Wait(0.2);
    hud.LeaveTable();
    harness::WaitForLobby(client);
    harness::EnterRoom(client, "micro");
    EXPECT_FALSE(player.Sees("EmojiSheet"));
    EXPECT_EQ(player.Find("Table/Game").anchoredPosition, Vec2{});
}

TEST_F(AmongPeople, EachOtherPersonIsReportedOnce) {
    SitDown();
    Tap({"LeftSeat/Avatar"});
    EXPECT_FALSE(player.Sees("PlayerPanel")) << "a bot has no profile";

    for (const User* seat : {&Table().RightUser(), &Table().TopUser()}) {
        // Named so that the string outlives the views of it passed to Tap.
        const std::string avatar = seat->GetNode().name + "/Avatar";
        Tap({avatar});
        EXPECT_EQ(player.TextOf("PlayerPanel/Name"), server.Find(seat->id)->name);
        EXPECT_FALSE(player.Sees("PlayerPanel/UserId") || player.Sees("PlayerPanel/EditName"));
        // The panel is closed and opened again to show that the report is remembered and not
        // merely drawn on the open panel.
        Tap({"PlayerPanel/Report", "PlayerPanel/Close", avatar});
        EXPECT_EQ(player.TextOf("PlayerPanel/Report"), "Reported");
        EXPECT_FALSE(player.CanTap("PlayerPanel/Report"));
        Tap({"PlayerPanel/Backdrop"});

        const auto report = server.Requests("reportUser").back().fields;
        EXPECT_THAT(report, Contains(Pair("reportUserId", std::to_string(seat->id))));
        // The partner sits at the top, so only a report about that seat carries teammate 1.
        EXPECT_THAT(report, Contains(Pair("teammate", seat == &Table().TopUser() ? "1" : "0")));
    }
    EXPECT_THAT(server.Requests("reportUser"), SizeIs(2));
    Tap({"BottomSeat/Avatar", "AvatarMenu/Profile"});
    EXPECT_EQ(player.TextOf("PlayerPanel/Name"), me.name);
    EXPECT_FALSE(player.Sees("PlayerPanel/Report"));
}

TEST_F(AmongPeople, TheStripHoldsItsOwnersBadgesAndLeadsToThemOnlyFromTheLobby) {
    // The centred item is the one drawn largest. The result is the level of its active badge, or 0
    // if it has none. The strip must hold at least one item, as the maximum is dereferenced.
    const auto centredLevel = [&] {
        const auto items = player.FindAll("PlayerPanel/Item");
        int level = 0;
        (*std::ranges::max_element(items, {}, [](const Node* item) { return item->scale.x; }))->Visit([&](Node& node) {
            if (const auto* badge = node.Get<Badge>(); badge && node.IsActive()) level = badge->Level();
        });
        return level;
    };
    const auto tapCentred = [&] {
        player.TapAt(player.Find("PlayerPanel/BadgeStrip").CanvasBounds().Centre());
        run.Wait(1.5);
    };
    SitDown();
    UserInfoPanel::ShowUserPanel({.userId = -1, .badgeLevels = {{"luckyThree", 2}}});
    run.Wait(0.6);
    EXPECT_EQ(centredLevel(), 2);
    tapCentred();
    // At the table the tap on the badge must lead nowhere, so the panel is still open.
    ASSERT_TRUE(player.Sees("PlayerPanel"));
    // A second profile without badges must not keep the level 2 of the one before.
    UserInfoPanel::ShowUserPanel({.userId = -2});
    run.Wait(0.6);
    EXPECT_EQ(centredLevel(), 0);

    GameMenuManager::Instance()->LeaveTable();
    harness::WaitForLobby(client);
    Tap({"UpperBar/Player"});
    EXPECT_EQ(centredLevel(), 5);
    tapCentred();
    EXPECT_FALSE(player.Sees("PlayerPanel"));
    EXPECT_TRUE(player.Sees("Board/List/luckyThree"));
    EXPECT_GT(player.Find("Board/List/Content").anchoredPosition.y, 0) << "the list has gone to its row";
}

TEST_F(AmongPeople, TheOwnProfileOpensFromTheLobby) {
    MakeVip();
    // 189 of 250 is 75.6 percent, which is shown as 75%.
    me.games = 250;
    me.wins = 189;
    harness::SignIn(client);
    Tap({"UpperBar/Player"});
    EXPECT_THAT(player.Texts("PlayerPanel"),
                testing::IsSupersetOf({me.name, std::to_string(me.id), std::string{"250"}, std::string{"75%"}}));
    EXPECT_THAT(player.TextOf("PlayerPanel/VipDays"), testing::HasSubstr("3"));
    EXPECT_NEAR(player.Find("PlayerPanel/VipExperience").Get<Slider>()->Value(), Account::LevelProgress(), 0.01);
    Tap({"PlayerPanel/EditName"});
    EXPECT_TRUE(player.Sees("VipEditName"));
    EXPECT_FALSE(player.Sees("PlayerPanel"));

    // With no games played the rate of 0.9 must be ignored, both in the text and in the ring.
    UserInfoPanel::ShowUserPanel({.userId = -1, .total = 0, .rate = 0.9F});
    run.Wait(1.2);
    EXPECT_EQ(player.TextOf("PlayerPanel/Percent"), "0%");
    EXPECT_EQ(player.Find("PlayerPanel/Ring").Get<Image>()->fillAmount, 0);
}

TEST_F(AmongPeople, TheWinRateShowsItsWholePercent) {
    me.games = 100;
    // As a float 0.53 is about 0.52999997, and a hundred times that, simply cut off, would read
    // 52.
    me.wins = 53;
    harness::SignIn(client);
    Tap({"UpperBar/Player"});
    EXPECT_EQ(player.TextOf("PlayerPanel/Percent"), "53%");

    // Fractions are cut and not rounded, so 0.999 stays at 99%, while the tiny float error in 0.29
    // must not turn 29 into 28.
    for (const auto& [rate, shown] : {std::pair{0.29F, "29%"}, {0.756F, "75%"}, {0.999F, "99%"}, {1.F, "100%"}}) {
        UserInfoPanel::ShowUserPanel({.userId = -1, .total = 10, .rate = rate});
        run.Wait(0.2);
        EXPECT_EQ(player.TextOf("PlayerPanel/Percent"), shown) << rate;
    }
}

}  // namespace
}  // namespace orvenda
