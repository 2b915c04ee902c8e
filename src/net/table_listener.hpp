#pragma once

#include "engine/sprite.hpp"
#include "net/listener.hpp"
#include "net/table_events.hpp"

namespace orvenda {

/// What the server connection tells the table's controller, in the order in which the server said it.
class TableListener : public Listener<TableListener> {
public:
    // The player and the room.
    virtual void SetPlayerId(int playerId) = 0;
    virtual void SetPlayerVIP() = 0;
    virtual void JoinedRoom(const std::string& roomId) = 0;
    virtual std::string RoomId() const = 0;

    // The seats.
    virtual void setUsers(const Seating& seating) = 0;
    virtual void setUserAvatar(const Sprite& sprite, int userId) = 0;
    virtual void ForceLeave(int userId) = 0;
    virtual void PartnerLeave() = 0;

    // Dealing and bidding.
    virtual void CardsForPlayer(const Deal& deal) = 0;
    virtual void Next(const Turn& turn) = 0;
    virtual void Talked(const BiddingStep& step) = 0;
    virtual void LongTimer(const std::array<int, 2>& nextUsers, float timeout) = 0;
    virtual void FirstPlay(const Contract& contract) = 0;

    // Play.
    virtual void ValidCards(const std::vector<CardId>& cards) = 0;
    virtual void CardPlayed(CardId card, int userId, int playState) = 0;
    virtual void Play(int nextUser, float timeout) = 0;
    virtual void LastHandCards(const Trick& trick) = 0;
    virtual void AnnouncementOffer(const std::vector<CardId>& cards) = 0;
    virtual void AnnouncementPublish(int userId, const std::vector<std::string>& types) = 0;
    /// Lays the cards open at that player's seat after `delay` seconds.
    virtual void AnnouncementShow(int userId, float delay, const std::vector<CardId>& cards) = 0;

    // Scores.
    virtual void UpdateRoundScore(const TeamScores& roundScore) = 0;
    virtual void UpdateGlobalScore(const GlobalScore& score) = 0;
    virtual void RoundScore(const RoundBreakdown& breakdown) = 0;

    // Between the seats.
    virtual void GiftSent(int senderId, int receiverId, int giftId) = 0;
    virtual void Emoji(int userId, int emojiId) = 0;
    virtual void ChatDialogue(int userId, int dialogueId) = 0;

    // Resuming a game in progress.
    virtual void SetContinuingLastSession(bool continuing) = 0;
    virtual void setLastSessionInfo(const ResumedPlay& play) = 0;
    /// `bid` is the last contract bid, its `cardType` -1 when there is none. See `kBazarOver`.
    virtual void setLastSessionBazarInfo(const Contract& bid, int bazarState) = 0;
};

}  // namespace orvenda
