#include "harness/lobby_steps.hpp"
#include "journeys/journey.hpp"
#include "lobby/menu_manager.hpp"
#include "lobby/pop_ups.hpp"
#include "net/front_end_manager.hpp"
#include "platform/purchases.hpp"
#include "platform/sandbox.hpp"
#include "platform/videos.hpp"
#include "store/clock_text.hpp"
#include "store/fast_game_popup.hpp"
#include "store/iap_manager.hpp"
#include "store/price_label.hpp"
#include "store/real_card_gift_submit_form.hpp"

namespace orvenda {
namespace {

using namespace std::chrono_literals;
using driver::Player;
using harness::Navigate;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

// Seconds to wait after a purchase until the counters have reached their new values and the flying
// gold has gone.
constexpr double kCountUp = 3.5;

class Shopping : public Journey {
protected:
    // The argument names the lobby control to go through, so a test can enter by the VIP, free
    // chips or discount route. It signs in as well, so it needs no earlier sign-in.
    void OpenStore(std::string_view by = "ToStore") {
        harness::SignIn(client);
        Navigate(client, by);
    }

    // Outcome0 is the sandbox's answer that completes a purchase; 1 and 2 refuse it. The call
    // returns without waiting for the server, so callers wait before they look at chips or
    // receipts.
    void Buy(std::string_view pack) {
        player.TapWhenReady(pack);
        player.TapWhenReady("Sandbox/Outcome0");
    }

    // The counters run up to a new balance over some time, so a call made too soon after a gain
    // compares a number that is still moving.
    void ExpectCountersAsOnServer() const {
        EXPECT_EQ(Player::TextOf("UpperBar/RedChips"), std::to_string(me.chips.red));
        EXPECT_EQ(Player::TextOf("UpperBar/GoldChips"), std::to_string(me.chips.gold));
        EXPECT_EQ(Player::TextOf("UpperBar/GreenChips"), std::to_string(me.chips.green));
    }

    // Needs at least one buy_chips request on record, as back() on an empty list is undefined. A
    // request without a receipt makes at() throw.
    std::string LastReceipt() const { return server.Requests("buy_chips").back().fields.at("receipt"); }
    std::size_t ConfigRequests() const { return server.Requests("getGameConfig").size(); }

    // Typing names no target, so the tap has to come first to choose the field.
    void Write(std::string_view field, std::string_view text) {
        player.Tap(field);
        player.Type(text);
    }

