#pragma once

#include <vector>

#include "localisation/binder.hpp"

namespace orvenda {

/// The game-type choice of the lobby.
struct GamePickTexts {
    Text* txt_cashgames = nullptr;
    Text* txt_tournament = nullptr;

    void Translate() const;
};
using Localization_GamePick = LiveBinder<GamePickTexts>;

/// The back buttons of the lobby's sub-screens.
struct SubMenuTexts {
    std::vector<Text*> back;

    void Translate() const;
};
using Localization_SubMenu = LiveBinder<SubMenuTexts>;

/// The settings panel of the lobby.
struct MenuSettingsTexts {
    Text* txt_language = nullptr;
    Text* txt_logout = nullptr;
    Text* txt_sound = nullptr;
    Text* txt_music = nullptr;
    Text* txt_shop = nullptr;
    Text* txt_badges = nullptr;
    Text* txt_buychips = nullptr;
    Text* txt_support = nullptr;

    void Translate() const;
};
using Localization_MenuSettings = LiveBinder<MenuSettingsTexts>;

}  // namespace orvenda
