/*
 * Label groups of the VIP screens, all wrapped in OnShowBinder. Here the method that fills the
 * labels is called Localize, not Translate as in the other groups. Pointers left null are skipped.
 */
#pragma once

#include "localisation/binder.hpp"

namespace orvenda {

/// The VIP purchase.
struct VIPBuyTexts {
    Text* txt_flag = nullptr;
    Text* txt_week = nullptr;
    Text* txt_month = nullptr;
    Text* txt_year = nullptr;

    void Localize() const;
};
using Localization_VIP_Buy = OnShowBinder<VIPBuyTexts>;

/// The VIP benefits.
struct VIPInfoTexts {
    Text* txt_flag = nullptr;
    Text* txt_button = nullptr;
    // The seven lines follow the benefit numbers 1 to 7. An eighth needs a pointer here, a place
    // in the loop of Localize and an entry in VIP_Info_Text.
    Text* txt_text_1 = nullptr;
    Text* txt_text_2 = nullptr;
    Text* txt_text_3 = nullptr;
    Text* txt_text_4 = nullptr;
    Text* txt_text_5 = nullptr;
    Text* txt_text_6 = nullptr;
    Text* txt_text_7 = nullptr;

    void Localize() const;
};
using Localization_VIP_Info = OnShowBinder<VIPInfoTexts>;

/// The VIP-only notice.
struct VIPRequiredTexts {
    Text* txt_text = nullptr;
    // The first button leads with the information caption, the second with the purchase one.
    Text* txt_button1 = nullptr;
    Text* txt_button2 = nullptr;

    void Localize() const;
};
using Localization_VIP_Required = OnShowBinder<VIPRequiredTexts>;

/// The VIP expired pop-up.
struct VIPExpiredTexts {
    Text* txt_text = nullptr;
    Text* txt_button = nullptr;

    void Localize() const;
};
using Localization_VIP_Expired = OnShowBinder<VIPExpiredTexts>;

/// The VIP nickname editor.
struct VIPEditNameTexts {
    // The hint for an empty input field, not the name that is typed.
    Text* txt_inputPlaceHolder = nullptr;
    Text* txt_save = nullptr;
    Text* txt_cancel = nullptr;

    void Localize() const;
};
using Localization_VIP_EditName = OnShowBinder<VIPEditNameTexts>;

}  // namespace orvenda
