/*
 * Writes the VIP screens' texts in the current language through the helpers that skip null labels.
 * Apart from the benefit list, each label is tied to one catalogue entry by name.
 */
#include "localisation/binders/vip_binders.hpp"

#include "localisation/binders/writing.hpp"

namespace orvenda {
namespace {

// One size for all benefits and both languages, so the lines of the list look alike whatever their
// length.
constexpr float kBenefitFontSize = 58;

}  // namespace

using namespace writing;

void VIPBuyTexts::Localize() const {
    Write(txt_flag, Texts::VIP_Buy_Flag());
    Write(txt_week, Texts::VIP_Buy_Week());
    Write(txt_month, Texts::VIP_Buy_Month());
    Write(txt_year, Texts::VIP_Buy_Year());
}

void VIPInfoTexts::Localize() const {
    Write(txt_flag, Texts::VIP_Info_Flag());
    Write(txt_button, Texts::VIP_Info_Button());
    int number = 0;
    // The order of this list fixes the numbering: txt_text_1 gets benefit 1 and txt_text_7 benefit
    // 7. A null label still counts, so those after it keep their own text.
    for (Text* benefit : {txt_text_1, txt_text_2, txt_text_3, txt_text_4, txt_text_5, txt_text_6, txt_text_7}) {
        SetFontSize(benefit, kBenefitFontSize);
        Write(benefit, Texts::VIP_Info_Text(++number));
    }
}

void VIPRequiredTexts::Localize() const {
    Write(txt_text, Texts::VIP_Required_Text());
    Write(txt_button1, Texts::VIP_Required_Button1());
    Write(txt_button2, Texts::VIP_Required_Button2());
}

void VIPExpiredTexts::Localize() const {
    Write(txt_text, Texts::VIP_Expired_Text());
    Write(txt_button, Texts::VIP_Expired_Button());
}

void VIPEditNameTexts::Localize() const {
    Write(txt_inputPlaceHolder, Texts::VIP_EditName_EnterNickname());
    Write(txt_save, Texts::VIP_EditName_Save());
    Write(txt_cancel, Texts::VIP_EditName_Cancel());
}

}  // namespace orvenda
