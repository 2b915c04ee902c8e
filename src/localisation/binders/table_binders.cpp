/*
 * Writes the current language's texts into the widgets of the table screens. Each Translate asks
 * the catalogue for a text at the moment of the call and hands it to Write, which passes over null
 * pointers, so a screen may leave labels unset. Nothing is cached, so a change of language shows
 * only after Translate has run again.
 */
#include "localisation/binders/table_binders.hpp"

#include "localisation/binders/writing.hpp"

namespace orvenda {
namespace {

// The share caption has a size for each language: the English word has five letters and the
// Bulgarian one seven, so the latter is drawn smaller.
constexpr float kShareFontSizeEnglish = 134;
constexpr float kShareFontSizeBulgarian = 93;

}  // namespace

using namespace writing;

void GameMenuTexts::Translate() const {
    Write(txt_us, Texts::Gameplay_Us());
    Write(txt_them, Texts::Gameplay_Them());
    Write(txt_pass, Texts::Gameplay_Pass());
    Write(txt_take, Texts::Gameplay_Take());
    Write(txt_announce, Texts::Gameplay_Announce());
    Write(txt_cancel, Texts::Gameplay_CancelAnnounce());
    Write(selectPartnersText, Texts::Friends_SelectPartnerDescription());
}

void TalkPanelTexts::Translate() const {
    // The catalogue's Bulgarian suit names stand under other suits; each label takes the one that names its own.
    const bool isBulgarian = IsBulgarian();
    // In Bulgarian the clubs label asks for Gameplay_Spades, which holds "СПАТИЯ", the word for
    // clubs. The four lines form one permutation, so a change to one suit here or in the catalogue
    // has to be checked against the other three.
    Write(txt_clubs, isBulgarian ? Texts::Gameplay_Spades() : Texts::Gameplay_Clubs());
    Write(txt_diamonds, isBulgarian ? Texts::Gameplay_Hearts() : Texts::Gameplay_Diamonds());
    Write(txt_hearts, isBulgarian ? Texts::Gameplay_Clubs() : Texts::Gameplay_Hearts());
    Write(txt_spades, isBulgarian ? Texts::Gameplay_Diamonds() : Texts::Gameplay_Spades());
    Write(txt_noTrumps, Texts::Gameplay_NoTrumps());
    Write(txt_allTrumps, Texts::Gameplay_AllTrumps());
    Write(txt_contra, Texts::Gameplay_Contra_capslock());
    Write(txt_recontra, Texts::Gameplay_Recontra_capslock());
}

void GameSettingsTexts::Translate() const {
    Write(txt_leave, Texts::Settings_Leave());
    Write(txt_sound, Texts::Settings_Sound());
    Write(txt_music, Texts::Settings_Music());
}

void WaitingPlayersTexts::Translate() const {
    // Guest1_Cancel is given in upper case, so this button reads "CANCEL", while the menu bar's
    // cancel button keeps the mixed case of Gameplay_CancelAnnounce.
    Write(txt_flag, Texts::Gameplay_Waiting());
    Write(txt_cancel, Texts::Guest1_Cancel());
}

void SureLeaveTexts::Translate() const {
    Write(txt_yes, Texts::Guest2_Yes());
    Write(txt_no, Texts::Guest2_No());
    Write(txt_title, Texts::Gameplay_LeaveSure());
}

void EndRoundTexts::Translate() const {
    Write(txt_us, Texts::Gameplay_Us());
    Write(txt_them, Texts::Gameplay_Them());
    Write(txt_taken, Texts::Gameplay_Taken());
    Write(txt_tierce, Texts::Gameplay_Tierce());
    Write(txt_blot, Texts::Gameplay_Blot());
    // The prefix is the same in both languages, and so is the 4x text, so the label reads "100/4x"
    // in either.
    Write(txt_1004x, "100/" + Texts::Gameplay_4x());
    Write(txt_total, Texts::Gameplay_Total());
}

void EndGameTexts::Translate() const {
    // Set on every call and for both languages, so going back from Bulgarian to English restores
    // 134 rather than leaving 93.
    SetFontSize(txt_share, IsBulgarian() ? kShareFontSizeBulgarian : kShareFontSizeEnglish);
    Write(txt_flag_lost, Texts::Flag_YouLost());
    Write(txt_flag_won, Texts::Flag_YouWon());
    Write(txt_share, Texts::End_Share());
    Write(txt_newBest, Texts::End_NewBest());
    Write(txt_newgame_text1, Texts::End_Newgame1());
    Write(txt_newgame_text2, Texts::End_Newgame2());
    // Both questions on this screen share one pair of answers, so an edit to Guest2_Yes or
    // Guest2_No shows on all four buttons.
    Write(txt_newgame_yes, Texts::Guest2_Yes());
    Write(txt_replay_yes, Texts::Guest2_Yes());
    Write(txt_newgame_no, Texts::Guest2_No());
    Write(txt_replay_no, Texts::Guest2_No());
    Write(txt_replay_text, Texts::End_Replay());
}

void ChatPanelTexts::Translate() const {
    int id = 0;
    // The number rises before the lookup, so the first label gets phrase 1. A null entry still
    // uses up its number, and labels after the sixth get the empty text.
    for (Text* widget : txt_dialogues) Write(widget, Texts::Gameplay_ChatDialogue(++id));
}

void GiftPanelTexts::Translate() const {
    Write(txt_title, Texts::Gameplay_GiftPanel_Title());
    WriteAll(txt_gifts_buy, Texts::Gameplay_GiftPanel_Buy());
}

void UserInfoTexts::Translate() const {
    Write(txt_playedGames, Texts::UserInfo_GamesPlayed());
    Write(txt_winrate, Texts::UserInfo_WinRate());
    Write(txt_editName, Texts::UserInfo_EditName());
    Write(winRateDescription, Texts::UserInfo_WinRateDescription());
}

}  // namespace orvenda
