/*
 * Writes the texts of the chip shop, its count-down banner and the card offer form. Most of them
 * are plain writes, but the banner also changes its size, sprite and inner positions with the
 * language, and the form's country list has its first entry replaced.
 */
#include "localisation/binders/store_binders.hpp"

#include "engine/node.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "localisation/binders/writing.hpp"

namespace orvenda {
namespace {

/// The count-down banner is as wide as its caption needs.
struct BannerLayout {
    Vec2 size;
    Vec2 timerPosition;
    Vec2 factorPosition;
};

// The Bulgarian banner is 89 wider (516 against 427), and both inner items move right by 46, so
// they stay 44.2 apart in x: 146.2 - 102 and 192.2 - 148.
constexpr BannerLayout kEnglishBanner{{427, 96}, {102, -63}, {146.2, 3}};
constexpr BannerLayout kBulgarianBanner{{516, 96}, {148, -63}, {192.2, 3}};

// Entry 0 of the list has to be the placeholder, because it is overwritten at each fill; a real
// country in that place would lose its name. The entries after it stay as they are.
void WritePlaceholder(Dropdown& dropdown, const std::string& placeholder) {
    // `front` on an empty vector is undefined, so an empty list is left alone.
    if (std::vector<std::string> options = dropdown.Options(); !options.empty()) {
        options.front() = placeholder;
        dropdown.SetOptions(std::move(options));
    }
    // Done outside the check, so the caption gets the placeholder even when the list is empty.
    dropdown.Caption().SetText(placeholder);
}

}  // namespace

using namespace writing;

void BuyChipsTexts::Translate() const {
    Write(txt_bestseller, Texts::Menu_BuyChips_BestSeller());
    Write(txt_bestvalue, Texts::Menu_BuyChips_BestValue());
    // The percentage is fixed here and is not part of the translated text.
    WriteAll(txt_free, "30% " + Texts::NotEnough_Free());
    WriteAll(txt_free2, "30% " + Texts::NotEnough_Free());
    Write(txt_tab_redChips, Texts::Menu_BuyChips_Tab_RedChips());
    Write(txt_tab_goldChips, Texts::Menu_BuyChips_Tab_GoldChips());
    Write(txt_vip_week, Texts::VIP_Buy_Week());
    Write(txt_vip_month, Texts::VIP_Buy_Month());
    Write(txt_vip_year, Texts::VIP_Buy_Year());
    Write(playingCardsText, Texts::RealCardOffer_PlayingCards());
    Write(vipPlayingCardsText, Texts::RealCardOffer_PlayingCards());
    Write(bonusText, Texts::RealCardOffer_Bonus());
    Write(vipBonusText, Texts::RealCardOffer_Bonus());
}

void CountDownTimerTexts::Translate() const {
    // Picked anew at each fill, so a change of language moves everything to the other layout.
    const BannerLayout& layout = IsBulgarian() ? kBulgarianBanner : kEnglishBanner;
    // These widgets are used directly and not through `Write`, so each needs its own null check.
    if (MyImageComponent) {
        MyImageComponent->GetNode().sizeDelta = layout.size;
        // `img_rus` is the sprite shown in Bulgarian.
        MyImageComponent->sprite = IsBulgarian() ? img_rus : img_eng;
    }
    if (Timer) Timer->anchoredPosition = layout.timerPosition;
    if (ThreeText) ThreeText->GetNode().anchoredPosition = layout.factorPosition;
    Write(txt_getcoins, Texts::Menu_CountDown());
}

void RealCardOfferTexts::Translate() const {
    Write(titleText, Texts::RealCardOffer_Title());
    Write(fillText, Texts::RealCardOffer_Fill());
    Write(submitButtonText, Texts::RealCardOffer_SubmitButton());
    Write(cancelButtonText, Texts::RealCardOffer_CancelButton());
    Write(fullNameText, Texts::RealCardOffer_FullName());
    Write(emailText, Texts::RealCardOffer_Email());
    // The helper takes a reference, so the null check has to come before the call.
    if (countryDropdown) WritePlaceholder(*countryDropdown, Texts::RealCardOffer_Country());
    Write(cityText, Texts::RealCardOffer_City());
    Write(addressText, Texts::RealCardOffer_Address());
    Write(zipText, Texts::RealCardOffer_ZIP());
    Write(phoneText, Texts::RealCardOffer_Phone());
    Write(successText, Texts::RealCardOffer_SuccessTitle());
    Write(cancelText, Texts::RealCardOffer_CancelTitle());
    Write(yesText, Texts::RealCardOffer_Yes());
    Write(noText, Texts::RealCardOffer_No());
    Write(failText, Texts::RealCardOffer_FailTitle());
}

}  // namespace orvenda
