/*
 * Runs the bidding on the player's screen, from the first deal to the contract that play starts
 * with. Server events store what later ones need: whose contract stands, whether it is doubled,
 * who comes next and for how long. Those fields decide which doubles the menu offers. The player's
 * own calls only go out as messages; the table shows them when the server reports them back
 * through `Talked`.
 */
#include <fmt/core.h>

#include "foundation/audio/sound_manager.hpp"
#include "net/front_end_manager.hpp"
#include "platform/log.hpp"
#include "table/avatar_menu.hpp"
#include "table/cards_manager.hpp"
#include "table/game_manager.hpp"
#include "table/game_menu_manager.hpp"
#include "table/user.hpp"

namespace orvenda {
namespace {

constexpr size_t kFirstDealSize = 5;
constexpr size_t kLastDealSize = 3;
// Added to the server's timeout, so timeouts are in milliseconds too.
constexpr float kLastDealMilliseconds = 7000;

bool CanShowContract(int cardType) {
    if (!IsContract(cardType)) log::Warning(fmt::format("There is no contract {} to show", cardType));
    return IsContract(cardType);
}

}  // namespace

void GameManager::CardsForPlayer(const Deal& deal) {
    CardsManager& cards = *_refs.cardsManager;
    GameMenuManager& menu = *_refs.gameMenuManager;
    // What kind of deal it is follows from what the server dealt; the cards that can be read are shown.
    const std::size_t dealt = deal.cards.size() + deal.unreadable;
    if (!deal.isBazar) {
        cards.ResetCards();
        cards.SetPlayerCards(deal.cards, deal.animate, false);
    } else if (dealt == kLastDealSize) {
        // The flag must be set before the call: `LongTimer` clears it, and starts a timer only
        // when it finds it set. The values passed are those that an earlier `LongTimer` stored.
        _dealingThreeCards = true;
        LongTimer(_nextUsers, _timeout);
        cards.SetLastCards(deal.cards, deal.lastIndices);
    } else if (dealt == kFirstDealSize) {
        // A first deal opens a new bidding, so the doubles of the last hand are blocked and
        // unmarked before the cards appear.
        menu.ResetTalkMenu();
        cards.ResetCards();
        cards.SetPlayerCards(deal.cards, deal.animate, true);
        menu.ShowGameUI2(false);
    } else {
        log::Warning(fmt::format("A deal of {} cards can't be shown", dealt));
    }
    menu.ShowCardsBack();
}

void GameManager::StartTurn(int userId, float timeout) {
    // Id 0 finds no seat, so callers may pass an empty place of `nextUsers` without checking it.
    if (User* seat = getUserById(userId)) seat->Timeout(timeout);
}

void GameManager::OpenTalkMenu(bool active) {
    if (active) SoundManager::instance->PlaySingle(sfx::kTooltipOpen);
    _refs.gameMenuManager->OpenTalkMenu(active);
}

void GameManager::Next(const Turn& turn) {
    _state = turn.state;
    StartTurn(turn.userId, turn.timeout);
    if (!turn.isBazar) return;
    // A `startFrom` of 0 means that whoever is on turn also bids first: with `startFrom` 0 and
    // `userId` 12, user 12 gets the mark.
    const int firstBidder = turn.startFrom != 0 ? turn.startFrom : turn.userId;
    if (User* seat = getUserById(firstBidder)) seat->setFirst(true);
    if (firstBidder == playerId) OpenTalkMenu(true);
}

// The order matters. `ShowCall` first updates the standing contract and its double, then timers
// and menu follow, and the double buttons are set last. Opening the menu blocks Contra, so setting
// the buttons earlier would lose a Contra that is allowed.
void GameManager::Talked(const BiddingStep& step) {
    _state = step.state;
    User* bidder = getUserById(step.userId);
    if (bidder) {
        bidder->StopTimeout();
        ShowCall(step, *bidder);
    }

    // A double may come out of turn, and ends the turn of whoever was asked.
    if (step.isContra || step.isRecontra) {
        for (User* seat : Seats()) seat->StopTimeout();
    }

    const auto [first, second] = step.nextUsers;
    // With a second id two players may answer at once: both timers run, but the bidding menu opens
    // for neither.
    const bool twoAnswer = second != 0;
    if (twoAnswer) _refs.topUser->StopTimeout();
    StartTurn(first, step.timeout);
    StartTurn(second, step.timeout);
    if (step.userId == playerId) {
        OpenTalkMenu(false);
    } else if (first == playerId && !twoAnswer) {
        OpenTalkMenu(true);
    }

    const int ownTeam = _refs.bottomUser->team;
    // An unknown bidder belongs to no team, so their Contra alone does not offer a Recontra.
    const bool theyDoubled = step.isContra && bidder && bidder->team != ownTeam;
    const bool isAsked = twoAnswer && (first == playerId || second == playerId);
    _refs.gameMenuManager->EnableRecontraButton(theyDoubled || isAsked);
    // A contract is doubled once: the server would refuse a second Contra, and count it as a pass. The player's own
    // Pass ends their turn, and the doubles with it; the next call offers them again.
    const bool ownPass = step.userId == playerId && step.pass;
    // With own team 0 and a standing contract of team 1, Contra is offered; once doubled, it stays
    // blocked until a new contract clears `_isDoubled`. `kNoTeam` differs from the own team as
    // well, so it needs a test of its own.
    _refs.gameMenuManager->EnableContraButton(_lastOrderTeam != ownTeam && _lastOrderTeam != kNoTeam && !_isDoubled &&
                                              !ownPass);
}

void GameManager::ShowCall(const BiddingStep& step, User& bidder) {
    if (step.pass) {
        bidder.ShowTalk("Pass");
    } else if (step.isContra) {
        SoundManager::instance->PlaySingle(sfx::kCounter);
        bidder.ShowTalk("Contra");
        _isDoubled = true;
        // `Talked` sets the block anew right after this, depending on who doubled. What lasts from
        // this call is that Contra is marked as taken.
        _refs.gameMenuManager->EnableRecontraButton(true);
    } else if (step.isRecontra) {
        SoundManager::instance->PlaySingle(sfx::kRecounter);
        bidder.ShowTalk("Recontra");
        _isDoubled = true;
    } else {
        if (CanShowContract(step.cardType)) bidder.ShowTalk(step.cardType);
        // The team is noted even when the contract's number can't be shown, because the offer of a
        // Contra depends on it.
        _lastOrderTeam = bidder.team;
        _isDoubled = false;
        _refs.gameMenuManager->ResetTalkMenu();  // A higher contract is not doubled.
    }
}

// Called by the server, this only stores the values, because the flag is set just for the call
// from `CardsForPlayer`. There a timeout of 10000 gives the next user 17000.
void GameManager::LongTimer(const std::array<int, 2>& nextUsers, float timeout) {
    _nextUsers = nextUsers;
    _timeout = timeout;
    if (!std::exchange(_dealingThreeCards, false)) return;
    StartTurn(_nextUsers[0], timeout + kLastDealMilliseconds);
    // Set anew by each last deal, so a first lead that was not taken up does not pass to a hand
    // that somebody else leads.
    _tempUser = _nextUsers[0] == _refs.bottomUser->id;
}

void GameManager::FirstPlay(const Contract& contract) {
    // The next bidding thus starts without a contract, and `Talked` keeps Contra blocked until
    // somebody names one.
    _lastOrderTeam = kNoTeam;
    _isDoubled = false;
    for (User* seat : Seats()) {
        seat->HideCloud();
        seat->setFirst(false);
    }
    ShowContract(contract);
    _refs.gameMenuManager->DisableAllTalkMenues();
    _refs.gameMenuManager->ShowGameUI2(true);
    ToggleBazarState(false);
}

void GameManager::ShowContract(const Contract& contract) {
    // The doublers are marked before the return below; an id of 0 marks nobody.
    if (User* seat = getUserById(contract.contraUser)) seat->setContra();
    if (User* seat = getUserById(contract.recontraUser)) seat->setRecontra();
    // When all have passed there is no holder, and the contract's number means nothing.
    if (contract.userId == 0 || !CanShowContract(contract.cardType)) return;
    _refs.cardsManager->SetTrumpCards(contract.cardType);
    if (User* seat = getUserById(contract.userId)) seat->setTalk(contract.cardType);
}

void GameManager::ToggleBazarState(bool on) {
    for (User* seat : Seats()) seat->ToggleBazarState(on);
    _refs.avatarMenu->ToggleBazarState(on);
    _refs.gameMenuManager->ToggleBazarState(on);
}

void GameManager::setLastSessionBazarInfo(const Contract& bid, int bazarState) {
    const bool isBidding = bazarState != kBazarOver;
    ToggleBazarState(isBidding);
    if (!isBidding) return ShowContract(bid);
    _refs.gameMenuManager->ShowGameUI2(false);
    // Restored so that the next `Talked` does not offer a second Contra on a contract doubled
    // before the game was resumed.
    _isDoubled = bid.contraUser != 0 || bid.recontraUser != 0;
    if (User* seat = getUserById(bid.contraUser)) seat->ShowTalk("Contra");
    if (User* seat = getUserById(bid.recontraUser)) seat->ShowTalk("Recontra");
}

void GameManager::sendTalk(int cardType) {
    OpenTalkMenu(false);
    FrontEndManager::instance->sendTalk(Message("bazarInfo", JsonNode::Object({{"cardType", cardType}})));
}

void GameManager::sendTalk(Call call) {
    const char* key = call == Call::Pass ? "Pass" : call == Call::Contra ? "isContra" : "isRecontra";
    FrontEndManager::instance->sendTalk(Message("bazarInfo", JsonNode::Object({{key, true}})));
    // Contra leaves the menu as it is, since it may be said out of turn. Both doubles are then
    // blocked whatever was said, so another click sends nothing until a later event frees them.
    if (call != Call::Contra) OpenTalkMenu(false);
    _refs.gameMenuManager->EnableContraButton(false);
    _refs.gameMenuManager->EnableRecontraButton(false);
}

}  // namespace orvenda
