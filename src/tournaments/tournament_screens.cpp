/*
 * Fills and shows the tournament screens, leaving every decision about tournaments to
 * `TournamentManager`, which the buttons call. An `Open` of a screen with a countdown goes through
 * `Show`, which activates the node, writes the title and starts the timer, and then fills in its
 * own texts. The history stands apart, with no title or timer of its own. Figures that can arrive
 * after opening have separate setters, `Init2` and `SetGamesCount`, which `Open` uses too.
 */
#include "tournaments/tournament_screens.hpp"

#include "engine/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "lobby/pop_ups.hpp"
#include "localisation/language_manager.hpp"
#include "tournaments/tournament_manager.hpp"
#include "tournaments/tournament_timer.hpp"

namespace orvenda {

void TournamentScreen::OnCreate() {
    _frame.exitButton->onClick.Connect(*this, &TournamentScreen::Close);
}

void TournamentScreen::Show(std::string_view title, std::int64_t endDate) {
    // The node comes first because the countdown is a routine on it.
    GetNode().SetActive(true);
    _frame.titleText->SetText(title);
    // Without this, a screen opened again for another date would have two countdowns writing to
    // the same label.
    _timer.Stop();
    _timer = StartRoutine(CountDownTo(endDate, _frame.timerText));
}

void TournamentScreen::Close() {
    GetNode().SetActive(false);
}

void TournamentJoin::OnCreate() {
    TournamentScreen::OnCreate();
    _refs.joinButton->onClick.Connect(*this, [] {
        // The manager takes the waiting screen down when the join is refused or when the player's
        // tournaments have arrived.
        PopUps::SetWaitingScreen(true, 0, false);
        TournamentManager::JoinTournament();
    });
    _refs.aboutButton->onClick.Connect(*this, [] { TournamentManager::OpenAbout(true); });
}

void TournamentJoin::Open(std::int64_t endDate, std::string_view description, std::string_view tournamentName) {
    Show(tournamentName, endDate);
    _refs.descriptionText->SetText(description);
}

void TournamentAbout::OnCreate() {
    TournamentScreen::OnCreate();
    _refs.joinButton->onClick.Connect(*this, TournamentManager::JoinTournament);
}

void TournamentAbout::Open(bool fromJoin, std::string_view title, std::int64_t endDate, std::string_view description1,
                           std::string_view description2) {
    Show(title, endDate);
    // The join screen passes true and the game list false, so a player who has already joined sees
    // no join button.
    _refs.joinButton->GetNode().SetActive(fromJoin);
    _refs.description1Text->SetText(description1);
    _refs.description2Text->SetText(description2);
}

void TournamentGameList::OnCreate() {
    TournamentScreen::OnCreate();
    _refs.aboutButton->onClick.Connect(*this, [] { TournamentManager::OpenAbout(false); });
    for (size_t tab = 0; tab < kTabCount; ++tab) {
        Node* page = _refs.tabGameobjects.at(tab);
        // Each toggle switches its own page and no other. The lambda copies the pointer, since the
        // local is gone by the time the toggle changes.
        _refs.tabToggles.at(tab)->onValueChanged.Connect(*this, [page](bool isOn) { page->SetActive(isOn); });
    }
}

void TournamentGameList::Open(std::string_view title, std::int64_t endDate, std::string_view score, int position,
                              std::string_view reward) {
    Show(title, endDate);
    // Whichever tab was left open last time, the screen starts again on the first.
    _refs.tabToggles.front()->SetOn(true);
    Init2(score, position, reward);
}

void TournamentGameList::Init2(std::string_view score, int position, std::string_view reward) const {
    _refs.scoreText->SetText(score);
    _refs.positionText->SetNumber(position);
    _refs.rewardText->SetText(reward);
    // The captions are fetched again on each call, not once at creation, along with the figures
    // they belong to.
    _refs.scoreTextLocalization->SetText(LanguageManager::Tournament_GameList_Score());
    _refs.positionTextLocalization->SetText(LanguageManager::Tournament_GameList_Position(""));
    _refs.rewardTextLocalization->SetText(LanguageManager::Tournament_GameList_Reward(""));
}

void TournamentHistory::OnCreate() {
    _refs.closeButton->onClick.Connect(*this, &TournamentHistory::Close);
}

void TournamentHistory::Open(int gamesCount) {
    GetNode().SetActive(true);
    SetGamesCount(gamesCount);
}

void TournamentHistory::SetGamesCount(int gamesCount) const {
    _refs.playedToursText->SetText(LanguageManager::Tournament_History_PlayedGames(gamesCount));
}

void TournamentHistory::Close() {
    GetNode().SetActive(false);
}

}  // namespace orvenda
