/*
 * Connects the buttons of the VIP pop-ups and carries out the player's choice. Handlers are
 * attached in OnStart, while OnEnable and OnFrame deal with what depends on the moment of showing.
 * Closing goes through VIPPopUp::Close, which only deactivates the node, so the same object can be
 * shown again. Purchases go to IAPManager, and a new name goes to both the server and the menu.
 */
#include "store/vip_pop_ups.hpp"

#include <utility>

#include "engine/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "lobby/menu_manager.hpp"
#include "lobby/nickname.hpp"
#include "lobby/pop_ups.hpp"
#include "localisation/language_manager.hpp"
#include "net/front_end_manager.hpp"
#include "net/reporting_service.hpp"
#include "store/iap_manager.hpp"
#include "store/price_label.hpp"
#include "table/game_manager.hpp"
#include "table/social/user_info_panel.hpp"

namespace orvenda {

void VIPPopUp::Close() const {
    GetNode().SetActive(false);
}

void VIPPopUp::ClosesOn(Button& button) {
    button.onClick.Connect(*this, &VIPPopUp::Close);
}

void VIPPopUp::LeadToPurchase() const {
    Close();
    if (MenuManager::inGame) {
        PopUps::VIP_Buy();
    } else {
        MenuManager::StaticSwitchMenuElement(menu::kBuyChipsVip);
    }
}

void VIPBuy::OnStart() {
    ClosesOn(*_refs.closeButton);
    int index = 0;
    for (Button* button : _refs.buyButton) {
        // Each handler keeps its own copy of the index from before the increment, so the three
        // buttons buy packs 0, 1 and 2.
        button->onClick.Connect(*this, [pack = index++] { IAPManager::PurchaseProduct_VIP(pack); });
    }
}

void VIPBuy::SetPrices() const {
    // A failure to get or write the prices is reported and goes no further, so it cannot interrupt
    // the pop-up's opening.
    try {
        WritePrices(_refs.priceTexts, IAPManager::GetCurrency_VIP(), IAPManager::GetPrices_VIP());
    } catch (const std::exception& failure) {
        ReportingService::Send(failure);
    }
}

void VIPEditName::OnStart() {
    ClosesOn(*_refs.closeButton);
    ClosesOn(*_refs.cancelButton);
    _refs.saveButton->onClick.Connect(*this, &VIPEditName::OnSave);
    // The check is run here for the warning it shows or hides, and its result is dropped.
    _refs.nicknameInput->onEndEdit.Connect(*this, [this](const std::string&) { IsNicknameCorrect(); });
}

void VIPEditName::OnSave() const {
    if (!IsNicknameCorrect()) return;
    const std::string name = _refs.nicknameInput->GetText();
    Close();
    FrontEndManager::instance->post_changeVipName(name);
    MenuManager::ChangeName(name);
}

bool VIPEditName::IsNicknameCorrect() const {
    const bool isCorrect = IsValidNickname(_refs.nicknameInput->GetText());
    ShowWarning(!isCorrect);
    return isCorrect;
}

void VIPEditName::ShowWarning(bool isShown) const {
    _refs.incorrectText->SetText(isShown ? LanguageManager::Guest1_NameError() : "");
    _refs.warningImage->SetEnabled(isShown);
}

void VIPNotice::OnStart() {
    ClosesOn(*_refs.closeButton);
    _refs.buyButton->onClick.Connect(*this, [this] { LeadToPurchase(); });
}

void VIPRequired::OnStart() {
    ClosesOn(*_refs.closeButton);
    ClosesOn(*_refs.stripCloseButton);
    _refs.buyButton->onClick.Connect(*this, &VIPRequired::OnBuyButton);
    _refs.stripBuyButton->onClick.Connect(*this, &VIPRequired::OnBuyButton);
    _refs.infoButton->onClick.Connect(*this, &VIPRequired::OnInfoButton);
}

void VIPRequired::OnEnable() {
    const bool atTable = MenuManager::inGame;
    _refs.panel->SetActive(!atTable);
    _refs.backdrop->SetEnabled(!atTable);
    _refs.strip->SetActive(atTable);
    // The record starts from the present turn, so a strip opened during the player's turn closes
    // when that turn ends. A true left from an earlier showing would close a strip opened out of
    // turn on its first frame.
    _wasPlayersTurn = atTable && GameManager::instance && GameManager::instance->IsPlayersTurn();
}

void VIPRequired::OnFrame() {
    if (!_refs.strip->IsActive()) return;
    if (!MenuManager::inGame) return Close();
    // It goes at the end of the player's turn: the one under way, or the next.
    const bool isPlayersTurn = GameManager::instance && GameManager::instance->IsPlayersTurn();
    // The exchange stores the new state and returns the old one, so this holds only on the frame
    // where the turn goes from true to false. A strip opened out of turn sees false, then true,
    // then false, and closes at that last step.
    if (std::exchange(_wasPlayersTurn, isPlayersTurn) && !isPlayersTurn) Close();
}

void VIPRequired::OnBuyButton() const {
    UserInfoPanel::Close();
    LeadToPurchase();
}

void VIPRequired::OnInfoButton() const {
    UserInfoPanel::Close();
    Close();
    PopUps::VIP_Info();
}

}  // namespace orvenda
