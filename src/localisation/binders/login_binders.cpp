/*
 * Writes the texts of the login screen and the two guest forms; `BinderOf` finds the method by its
 * name, `Localize`, and runs it at each showing.
 */
#include "localisation/binders/login_binders.hpp"

#include "localisation/binders/writing.hpp"

namespace orvenda {

using namespace writing;

void LoginTexts::Localize() const {
    Write(txt_button, Texts::Login_ButtonText());
    Write(txt_or, Texts::Login_Or());
    Write(txt_title, Texts::Login_Title());
}

void Guest1Texts::Localize() const {
    Write(txt_title, Texts::Guest1_Title());
    Write(txt_male, Texts::Guest1_Male());
    Write(txt_female, Texts::Guest1_Female());
    Write(txt_warning, Texts::Guest1_Warning());
    Write(txt_submit, Texts::Guest1_Confirm());
    Write(txt_cancel, Texts::Guest1_Cancel());
    Write(txt_placeholder, Texts::Guest1_Placeholder());
}

// The yes and no texts used here also label the exit confirmation, so rewording them changes both.
void Guest2Texts::Localize() const {
    Write(txt_title, Texts::Guest2_Title());
    Write(txt_yes, Texts::Guest2_Yes());
    Write(txt_no, Texts::Guest2_No());
}

}  // namespace orvenda
