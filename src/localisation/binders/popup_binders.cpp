/*
 * Writes the fixed texts of the lobby's and table's pop-ups. Each method is run by the binder
 * built on its struct, and holds no state beyond the widget pointers, so it can be repeated at
 * will.
 */
#include "localisation/binders/popup_binders.hpp"

#include "localisation/binders/writing.hpp"

namespace orvenda {

using namespace writing;

void LostConnectionTexts::Translate() const {
    Write(txt_title, Texts::ConnectionLost_Title());
}

void MaintenanceTexts::Translate() const {
    Write(txt_title, Texts::Maintenance_Title());
    Write(txt_text1, Texts::Maintenance_Text1());
    Write(txt_text2, Texts::Maintenance_Text2());
}

void NotEnoughTexts::Translate() const {
    Write(txt_title, Texts::NotEnough_Title());
    Write(txt_buy, Texts::NotEnough_BuyNow());
    Write(txt_free, Texts::NotEnough_Free());
}

// The title and the shortage line are its own, but the buy label is the one that the green pop-up
// uses, so a change to that text shows in both.
void NotEnoughGoldTexts::Translate() const {
    Write(titleText, Texts::NotEnoughGoldTitle());
    WriteAll(buyTexts, Texts::NotEnoughGreenBuy());
    // This line goes through `WriteMarkup` and not `Write`, as does `becomeText` in the green
    // pop-up.
    WriteMarkup(notEnoughText, Texts::NotEnoughGoldNotEnough());
}

void NotEnoughGreenTexts::Translate() const {
    Write(titleText, Texts::NotEnoughGreenTitle());
    Write(buyText, Texts::NotEnoughGreenBuy());
    Write(notEnoughText, Texts::NotEnoughGreenNotEnough());
    WriteMarkup(becomeText, Texts::NotEnoughGreenBecome());
    // The month label is shared with the VIP offers of the chip shop.
    Write(monthText, Texts::VIP_Buy_Month());
    Write(greenText, Texts::NotEnoughGreenGreen());
    Write(chipsText, Texts::NotEnoughGreenChips());
}

// Borrows yes and no from the guest name confirmation.
void ExitPopUpTexts::Localize() const {
    Write(txt_yes, Texts::Guest2_Yes());
    Write(txt_no, Texts::Guest2_No());
    Write(txt_text1, Texts::Exit_Text1());
    Write(txt_text2, Texts::Exit_Text2());
}

void OffersTexts::Translate() const {
    Write(txt_rateus_1, Texts::RateUs_Rated());
    Write(txt_rateus_2, Texts::RateUs_Rate());
    Write(txt_rateus_3, Texts::RateUs_Later());
    Write(txt_update, Texts::Update_Update());
    Write(txt_update_title, Texts::Update_Title());
    Write(txt_update_text1, Texts::Update_Text1());
    Write(txt_update_text2, Texts::Update_Text2());
}

}  // namespace orvenda
