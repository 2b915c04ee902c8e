#include "foundation/account.hpp"
#include "gallery/gallery.hpp"
#include "harness/lobby_steps.hpp"
#include "harness/staged_table.hpp"
#include "harness/table_steps.hpp"
#include "scenes/kit/tokens.hpp"

namespace orvenda::gallery {
namespace {

using namespace harness::staged;

constexpr float kTurn = 20'000;

// The avatars go on after setUsers, for the right seat and the partner only; the other two seats
// stay as the seating made them.
void Seat(GameManager& table, const Seating& seating) {
    table.setUsers(seating);
    table.setUserAvatar(kit::WomanAvatar(), kRight);
    table.setUserAvatar(kit::ManAvatar(), kPartner);
}

void DealAndBid(Visit& visit, GameManager& table) {
    // Each letter stands for one card: five are dealt for the bidding, and three more follow once
    // it is over, which makes a hand of eight.
    table.CardsForPlayer({.cards = Cards("efuwp"), .animate = true, .isBazar = true});
    visit.run.Wait(2.6);
    visit.Shoot("table-deal");
    visit.run.Wait(4);
    // Opens the bidding with the right seat. After that each Talked names who spoke and who is
    // next, so the nextUsers of one call must match the userId of the following one.
    table.Next({.userId = kRight, .timeout = kTurn, .isBazar = true});
    table.Talked({.userId = kRight, .cardType = 0, .nextUsers = {kPartner, 0}, .timeout = kTurn});
    table.Talked({.userId = kPartner, .pass = true, .nextUsers = {kLeft, 0}, .timeout = kTurn});
    table.Talked({.userId = kLeft, .cardType = 1, .nextUsers = {kMe, 0}, .timeout = kTurn});
    visit.run.Wait(3);
    visit.Shoot("table-bidding");

    table.Talked({.userId = kMe, .cardType = 2, .nextUsers = {kRight, 0}, .timeout = kTurn});
    // Either player of the doubled team may answer, so nextUsers holds two ids and LongTimer runs
    // for both. Where one player is next, the second place is 0.
    table.Talked({.userId = kRight, .isContra = true, .nextUsers = {kPartner, kMe}, .timeout = kTurn});
    table.LongTimer({kPartner, kMe}, kTurn);
    visit.run.Wait(2);
    visit.Shoot("table-contra");

    table.Talked({.userId = kMe, .isRecontra = true, .nextUsers = {kRight, 0}, .timeout = kTurn});
    table.LongTimer({kRight, 0}, kTurn);
    // Repeats the outcome of the calls above: the player's own bid of type 2, doubled by the right
    // seat and redoubled by the player.
    table.FirstPlay({.userId = kMe, .cardType = 2, .contraUser = kRight, .recontraUser = kMe});
    // The indices are the places of the new cards in the full hand: g at 2, v at 4 and B at 7 turn
    // efuwp into efguvwpB.
    table.CardsForPlayer({.cards = Cards("gvB"), .lastIndices = {2, 4, 7}, .animate = true, .isBazar = true});
    visit.run.Wait(4.5);
}

void PlayTricks(Visit& visit, GameManager& table) {
    // Plays the first card of the string and hands the turn to next, who has to be the player of
    // the following call.
    const auto play = [&](int userId, std::string_view card, int next) {
        table.CardPlayed(Cards(card)[0], userId, 0);
        table.Play(next, kTurn);
        visit.run.Wait(0.5);
    };
    play(kRight, "h", kPartner);
    play(kPartner, "a", kLeft);
    play(kLeft, "d", kMe);
    table.AnnouncementPublish(kLeft, {"tierce", "quarte"});
    // Allows e, f and g from the dealt hand; the card the player plays below, e, is one of them.
    table.ValidCards(Cards("efg"));
    // Brings up the offer whose Announce button is tapped after the picture, so it must come
    // before that tap.
    table.AnnouncementOffer(Cards("uvw"));
    visit.run.Wait(1);
    visit.Shoot("table-declaration");

    visit.player.Tap("Declaration/Announce");
    play(kMe, "e", kRight);
    // Lists the finished trick in the order it was played, h, a, d, e. The right seat wins it and
    // so leads the next one.
    table.LastHandCards({.cards = {{{0, 7}, {0, 0}, {0, 3}, {0, 4}}}, .winnerUser = kRight, .startFrom = 1});
    table.UpdateRoundScore({0, 23});
    visit.run.Wait(1.5);
    table.AnnouncementShow(kLeft, 0, Cards("ijkl"));
    table.AnnouncementShow(kPartner, 0, Cards("qrs"));
    table.AnnouncementPublish(kMe, {"blot"});
    visit.run.Wait(1);
    visit.Shoot("table-declared");

    play(kRight, "F", kPartner);
    play(kPartner, "D", kLeft);
    play(kLeft, "y", kMe);
    // The last play left the turn with the player, and no card follows, so the picture shows a
    // turn still open with B as the one card allowed.
    table.ValidCards(Cards("B"));
    visit.run.Wait(5);
    visit.Shoot("table-play");
}

void Round(Visit& visit) {
    GameManager& table = OpenTable(visit);
    visit.run.Wait(1.2);
    visit.Shoot("table-empty");
    Seat(table, Players());
    visit.run.Wait(1.4);
    visit.Shoot("table-greeting");
    DealAndBid(visit, table);
    PlayTricks(visit, table);
    // Comes last, because the settings open over the table and nothing here closes them.
    visit.player.Tap("TableSettingsButton");
    visit.run.Wait(0.6);
    visit.Shoot("table-settings");
}

void VipSeat(Visit& visit) {
    GameManager& table = OpenTable(visit, "professional");
    // VIP is set both on the account and on the player's place in the seating, and before Seat
    // hands that seating to the table.
    Account::isVIP = true;
    Seating seating = Players();
    seating.players[0].isVIP = true;
    Seat(table, seating);
    // Deals the whole hand of eight at once, without animation, since this tour skips the bidding.
    table.CardsForPlayer({.cards = Cards("cehtxmoF")});
    table.setLastSessionInfo({.roundScores = {104, 58}, .globalScores = {128, 146}});
    table.setLastSessionBazarInfo({.userId = kPartner, .cardType = 5, .contraUser = kLeft, .recontraUser = kPartner},
                                  kBazarOver);
    table.Play(kMe, kTurn);
    visit.run.Wait(4);
    visit.Shoot("table-vip");
    visit.player.Tap("BottomSeat/Avatar");
    visit.run.Wait(0.6);
    visit.Shoot("table-seat-menu");
}

/// The table as the whole client reaches it.
void LiveGame(Visit& visit) {
    visit.server.MakeMe(standin::Profile::Regular);
    harness::SignIn(visit);
    harness::EnterRoom(visit, "micro");
    // Stops in the second deal or later, with at least one trick behind, two or more cards on the
    // table and the player to move.
    harness::PlayUntil(visit, [](const standin::TableView& view) {
        return view.deals > 1 && view.tricksPlayed > 1 && view.trick.size() > 1 && view.isMyTurn;
    });
    visit.run.Wait(3);
    visit.Shoot("table-live");
}

/// The other team's contract stands: the player may double it in the turn, and after a Pass is offered no double.
void PassOnTheirContract(Visit& visit) {
    visit.server.MakeMe(standin::Profile::Regular);
    visit.server.config.turnTime = std::chrono::minutes{1};
    // Scripts the deal before the sign-in: a bot bids first and calls Spades, so the player's
    // first turn comes with that contract standing.
    visit.server.config.deals.push_back({.firstBidder = 3, .botCalls = {standin::Call::Spades}});
    harness::SignIn(visit);
    harness::EnterRoom(visit, "micro");
    harness::PlayUntil(visit, [](const standin::TableView& view) { return view.isMyTurn; });
    visit.run.Wait(1);
    visit.Shoot("table-their-contract");
    // The Pass is made only after the first picture, so that the two show the choices before and
    // after it.
    harness::Say(visit, standin::Call::Pass);
    visit.run.Wait(0.6);
    visit.Shoot("table-passed");
}

const Tour liveGame{"table-live", LiveGame};
const Tour passOnTheirContract{"table-pass", PassOnTheirContract};
const Tour round{"table-round", Round};
const Tour vipSeat{"table-vip", VipSeat};

}  // namespace
}  // namespace orvenda::gallery
