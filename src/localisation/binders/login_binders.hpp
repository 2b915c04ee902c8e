/*
 * Declares the widgets of the login screen and the guest forms as plain structs, which `BinderOf`
 * inherits and fills at each showing, without listening for language changes.
 */
#pragma once

#include "localisation/binder.hpp"

namespace orvenda {

/// The login screen.
struct LoginTexts {
    Text* txt_button = nullptr;
    Text* txt_or = nullptr;
    Text* txt_title = nullptr;

    // `BinderOf` looks for this name first and falls back to `Translate`, so a struct needs one of
    // the two.
    void Localize() const;
};
using Localization_Login = OnShowBinder<LoginTexts>;

/// The guest name and gender form.
struct Guest1Texts {
    Text* txt_title = nullptr;
    Text* txt_male = nullptr;
    Text* txt_female = nullptr;
    Text* txt_warning = nullptr;
    Text* txt_submit = nullptr;
    Text* txt_cancel = nullptr;
    Text* txt_placeholder = nullptr;

    void Localize() const;
};
using Localization_Guest1 = OnShowBinder<Guest1Texts>;

/// The guest name confirmation.
struct Guest2Texts {
    Text* txt_title = nullptr;
    Text* txt_yes = nullptr;
    Text* txt_no = nullptr;

    void Localize() const;
};
using Localization_Guest2 = OnShowBinder<Guest2Texts>;

}  // namespace orvenda
