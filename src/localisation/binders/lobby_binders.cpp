/*
 * Writes the fixed texts of the lobby's game choice, back buttons and settings panel, each time
 * its live binder calls `Translate`.
 */
#include "localisation/binders/lobby_binders.hpp"

#include "localisation/binders/writing.hpp"

namespace orvenda {

using namespace writing;

void GamePickTexts::Translate() const {
    Write(txt_cashgames, Texts::Menu_CashGames());
    Write(txt_tournament, Texts::Menu_Tournament());
}

void SubMenuTexts::Translate() const {
    // One word serves all the back buttons, so a new sub-screen only has to add its widget to the
    // list.
    WriteAll(back, Texts::Menu_Back());
}

void MenuSettingsTexts::Translate() const {
    Write(txt_language, Texts::Settings_Language());
    Write(txt_logout, Texts::Settings_Logout());
    Write(txt_sound, Texts::Settings_Sound());
    Write(txt_music, Texts::Settings_Music());
    Write(txt_shop, Texts::Settings_Shop());
    Write(txt_badges, Texts::Settings_Badges());
    Write(txt_buychips, Texts::Settings_BuyChips());
    Write(txt_support, Texts::Settings_Support());
}

}  // namespace orvenda