    // The order of these two members matters: the copy below is initialised from this reference,
    // before a test can change the balance.
    standin::Player& me = server.MakeMe(standin::Profile::Regular);
    const standin::Chips before = me.chips;
};

TEST(StoreTexts, PricesAndWaits) {
    EXPECT_EQ(PriceLabel("USD", "1.99"), "$1.99");
    EXPECT_EQ(PriceLabel("BGN", "3.50"), "лв.3.50");
    // A currency without a sign of its own is shown by its code, with no space before the amount.
    EXPECT_EQ(PriceLabel("EUR", "5.49"), "EUR5.49");
    // The argument is in milliseconds, and parts of a second are dropped: 3,600,500 ms gives
    // exactly one hour. Whole days are dropped too: 90,061,000 ms is 25 hours, 1 minute and 1
    // second, and reads 01:01:01. A negative wait reads as zero.
    EXPECT_EQ(ClockText(3'600'500), "01:00:00");
    EXPECT_EQ(ClockText(90'061'000), "01:01:01");
    EXPECT_EQ(ClockText(-500), "00:00:00");
}

TEST_F(Shopping, BuysAPackOfEachKind) {
    OpenStore();
    FrontEndManager::instance->GetGameConfig();  // A second reading must not wire the packs twice.
    int goldPurchases = 0;
    IAPManager::instance->onGoldChipPurchased.Connect(*IAPManager::instance, [&goldPurchases] { ++goldPurchases; });
    run.Wait(0.5);
    EXPECT_THAT(Player::Texts("RedPacks/Pack2"), ElementsAre("30000", "BEST SELLER", "$3.99"));

    // Both refusals must leave the pack for sale and send nothing to the server. The count of
    // three requests further down would show a stray one.
    for (const char* refusal : {"Sandbox/Outcome1", "Sandbox/Outcome2"}) {
        player.TapWhenReady("RedPacks/Pack2");
        player.TapWhenReady(refusal);
    }
    Buy("RedPacks/Pack2");
    player.TapWhenReady("GoldTab");
    EXPECT_FALSE(Player::Sees("RedPacks"));
    Buy("GoldPacks/Pack3");
    run.Wait(kCountUp);
    // The flight of the gold pack has to be over here, or the wait for the VIP pack's flight below
    // could be met by the old one.
    EXPECT_FALSE(Player::Sees("GoldFlight"));
    player.Tap("VipTab");
    Buy("VipPacks/Pack1");
    player.WaitFor("GoldFlight", 1);
    EXPECT_EQ(Player::TextOf("GoldFlight"), "30");
    run.Wait(kCountUp);

    EXPECT_FALSE(Player::Sees("GoldFlight"));
    ASSERT_THAT(server.Requests("buy_chips"), SizeIs(3));
    EXPECT_THAT(server.Requests("buy_chips")[0].fields.at("params"), HasSubstr(R"("currency":"USD","amount":"3.99")"));
    // The fields stand in the order red, green, gold. The gold is 500 from the gold pack and the
    // 30 seen in flight from the VIP pack, 530 in all.
    EXPECT_EQ(me.chips, (standin::Chips{before.red + 30'000, before.green + 150, before.gold + 530}));
    // The VIP pack brings gold too, but it must not count as a purchase of gold chips.
    EXPECT_EQ(goldPurchases, 1);
    EXPECT_TRUE(Account::isVIP);
    ExpectCountersAsOnServer();

    PopUps::NotEnoughChips(2);
    Buy("NotEnoughGold/Pack3/Buy");
    run.Wait(0.5);
    EXPECT_THAT(LastReceipt(), HasSubstr("zr.500.goldchip"));
}

TEST_F(Shopping, AReceiptThatFailsArrivesAfterARestartAndOnlyOnce) {
    // Only the first request fails; the next one gets the server's usual answer.
    server.faults.replies["buy_chips"] = {.status = 503, .times = 1};
    OpenStore();
    Buy("RedPacks/Pack1");
    run.Wait(kCountUp);
    EXPECT_EQ(me.chips, before);
    EXPECT_THAT(run.TakeExceptions(), ElementsAre(HasSubstr("503")));
    const std::string receipt = LastReceipt();

    // The first restart sends the kept receipt again, which makes two requests. The second must
    // add none, so both rounds expect the same count, the same receipt and a single gain of
    // 13,000.
    for (int restart = 0; restart < 2; ++restart) {
        harness::SignIn(client);
        run.Wait(kCountUp);
        EXPECT_THAT(server.Requests("buy_chips"), SizeIs(2));
        EXPECT_EQ(LastReceipt(), receipt);
        EXPECT_EQ(me.chips.red, before.red + 13'000);
        ExpectCountersAsOnServer();
    }
}

/// The platform's store, as it is where its catalogue lacks a product.
class WithoutProduct final : public platform::PurchaseService {
public:
    // Takes over the wrapped store, which then lives as long as this object.
    WithoutProduct(std::unique_ptr<platform::PurchaseService> store, std::string missing)
        : _store(std::move(store)), _missing(std::move(missing)) {}

    void Initialize(const std::vector<std::string>& ids, platform::PurchaseListener listener) override {
        _store->Initialize(ids, std::move(listener));
    }
    // Hides the one product by answering null, and leaves purchases and confirmations to the
    // wrapped store.
    const platform::Product* ProductWithId(std::string_view id) const override {
        return id == _missing ? nullptr : _store->ProductWithId(id);
    }
    void InitiatePurchase(const platform::Product& product) override { _store->InitiatePurchase(product); }
    void ConfirmPendingPurchase(const platform::Purchase& purchase) override {
        _store->ConfirmPendingPurchase(purchase);
    }

private:
    std::unique_ptr<platform::PurchaseService> _store;
    std::string _missing;
};

TEST_F(Shopping, AProductTheStoreLacksHasNoPriceAndHoldsNothingElseUp) {
    server.faults.replies["buy_chips"] = {.status = 503, .times = 1};
    OpenStore();
    Buy("RedPacks/Pack1");
    run.Wait(kCountUp);
    EXPECT_THAT(run.TakeExceptions(), ElementsAre(HasSubstr("503")));

    // The run is stopped before its purchase service is exchanged. The old service is moved into
    // the wrapper rather than built anew, so the purchase still pending in it can be delivered at
    // the next sign-in.
    run.Stop();
    run.services.purchases = std::make_unique<WithoutProduct>(std::move(run.services.purchases), "zr.1month.vip");
    OpenStore("ToVip");
    run.Wait(kCountUp);
    EXPECT_EQ(me.chips.red, before.red + 13'000) << "the pending purchase is delivered";
    EXPECT_THAT(Player::Texts("VipPacks/Pack2"), Not(Contains(HasSubstr("$"))));
    EXPECT_THAT(Player::Texts("VipPacks/Pack3"), Contains("$29.99"));
    player.Tap("VipPacks/Pack2");
    run.Wait(0.5);
    EXPECT_FALSE(Player::Sees("Sandbox/Outcome0")) << "it can't be bought";
    player.Tap("VipPacks/Pack3");
    player.WaitFor("Sandbox/Outcome0");  // The packs are wired.
    // Refuses the purchase, so the comparison of the counters at the end is not disturbed by a
    // further gain.
    player.Tap("Sandbox/Outcome1");

    server.config.videoChips = 800;
    FrontEndManager::instance->GetGameConfig();
    Navigate(client, "BuyChips/Back");
    Navigate(client, "ToFreeChips");
    EXPECT_THAT(Player::Texts("FreeChips/Offers"), Contains("+800")) << "the configuration is read past the store";
    ExpectCountersAsOnServer();
}

TEST_F(Shopping, WithoutAPurchaseServiceTheStoreStaysShutAndTheLobbyUsable) {
    run.services.purchases = std::make_unique<platform::UnavailablePurchaseService>();
    harness::SignIn(client);
    // Counted after the sign-in, so that the two requests expected below belong to the tap on the
    // store and to the VIP notice.
    const std::size_t asked = ConfigRequests();
    player.TapWhenReady("ToStore");
    run.Wait(1);
    PopUps::VIP_Required();
    run.Wait(1);

    EXPECT_EQ(ConfigRequests(), asked + 2);
    EXPECT_FALSE(Player::Sees("BuyChips"));
    EXPECT_FALSE(Player::Sees("VipRequired"));
    EXPECT_TRUE(Player::CanTap("ToCashGames"));
}

TEST_F(Shopping, ADiscountIsShownAndSoldUntilItEnds) {
    // The first number is the factor by which a pack grows, the second the time at which the offer
    // ends by the server's clock.
    me.discount = {3, server.Now() + 30s};
    OpenStore("DiscountBanner/Banner");
    EXPECT_FALSE(Player::Sees("DiscountBanner"));
    // The pack's 30,000 times 3 gives 90,000, with the plain amount still listed beside it. The
    // price stays the same.
    EXPECT_THAT(Player::Texts("RedPacks/Pack2"), ElementsAre("90000", "30000", "3X", "$3.99"));
    Buy("RedPacks/Pack3");
    run.Wait(10);
    // A discounted pack is a product of its own, with the factor in its id. Once the discount is
    // over the plain id must be sold again.
    EXPECT_THAT(LastReceipt(), HasSubstr("zrx3.65000.red"));

    // Opening the store again does not prolong it, and it ends even when the server can't be asked.
    Navigate(client, "BuyChips/Back");
    Navigate(client, "ToStore");
    // Set after the store has been opened again, so that this opening still gets its
    // configuration. From here on the client has to end the discount by its own count of time.
    server.faults.replies["getGameConfig"] = {};
    const std::size_t asked = ConfigRequests();
    ASSERT_TRUE(run.WaitUntil([this] { return server.Now() > me.discount.end + 1500ms; }));
    EXPECT_EQ(Player::TextOf("RedPacks/Pack2"), "30000");
    Buy("RedPacks/Pack3");
    run.Wait(kCountUp);
    EXPECT_THAT(LastReceipt(), HasSubstr("zr.65000.red"));
    // The client asks once when the time is up. That request fails, which accounts for the single
    // exception below.
    EXPECT_EQ(ConfigRequests(), asked + 1);
    EXPECT_THAT(run.TakeExceptions(), ElementsAre(HasSubstr("GetGameConfig")));
    ExpectCountersAsOnServer();
    EXPECT_EQ(Player::Find("ToCashGamesHolder").scale.x, 1) << "it ended while the banner was hidden";

    // The faults must go first, or the new discount would never reach the client. With a factor of
    // 2 the pack shows 60,000.
    server.faults.replies.clear();
    me.discount = {2, server.Now() + 1h};
    FrontEndManager::instance->GetGameConfig();
    run.Wait(0.5);
    EXPECT_EQ(Player::TextOf("RedPacks/Pack2"), "60000") << "a later configuration reaches the store";
}

TEST_F(Shopping, TheBannerCountsDownOverTheRoomsAndGivesItsRoomBack) {
    harness::SignIn(client);
    run.Wait(0.5);
    EXPECT_FALSE(Player::Sees("DiscountBanner"));
    // Emits a configuration straight to the client's listeners, without the server, so that a test
    // can set the remaining milliseconds exactly.
    const auto offer = [this](int type, int milliseconds) {
        const auto discount = JsonNode::Object({{"discountType", type}, {"discountTimer", milliseconds}});
        FrontEndManager::onGameConfig.Emit(JsonNode::Object({{"discount", discount}}));
        run.Wait(0.5);
    };
    offer(3, 1500);
    EXPECT_FALSE(Player::Sees("DiscountBanner")) << "its first tick is its last";
    // 7,200,000 ms are two hours. Half a second later the clock has dropped below them and reads
    // 01:59:59.
    offer(3, 7'200'000);
    EXPECT_THAT(Player::Texts("DiscountBanner"), ElementsAre("01:59:59", "GET   X", "3"));
    // The same node is looked at again after the banner has gone: its scale is 2 beside the banner
    // and 2.4 without it.
    const Node& rooms = Player::Find("RoomsHolder");
    EXPECT_EQ(rooms.scale.x, 2);

    harness::CentreRoom(client, "big");
    offer(4, 4000);
    EXPECT_THAT(Player::Texts("DiscountBanner"), ElementsAre("00:00:03", "GET   X", "4"));
    // With the half second waited in the helper this makes the full 4 seconds of the offer.
    run.Wait(3.5);
    EXPECT_FALSE(Player::Sees("DiscountBanner"));
    EXPECT_FLOAT_EQ(rooms.scale.x, 2.4F);
    harness::CentreRoom(client, "micro");
}

TEST_F(Shopping, VipNoticesLeadToTheStoreInTheLobbyAndToAPopUpAtTheTable) {
    harness::SignIn(client);
    run.Wait(0.5);
    PopUps::VIP_Required();
    run.Frame();
    player.Tap("VipRequired/Info");
    run.Frame();
    Navigate(client, "VipInfo/Buy");
    EXPECT_TRUE(Player::CanTap("VipPacks/Pack1"));

    Navigate(client, "BuyChips/Back");
    // At a table the way to the store is closed, so the notice must lead to a pop-up that sells
    // the packs on the spot, and the purchase must not end the game.
    harness::EnterRoom(client, "training");
    PopUps::VIP_Expired();
    run.Frame();
    player.Tap("VipExpired/Buy");
    run.Frame();
    EXPECT_THAT(Player::Texts("VipBuy/Pack2"), Contains("$4.99"));
    Buy("VipBuy/Pack2");
    run.Wait(kCountUp);
    EXPECT_TRUE(MenuManager::inGame);
    EXPECT_TRUE(Account::isVIP);
    // Account::yellow is the client's own count of gold chips.
    EXPECT_EQ(Account::yellow, before.gold + 110);
}

TEST_F(Shopping, AVipNameIsCheckedBeforeItIsSent) {
    harness::SignIn(client);
    PopUps::VIP_EditName();
    run.Wait(1);
    // Two letters are too few, though the message that refuses them speaks of the upper limit.
    Write("VipEditName/Nickname", "Яя");
    player.Tap("VipEditName/Save");
    EXPECT_THAT(Player::TextOf("VipEditName/Error"), StartsWith("Max 12 characters"));

    player.Tap("VipEditName/Nickname");
    // Moves the caret behind the text already there, so that "_7" is added to it and the name
    // becomes "Яя_7".
    player.Press(platform::Key::End);
    player.Type("_7");
    player.Tap("VipEditName/Save");
    run.Wait(0.2);
    EXPECT_FALSE(Player::Sees("VipEditName"));
    EXPECT_EQ(Player::TextOf("UpperBar/Name"), "Яя_7");
    // One request for two taps on Save: the refused name was never sent.
    ASSERT_THAT(server.Requests("changeVipName"), SizeIs(1));
    EXPECT_EQ(server.Requests("changeVipName")[0].fields.at("vipName"), "Яя_7");
}

TEST_F(Shopping, ARealCardTileTakesTurnsWhileTheStoreIsShown) {
    server.config.realCardOffer = true;
    OpenStore();
    const Node& offer = Player::Find("RedPacks/Pack1/RealCard");
    EXPECT_FALSE(offer.IsActive());
    // A pass lasts 2 + 1.9 = 3.9 seconds, so the checks lie about that far apart, and the tile has
    // to change sides between them. The purchase is made while the plain pack is shown, and adds
    // its own time to the second pass.
    for (const bool isOffer : {true, false, true}) {
        run.Wait(2);
        EXPECT_EQ(offer.IsActive(), isOffer);
        if (!isOffer) Buy("RedPacks/Pack2");
        run.Wait(1.9);
    }
    EXPECT_FALSE(Player::Sees("RealCardForm")) << "another pack earns no gift";
    Navigate(client, "BuyChips/Back");
    // Longer than one pass above, so a tile that still took turns behind the closed store would
    // have had time to show up.
    run.Wait(5);
    EXPECT_FALSE(offer.IsActive());

    Navigate(client, "ToVip");
    Buy("VipPacks/Pack3");
    // Giving up the gift takes two steps, and neither may send the form.
    player.TapWhenReady("RealCardForm/Cancel");
    player.TapWhenReady("SureCancel/Yes");
    EXPECT_FALSE(Player::Sees("RealCardForm"));
    EXPECT_THAT(server.Requests("giveGiftCards"), IsEmpty());
}

TEST_F(Shopping, TheDeliveryFormIsRefusedAndThenAccepted) {
    server.config.realCardOffer = true;
    server.config.acceptsRealCardForm = false;
    // The saved country is not among the form's choices, so the form starts without one, and the
    // city stays locked until a country is chosen. No city is saved either, which leaves two
    // fields to warn about.
    me.deliveryDetails = {{"fullName", "Ana Koleva"}, {"email", "ana@example.com"}, {"country", "Atlantis"},
                          {"address", "1 Vitosha"},   {"zipCode", "1000"},          {"phone", "0888"}};
    OpenStore();
    Buy("RedPacks/Pack1");
    player.WaitFor("RealCardForm");
    run.Wait(0.5);
    EXPECT_EQ(Player::TextOf("RealCardForm/country"), "Country*");
    EXPECT_FALSE(Player::CanTap("RealCardForm/city"));

    player.Tap("RealCardForm/Submit");
    EXPECT_TRUE(Player::Sees("country/Warning") && Player::Sees("city/Warning"));
    EXPECT_FALSE(Player::Sees("email/Warning"));
    player.Tap("RealCardForm/country");
    // The second option is Afghanistan, as the code AF and the name stored at the end show.
    player.Tap(*Player::FindAll("RealCardForm/Option").at(1));
    Write("RealCardForm/city", "Kabul");
    EXPECT_FALSE(Player::Sees("country/Warning") || Player::Sees("city/Warning"));
    EXPECT_EQ(Player::Find("RealCardForm").Get<RealCardGiftSubmitForm>()->GetSelectedCountryCode(), "AF");
    // The first Submit was stopped by the form's own check, before any request.
    EXPECT_THAT(server.Requests("giveGiftCards"), IsEmpty());

    player.Tap("RealCardForm/Submit");
    player.TapWhenReady("RealCardForm/Fail/Done");
    // The form keeps its entries after the server's refusal, so the second attempt needs nothing
    // typed again.
    server.config.acceptsRealCardForm = true;
    player.Tap("RealCardForm/Submit");
    player.TapWhenReady("RealCardForm/Success/Done");
    EXPECT_FALSE(Player::Sees("RealCardForm"));
    EXPECT_EQ(me.deliveryDetails["country"], "Afghanistan");
    EXPECT_EQ(me.deliveryDetails["city"], "Kabul");
    EXPECT_EQ(me.deliveryDetails["fullName"], "Ana Koleva");
    ExpectCountersAsOnServer();
}

/// Once for each network.
class Watching : public Shopping, public testing::WithParamInterface<std::string> {
protected:
    // The network that comes first is one the client does not know, and it must pass over it to
    // the one under test. The setting is in place before any sign-in.
    Watching() { server.config.videoNetworks = {"unknown", GetParam()}; }
};

INSTANTIATE_TEST_SUITE_P(Networks, Watching, testing::Values("admob", "second"));

TEST_P(Watching, OnlyAFinishedVideoEarnsChips) {
    OpenStore("ToFreeChips");
    EXPECT_THAT(Player::Texts("FreeChips/Offers"), ElementsAre("Watch video", "+500", "FREE CHIPS"));
    player.Tap("FreeChips/Video");
    player.WaitFor("Sandbox/Skip");
    EXPECT_THAT(Player::TextOf("Sandbox/Picture/Title"), HasSubstr(GetParam() == "admob" ? "first" : "second"));
    player.TapWhenReady("Sandbox/Skip");
    player.TapWhenReady("FreeChips/Video");
    // Compares with the balance from before the skipped video, and ends once the server has paid
    // for the finished one.
    ASSERT_TRUE(run.WaitUntil([this] { return me.chips != before; })) << "the video runs to its end";
    run.Wait(0.5);
    ExpectCountersAsOnServer();
    // The last digit is left open, as the seconds run on: anything from 00:01:50 to 00:01:59 will
    // do.
    EXPECT_THAT(Player::TextOf("Clapperboard/Timer"), StartsWith("00:01:5"));

    // While the wait runs the tap must start no video, so the server hears of a single viewing.
    player.Tap("FreeChips/Video");
    run.Wait(0.5);
    EXPECT_FALSE(run.services.sandbox->Playing());
    EXPECT_THAT(server.Requests("video_viewed"), SizeIs(1));
}

TEST_P(Watching, AFastGameCostsOneVideo) {
    harness::SignIn(client);
    harness::AskForGame(client, "fast");
    player.TapWhenReady("FastGame/Watch");
    player.TapWhenReady("Sandbox/Fail");
    run.Wait(0.5);
    EXPECT_FALSE(Player::Sees("FastGame"));
    player.Tap("NoAds/Close");
    run.Wait(0.5);
    EXPECT_EQ(server.View().phase, standin::Phase::None);

    harness::AskForGame(client, "fast");
    player.TapWhenReady("FastGame/Watch");
    player.TapWhenReady("Sandbox/Finish");
    ASSERT_TRUE(
        run.WaitUntil([this] { return MenuManager::inGame && server.View().phase == standin::Phase::Bidding; }));
    EXPECT_EQ(server.View().roomType, "fast");
    // The mark of a watched video is cleared once the game has begun, so it can't pay for another.
    // The server is told of no viewing, since the reward was the game and not chips.
    EXPECT_FALSE(FastGamePopup::videoViewed);
    EXPECT_THAT(server.Requests("video_viewed"), IsEmpty());

    MenuManager::LeaveLobby();
    harness::WaitForLobby(client);
    run.Wait(1);
    ExpectCountersAsOnServer();
}

TEST_F(Shopping, TheNextNetworkStepsInAndWithNoneThereIsNoVideo) {
    // Swapping puts an unavailable network in the client's place and keeps the working one alive
    // in this object until the test ends.
    const auto none = platform::MakeUnavailableVideos();
    std::swap(run.services.videos->admob, none->admob);
    OpenStore("ToFreeChips");
    player.Tap("FreeChips/Video");
    player.TapWhenReady("Sandbox/Skip");

    std::swap(run.services.videos->second, none->second);
    player.TapWhenReady("FreeChips/Video");
    player.TapWhenReady("NoAds/Close");
    run.Wait(0.5);
    EXPECT_TRUE(Player::CanTap("FreeChips/Back"));
    // The one video that did play was skipped, so nothing was earned.
    EXPECT_EQ(me.chips, before);
    ExpectCountersAsOnServer();
}

TEST_F(Shopping, TheFastGamesWaitRunsWhileItsPopUpIsShut) {
    me.nextFastGameVideo = server.Now() + 15s;
    harness::SignIn(client);
    harness::AskForGame(client, "fast");
    run.Wait(0.5);
    EXPECT_FALSE(Player::CanTap("FastGame/Watch"));
    EXPECT_THAT(Player::TextOf("FastGame/Timer"), StartsWith("00:00:"));
    player.Tap("FastGame/Close");

    // The pop-up is shut during this wait. When it opens again it must reckon from the server's
    // time and not go on from where its timer stood.
    ASSERT_TRUE(run.WaitUntil([this] { return server.Now() > me.nextFastGameVideo + 1s; }));
    harness::AskForGame(client, "fast");
    run.Wait(0.5);
    EXPECT_TRUE(Player::CanTap("FastGame/Watch"));
    EXPECT_FALSE(Player::Sees("FastGame/Timer"));
}

}  // namespace
}  // namespace orvenda
