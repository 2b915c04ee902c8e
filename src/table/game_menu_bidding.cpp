/*
 * Runs the menu in which the player bids, doubles and declares. Clicks go to `GameManager` as
 * calls, and it in turn opens the menu and frees or blocks the buttons. A button can be blocked
 * and marked as taken independently of each other. Changes to the menu or to the doubles' blocks
 * end by deciding anew whether the doubles are visible.
 */
#include "engine/ui/button.hpp"
#include "table/game_manager.hpp"
#include "table/game_menu_manager.hpp"

namespace orvenda {

void GameMenuManager::SetBiddingListeners() {
    const Bidding& menu = _refs.bidding;
    for (int index = 0; index < kContractCount; ++index) {
        // The index is captured by value, as each button must keep its own; it is also the
        // contract number that is sent.
        menu.cardTypeButtons[index].button->onClick.Connect(*this, [this, index] { Talk(index); });
    }
    menu.passButton->onClick.Connect(*this, [] { GameManager::instance->sendTalk(GameManager::Call::Pass); });
    menu.contraButton.button->onClick.Connect(*this, &GameMenuManager::Contra);
    menu.recontraButton.button->onClick.Connect(*this, &GameMenuManager::Recontra);
    menu.announceButton->onClick.Connect(*this, [this] {
        GameManager::instance->Event_Announce();
        OpenAnnouncement(false);
    });
    menu.cancelAnnounceButton->onClick.Connect(*this, [this] {
        GameManager::instance->Event_Cancel_Announce();
        OpenAnnouncement(false);
    });
}

void GameMenuManager::OpenTalkMenu(bool active) {
    _refs.bidding.talkMenuGameobject->SetActive(active);
    // Opening always starts with Contra blocked; `GameManager::Talked` frees it afterwards if it
    // is allowed.
    if (active) _refs.bidding.contraButton.SetBlocked(true);
    ShowDoublesIfOfUse();
}

void GameMenuManager::EnableContraButton(bool active) {
    _refs.bidding.contraButton.SetBlocked(!active);
    ShowDoublesIfOfUse();
}

void GameMenuManager::EnableRecontraButton(bool active) {
    // A Recontra can only answer a Contra, so offering it marks Contra as taken. Blocking it again
    // leaves that mark, which `ResetTalkMenu` clears.
    if (active) _refs.bidding.contraButton.SetTaken(true);
    _refs.bidding.recontraButton.SetBlocked(!active);
    ShowDoublesIfOfUse();
}

void GameMenuManager::DisableAllTalkMenues() {
    // The doubles are blocked before the menu closes, so the last check of their visibility finds
    // no reason left to show them.
    EnableContraButton(false);
    EnableRecontraButton(false);
    OpenTalkMenu(false);
    OpenAnnouncement(false);
}

// Touches only the doubles; the marks on the contract buttons are cleared by `NullifyTalkedTypes`.
void GameMenuManager::ResetTalkMenu() {
    for (const TalkButton& doubling : {_refs.bidding.contraButton, _refs.bidding.recontraButton}) {
        doubling.SetBlocked(true);
        doubling.SetTaken(false);
    }
    ShowDoublesIfOfUse();
    OnToggleDownSwitchColor_TalkPanel::ResetColors();
}

void GameMenuManager::NullifyTalkedTypes() {
    for (const TalkButton& contract : _refs.bidding.cardTypeButtons) {
        contract.SetBlocked(false);
        contract.SetTaken(false);
    }
}

void GameMenuManager::OpenAnnouncement(bool active) {
    _refs.bidding.announcePanelGameobject->SetActive(active);
}

void GameMenuManager::ShowDoublesIfOfUse() {
    const Bidding& menu = _refs.bidding;
    // The doubles outlive the closed menu while one of them is free, since a double may be said
    // out of turn.
    menu.doublesGameobject->SetActive(menu.talkMenuGameobject->IsActive() || !menu.contraButton.IsBlocked() ||
                                      !menu.recontraButton.IsBlocked());
}

// A blocked button takes no click, so these three hear only of what may be said.

void GameMenuManager::Talk(int index) {
    OnToggleDownSwitchColor_TalkPanel::canTalk = true;
    GameManager::instance->sendTalk(index);
}

void GameMenuManager::Contra() {
    GameManager::instance->sendTalk(GameManager::Call::Contra);
    // `sendTalk` has already blocked both doubles but sets no mark, so the mark is added here.
    _refs.bidding.contraButton.SetTaken(true);
}

void GameMenuManager::Recontra() {
    GameManager::instance->sendTalk(GameManager::Call::Recontra);
    // The mark moves from Contra to Recontra, so only the latest double shows as taken.
    _refs.bidding.contraButton.SetTaken(false);
    _refs.bidding.recontraButton.SetTaken(true);
}

}  // namespace orvenda
