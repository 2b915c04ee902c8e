/*
 * Carries the play of a hand between server and table: cards, tricks, declarations and scores, up
 * to the end of the game. The server names players by id but a trick's leader by seat index, so
 * `_users` and `_usersIDs` must be filled before tricks and scores can be shown. The player's own
 * card is shown as soon as it is chosen, before the server confirms it. A resumed trick takes the
 * same path as a live one, card by card.
 */
#include <fmt/core.h>

#include <algorithm>

#include "net/front_end_manager.hpp"
#include "platform/log.hpp"
#include "table/cards_manager.hpp"
#include "table/game_manager.hpp"
#include "table/game_menu_manager.hpp"
#include "table/user.hpp"
#include "table/won_info.hpp"

namespace orvenda {
namespace {

// Callers use the index for rotating and for a remainder, so a value outside the seats has to be
// stopped here.
bool CanShowTrickLedBy(int seatIndex) {
    const bool isSeat = seatIndex >= 0 && seatIndex < kSeatCount;
    if (!isSeat) log::Warning(fmt::format("A trick led from seat {} can't be shown", seatIndex));
    return isSeat;
}

}  // namespace

// The tricks.

void GameManager::ValidCards(const std::vector<CardId>& cards) {
    _refs.cardsManager->MarkPlayableCards(cards);
}

void GameManager::sendPlayedCard(CardId card) {
    // Shown without waiting for the server. That is why `CardPlayed` does not call `PlayCard`
    // again for the player's own id.
    _refs.bottomUser->PlayCard(card);
    FrontEndManager::instance->sendCard(Message("card", CardDeserializer::GetCard(card.cardType, card.cardNumber)));
}

void GameManager::CardPlayed(CardId card, int userId, int playState) {
    // Stored before the seat is looked up: later messages must echo the state even if the card's
    // player is not at the table.
    _state = playState;
    User* seat = getUserById(userId);
    if (!seat) return;
    if (userId == playerId) {
        _refs.cardsManager->SetPlayerPlayedCard(card);
        _refs.gameMenuManager->OpenAnnouncement(false);
    } else {
        seat->PlayCard(card);
    }
    seat->StopTimeout();
}

void GameManager::Play(int nextUser, float timeout) {
    StartTurn(nextUser, timeout);
}

void GameManager::LastHandCards(const Trick& trick) {
    // Whoever has won it, the trick must leave the table.
    User* winner = getUserById(trick.winnerUser);
    (winner ? winner : _refs.topUser.get())->CollectCards();
    if (!CanShowTrickLedBy(trick.startFrom)) return;

    std::array<CardId, kSeatCount> bySeat = trick.cards;
    // The cards come in the order of play and are turned into seat order. With four seats and a
    // lead from seat 1, a b c d becomes d a b c, so seat 1 holds the first card. A lead from seat
    // 0 changes nothing.
    std::ranges::rotate(bySeat, bySeat.end() - trick.startFrom);
    _refs.gameMenuManager->ShowPlayedCards(bySeat, getUserIndexById(trick.winnerUser));
}

void GameManager::setLastSessionInfo(const ResumedPlay& play) {
    if (CanShowTrickLedBy(play.handStartFrom)) {
        const size_t count = std::min<size_t>(play.currentHand.size(), kSeatCount);
        for (size_t i = 0; i < count; ++i) {
            // The index wraps round the table: with four seats and a lead from seat 3, the third
            // card belongs to seat (3 + 2) % 4 = 1. Until the players are seated the ids are 0,
            // and no card would appear.
            CardPlayed(play.currentHand[i], _usersIDs[(play.handStartFrom + i) % kSeatCount], play.state);
        }
    }
    UpdateRoundScore(play.roundScores);
    _refs.gameMenuManager->setGlobalScores(play.globalScores, _refs.bottomUser->team);
    // Set here as well, because without a card to replay `CardPlayed` has not stored it.
    _state = play.state;
}

// The declarations.

void GameManager::AnnouncementOffer(const std::vector<CardId>& cards) {
    _refs.gameMenuManager->OpenAnnouncement(true);
    _refs.cardsManager->AnnounceCards(cards);
}

void GameManager::sendCancelAnnouncement(bool cancel) {
    FrontEndManager::instance->sendAnnounce(Message("cancel", cancel));
    // The offered cards go back whether the player declares or declines.
    _refs.cardsManager->ReturnAnnounceCards();
}

void GameManager::AnnouncementPublish(int userId, const std::vector<std::string>& types) {
    if (User* seat = getUserById(userId)) seat->PublishAnnounce(types);
    if (userId == playerId) _refs.cardsManager->ReturnAnnounceCards();
}

void GameManager::AnnouncementShow(int userId, float delay, const std::vector<CardId>& cards) {
    if (User* seat = getUserById(userId)) seat->ShowAnnouncementCards(cards, delay);
}

// The scores.

void GameManager::UpdateRoundScore(const TeamScores& roundScore) {
    // Goes through the server's seats rather than `Seats()`, and these are null until the players
    // are seated.
    for (User* seat : _users) {
        if (seat) seat->UpdateScore(roundScore[seat->team]);
    }
}

void GameManager::UpdateGlobalScore(const GlobalScore& score) {
    isTournament = score.isTournament;
    // A forced end counts as a win with scores of 0, and returns before the seats' scores and
    // signs are cleared.
    if (score.forceEnd) {
        _refs.gameMenuManager->DisableAllTalkMenues();
        for (User* seat : Seats()) seat->StopTimeout();
        return GameEnded(true, 0, 0, score);
    }

    const int ownTeam = _refs.bottomUser->team;
    if (score.gameEnded && score.hasRoundScore) {
        // Teams are numbered 0 and 1, so `1 - ownTeam` is the other one. There is no return: the
        // seats are cleared and the totals updated after the last round too.
        GameEnded(score.winnerTeam == ownTeam, score.score[ownTeam], score.score[1 - ownTeam], score);
    }
    for (User* seat : Seats()) {
        seat->SetScore(0);
        seat->ClearSigns();
    }
    _refs.gameMenuManager->setGlobalScores(score.score, ownTeam);
    _refs.gameMenuManager->ResetTalkMenu();
}

void GameManager::RoundScore(const RoundBreakdown& breakdown) {
    Won_Info::Show(breakdown);
}

void GameManager::GameEnded(bool win, int myScore, int enemyScore, const GlobalScore& result) {
    for (User* seat : Seats()) seat->SetGiftButtonInteractable(false);
    _refs.gameMenuManager->GameEnded(win, myScore, enemyScore, result);
}

}  // namespace orvenda
