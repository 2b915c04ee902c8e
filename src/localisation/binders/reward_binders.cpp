/*
 * Writes the texts of the free chips screen, the wheel and the reward pop-ups; the wheel also
 * changes a font size with the language.
 */
#include "localisation/binders/reward_binders.hpp"

#include "localisation/binders/writing.hpp"

namespace orvenda {
namespace {

// The spin label is set smaller in Bulgarian, 55 against 80.
constexpr float kSpinFontSizeEnglish = 80;
constexpr float kSpinFontSizeBulgarian = 55;

}  // namespace

using namespace writing;

void FreeChipsTexts::Translate() const {
    Write(txt_title, Texts::Menu_FreeChips_Title());
    Write(txt_video, Texts::Menu_FreeChips_Video());
    Write(txt_friend, Texts::Menu_FreeChips_Friend());
}

void NoAdsAvailableTexts::Translate() const {
    Write(descriptionText, Texts::Ads_NotAvailable());
}

void WheelTexts::Translate() const {
    // Chosen at every fill, in both directions, so that switching back to English restores 80.
    SetFontSize(txt_spin, IsBulgarian() ? kSpinFontSizeBulgarian : kSpinFontSizeEnglish);
    Write(txt_title, Texts::Menu_Wheel_Title());
    Write(txt_spin, Texts::Menu_Wheel_Spin());
    Write(txt_stop, Texts::Menu_Wheel_Stop());
    // The same congratulation serves as the title of the level-up pop-up.
    Write(txt_gift, Texts::Flag_Congrats());
}

void CongratsTexts::Translate() const {
    Write(txt_congr, Texts::ChestPopUp());
}

void LevelUpTexts::Translate() const {
    Write(txt_title, Texts::Flag_Congrats());
}

void BadgeLevelUpTexts::Translate() const {
    Write(viewAllText, Texts::Badges_ViewAll());
}

}  // namespace orvenda
