/*
 * Declares one group of labels for each tournament screen, each with a Translate that writes them.
 * The unlock panel is wrapped in LiveBinder and the others in OnShowBinder. It is also the only
 * group with something besides labels: a callback that supplies a number.
 */
#pragma once

#include <functional>

#include "localisation/binder.hpp"

namespace orvenda {

/// The tournament unlock panel.
struct TournamentUnlockTexts {
    Text* txt_tournament = nullptr;
    // Shows two catalogue words joined by a blank, both in capitals.
    Text* txt_unlocks = nullptr;
    Text* txt_level = nullptr;
    // Written only if minLevel is set; otherwise the text it had stays.
    Text* txt_levelNumber = nullptr;
    Text* txt_comingSoon = nullptr;
    // Asked anew at each Translate, so the label follows a level that changes later. May be left
    // empty.
    std::function<int()> minLevel;  ///< The level at which tournaments open.

    void Translate() const;
};
using Localization_Tournament_Unlock = LiveBinder<TournamentUnlockTexts>;

/// The tournament join pop-up.
struct TournamentJoinTexts {
    // Holds the caption for the time left, not the time itself, which Translate does not write.
    Text* txt_timeLeft = nullptr;
    Text* txt_more = nullptr;
    Text* txt_join = nullptr;

    void Translate() const;
};
using Localization_Tournament_Join = OnShowBinder<TournamentJoinTexts>;

/// The tournament description.
struct TournamentAboutTexts {
    Text* txt_timeLeft = nullptr;
    Text* txt_description_title_1 = nullptr;
    Text* txt_description_title_2 = nullptr;
    Text* txt_join = nullptr;

    void Translate() const;
};
using Localization_Tournament_About = OnShowBinder<TournamentAboutTexts>;

/// The tournament game list.
struct TournamentGameListTexts {
    Text* txt_timeLeft = nullptr;
    Text* txt_tab_status = nullptr;
    Text* txt_tab_position = nullptr;
    Text* txt_tab_reward = nullptr;

    void Translate() const;
};
using Localization_Tournament_GameList = OnShowBinder<TournamentGameListTexts>;

/// The play button of a tournament game row.
struct TournamentGameListStatusButtonTexts {
    // A group of its own because each row has its own button to bind.
    Text* txt_play = nullptr;

    void Translate() const;
};
using Localization_Tournament_GameList_Status_Button = OnShowBinder<TournamentGameListStatusButtonTexts>;

/// The tournament room choice.
struct TournamentGamePickTexts {
    Text* txt_timeLeft = nullptr;
    // This label and the next show the points with a fixed "+20" and "+40" in front.
    Text* txt_points_1 = nullptr;
    Text* txt_points_2 = nullptr;
    Text* txt_micro = nullptr;
    Text* txt_big = nullptr;
    Text* txt_professional = nullptr;

    void Translate() const;
};
using Localization_Tournament_GamePick = OnShowBinder<TournamentGamePickTexts>;

/// The tournament history.
struct TournamentHistoryTexts {
    Text* txt_title = nullptr;
    Text* txt_hisstoryTab = nullptr;

    void Translate() const;
};
using Localization_Tournament_History = OnShowBinder<TournamentHistoryTexts>;

}  // namespace orvenda
