/*
 * Declares the widgets of the pop-ups, one plain struct for each, and the alias beneath it chooses
 * when they are filled. A live binder fills at its first enabling and at each change of language;
 * an on-show binder fills each time it is enabled. `BinderOf` inherits the struct and calls its
 * `Translate` or `Localize`.
 */
#pragma once

#include <vector>

#include "localisation/binder.hpp"

namespace orvenda {

/// The connection-lost pop-up.
struct LostConnectionTexts {
    // The widgets can be given by field name. Such initialisers must follow the order of
    // declaration, so reordering the fields of a struct can break the code that builds it.
    Text* txt_title = nullptr;

    void Translate() const;
};
using Localization_LostConnection = LiveBinder<LostConnectionTexts>;

/// The maintenance pop-up.
struct MaintenanceTexts {
    Text* txt_title = nullptr;
    Text* txt_text1 = nullptr;
    Text* txt_text2 = nullptr;

    void Translate() const;
};
using Localization_Maintenance = OnShowBinder<MaintenanceTexts>;

/// The not-enough-chips pop-up.
struct NotEnoughTexts {
    Text* txt_title = nullptr;
    Text* txt_buy = nullptr;
    Text* txt_free = nullptr;

    void Translate() const;
};
using Localization_NotEnough = OnShowBinder<NotEnoughTexts>;

/// The not-enough-gold pop-up.
struct NotEnoughGoldTexts {
    Text* titleText = nullptr;
    // A list, since several buttons carry the same label; left empty, it gets no text.
    std::vector<Text*> buyTexts;
    Text* notEnoughText = nullptr;

    void Translate() const;
};
using Localization_NotEnoughGold = LiveBinder<NotEnoughGoldTexts>;

/// The not-enough-green pop-up.
struct NotEnoughGreenTexts {
    Text* titleText = nullptr;
    Text* buyText = nullptr;
    Text* notEnoughText = nullptr;
    Text* becomeText = nullptr;
    Text* monthText = nullptr;
    Text* greenText = nullptr;
    Text* chipsText = nullptr;

    void Translate() const;
};
using Localization_NotEnoughGreen = LiveBinder<NotEnoughGreenTexts>;

/// The exit confirmation.
struct ExitPopUpTexts {
    Text* txt_yes = nullptr;
    Text* txt_no = nullptr;
    Text* txt_text1 = nullptr;
    Text* txt_text2 = nullptr;

    // Named `Localize` where the other structs here have `Translate`; `BinderOf` accepts either.
    void Localize() const;
};
using Localization_ExitPopUp = OnShowBinder<ExitPopUpTexts>;

/// The rate-us and update offers.
struct OffersTexts {
    Text* txt_rateus_1 = nullptr;
    Text* txt_rateus_2 = nullptr;
    Text* txt_rateus_3 = nullptr;
    Text* txt_update = nullptr;
    Text* txt_update_title = nullptr;
    Text* txt_update_text1 = nullptr;
    Text* txt_update_text2 = nullptr;

    void Translate() const;
};
using Localization_Offers = OnShowBinder<OffersTexts>;

}  // namespace orvenda
