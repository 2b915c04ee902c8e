/*
 * Declares the label groups of the table screens, one struct for each screen, with a Translate
 * that fills it. The structs hold bare pointers that are null until set, and Translate skips the
 * null ones. The alias after each struct picks its wrapper, LiveBinder or OnShowBinder, and
 * thereby the type under which the rest of the program uses the group.
 */
#pragma once

#include <vector>

#include "localisation/binder.hpp"

namespace orvenda {

/// The menu bar at the table.
struct GameMenuTexts {
    Text* txt_us = nullptr;
    Text* txt_them = nullptr;
    Text* txt_pass = nullptr;
    Text* txt_take = nullptr;
    Text* txt_announce = nullptr;
    Text* txt_cancel = nullptr;
    // Takes its text from the friends' table entries, unlike the other labels here.
    Text* selectPartnersText = nullptr;

    // Can be called again at will: it overwrites the texts and keeps no state of its own.
    void Translate() const;
};
using Localization_GameMenu = LiveBinder<GameMenuTexts>;

/// The bidding panel at the table.
struct TalkPanelTexts {
    // The four suit labels are named by the suit they show; the catalogue entry behind each
    // depends on the language.
    Text* txt_clubs = nullptr;
    Text* txt_diamonds = nullptr;
    Text* txt_hearts = nullptr;
    Text* txt_spades = nullptr;
    Text* txt_noTrumps = nullptr;
    Text* txt_allTrumps = nullptr;
    // This and the next label use the capitals-only entries, not the mixed-case words of the
    // speech clouds.
    Text* txt_contra = nullptr;
    Text* txt_recontra = nullptr;

    void Translate() const;
};
using Localization_TalkPanel = LiveBinder<TalkPanelTexts>;

/// The settings panel at the table.
struct GameSettingsTexts {
    Text* txt_leave = nullptr;
    Text* txt_sound = nullptr;
    Text* txt_music = nullptr;

    void Translate() const;
};
using Localization_GameSettings = LiveBinder<GameSettingsTexts>;

/// The waiting-for-players panel.
struct WaitingPlayersTexts {
    Text* txt_flag = nullptr;
    // Shares its text with the cancel button of the guest name form.
    Text* txt_cancel = nullptr;

    void Translate() const;
};
using Localization_WaitingPlayers = OnShowBinder<WaitingPlayersTexts>;

/// The leave-table confirmation.
struct SureLeaveTexts {
    Text* txt_yes = nullptr;
    Text* txt_no = nullptr;
    Text* txt_title = nullptr;

    void Translate() const;
};
using Localization_SureLeave = OnShowBinder<SureLeaveTexts>;

/// The round score breakdown.
struct EndRoundTexts {
    Text* txt_us = nullptr;
    Text* txt_them = nullptr;
    Text* txt_taken = nullptr;
    Text* txt_tierce = nullptr;
    Text* txt_blot = nullptr;
    // Shows a fixed "100/" followed by the catalogue's 4x text.
    Text* txt_1004x = nullptr;
    Text* txt_total = nullptr;

    void Translate() const;
};
using Localization_EndRound = OnShowBinder<EndRoundTexts>;

/// The game-end screen.
struct EndGameTexts {
    Text* txt_flag_lost = nullptr;
    Text* txt_flag_won = nullptr;
    // The one label here whose font size also changes with the language.
    Text* txt_share = nullptr;
    Text* txt_newBest = nullptr;
    // The two lines belong together: the first says that the partner left, the second asks about a
    // new game.
    Text* txt_newgame_text1 = nullptr;
    Text* txt_newgame_text2 = nullptr;
    Text* txt_newgame_yes = nullptr;
    Text* txt_replay_yes = nullptr;
    Text* txt_newgame_no = nullptr;
    Text* txt_replay_no = nullptr;
    Text* txt_replay_text = nullptr;

    void Translate() const;
};
using Localization_EndGame = OnShowBinder<EndGameTexts>;

/// The chat phrase panel at the table.
struct ChatPanelTexts {
    // The position in the vector decides the phrase, so reordering the labels reorders the
    // phrases. Six phrases exist; labels beyond them turn blank.
    std::vector<Text*> txt_dialogues;  ///< The phrases from 1 on.

    void Translate() const;
};
using Localization_ChatPanel = LiveBinder<ChatPanelTexts>;

/// The gift panel at the table.
struct GiftPanelTexts {
    Text* txt_title = nullptr;
    // One entry for each buy button, in any order and number, since all get the same text.
    std::vector<Text*> txt_gifts_buy;

    void Translate() const;
};
using Localization_GiftPanel = LiveBinder<GiftPanelTexts>;

/// The player-information panel.
struct UserInfoTexts {
    Text* txt_playedGames = nullptr;
    Text* txt_winrate = nullptr;
    Text* txt_editName = nullptr;
    // Says over how many games the win rate counts; the number is part of the fixed text.
    Text* winRateDescription = nullptr;

    void Translate() const;
};
using Localization_UserInfo = OnShowBinder<UserInfoTexts>;

}  // namespace orvenda
