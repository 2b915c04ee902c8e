/*
 * Fills the labels of the tournament screens from the catalogue, most of them one text to one
 * label. The unlock and room-choice panels also join texts with each other or with numbers. Null
 * labels are skipped by Write, and a panel has to be translated again to follow a new language.
 */
#include "localisation/binders/tournament_binders.hpp"

#include "engine/unicode.hpp"
#include "localisation/binders/writing.hpp"

namespace orvenda {

using namespace writing;

void TournamentUnlockTexts::Translate() const {
    Write(txt_tournament, Texts::Tournament_Unlock(0));
    // Word 1 comes in upper case already, but word 2 is stored as "on", so it is raised here to
    // match: "UNLOCKS ON" in English, "ОТКЛЮЧВА НА" in Bulgarian.
    Write(txt_unlocks, Texts::Tournament_Unlock(1) + " " + unicode::ToUpper(Texts::Tournament_Unlock(2)));
    Write(txt_level, Texts::Tournament_Unlock(3));
    // Calling an empty std::function throws, so without a source for the level the label keeps
    // what it shows.
    if (minLevel) Write(txt_levelNumber, std::to_string(minLevel()));
    Write(txt_comingSoon, Texts::ComingSoon());
}

void TournamentJoinTexts::Translate() const {
    Write(txt_timeLeft, Texts::Tournament_EndDate());
    Write(txt_more, Texts::Tournament_Join_More());
    Write(txt_join, Texts::Tournament_Join_Join());
}

void TournamentAboutTexts::Translate() const {
    Write(txt_timeLeft, Texts::Tournament_EndDate());
    Write(txt_description_title_1, Texts::Tournament_About_DescriptionTitle_1());
    Write(txt_description_title_2, Texts::Tournament_About_DescriptionTitle_2());
    Write(txt_join, Texts::Tournament_Join_Join());
}

void TournamentGameListTexts::Translate() const {
    Write(txt_timeLeft, Texts::Tournament_EndDate());
    Write(txt_tab_status, Texts::Tournament_GameList_Status());
    Write(txt_tab_position, Texts::Tournament_GameList_Position());
    Write(txt_tab_reward, Texts::Tournament_GameList_Reward());
}

void TournamentGameListStatusButtonTexts::Translate() const {
    Write(txt_play, Texts::Tournament_GameList_Play());
}

void TournamentGamePickTexts::Translate() const {
    Write(txt_timeLeft, Texts::Tournament_EndDate());
    // The amounts are literals here and are not read from any game rule, so a changed award must
    // be edited by hand: "+20 POINTS" and "+40 POINTS".
    Write(txt_points_1, "+20 " + Texts::Tournament_GamePick_Points());
    Write(txt_points_2, "+40 " + Texts::Tournament_GamePick_Points());
    Write(txt_micro, Texts::Games_Micro());
    Write(txt_big, Texts::Games_Big());
    Write(txt_professional, Texts::Games_Professional());
}

void TournamentHistoryTexts::Translate() const {
    Write(txt_title, Texts::Tournament_History_TitleHistory());
    Write(txt_hisstoryTab, Texts::Tournament_History_History());
}

}  // namespace orvenda
