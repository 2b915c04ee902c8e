/*
 * Plays one seat at a card table, with listening and acting kept apart. The TableListener
 * overrides record what the connection reports: the cards, the state number, and whether a bid, a
 * declaration or a card is awaited. Act turns these records into messages for FrontEndManager and
 * clears them, so an offer is answered once. No callback sends anything by itself, so a test
 * decides when the player moves and can read the hand, scores and counters in between.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "net/front_end_manager.hpp"
#include "net/table_listener.hpp"

namespace orvenda {

/// A table without a screen: it knows only what the client's connection tells it, and plays when it may.
class ListeningPlayer final : public TableListener {
public:
    /// Takes the turn that it has been offered, if there is one.
    void Act() {
        // The flag is lowered before the message goes out, so a callback that arrives during the
        // send can raise it again without being overwritten.
        if (std::exchange(_mayBid, false)) {
            // Always bidding a first contract keeps the deals from being passed out.
            const auto call = _hasContract ? JsonMember{"Pass", true} : JsonMember{"cardType", 0};
            FrontEndManager::instance->sendTalk(Message("bazarInfo", JsonNode::Object({call})));
        }
        if (std::exchange(_mayDeclare, false)) FrontEndManager::instance->sendAnnounce(Message("cancel", false));
        if (legal.empty()) return;
        // The whole list is emptied although one card is sent: with legal at "ce", c is played,
        // and a second Act sends no card until ValidCards is called again.
        FrontEndManager::instance->sendCard(Message("card", std::exchange(legal, {}).substr(0, 1)));
        ++cardsSent;
    }

    std::string hand;
    std::string legal;
    std::string trick;
    TeamScores gameScore{};
    std::optional<GlobalScore> ending;
    int rounds = 0;
    int cardsSent = 0;
    int cardsSeen = 0;
    int resumes = 0;
    float turnTime = 0;  ///< Of the last turn that started.

private:
    // The other methods treat one character as one card, when they insert by position or take the
    // last one, so GetCard must yield a single character.
    static std::string Codes(const std::vector<CardId>& cards) {
        std::string codes;
        for (const CardId card : cards) codes += CardDeserializer::GetCard(card.cardType, card.cardNumber);
        return codes;
    }
    JsonNode Message(std::string key, JsonNode value) const {
        return JsonNode::Object({{std::move(key), std::move(value)}, {"roomId", _roomId}, {"state", _state}});
    }

    void SetPlayerId(int playerId) override { _id = playerId; }
    void JoinedRoom(const std::string& roomId) override { _roomId = roomId; }
    std::string RoomId() const override { return _roomId; }
    void setUsers(const Seating& seating) override {
        resumes += seating.newGame ? 0 : 1;
        // Offers from before the seating are dropped, so Act stays silent until a new one comes.
        legal.clear();
        _mayBid = _mayDeclare = false;
    }
    void CardsForPlayer(const Deal& deal) override {
        const std::string cards = Codes(deal.cards);
        if (deal.lastIndices.empty()) {
            hand = cards;
            // A first deal opens a new auction, so the next bid is again a first contract.
            _hasContract = false;
        }
        // Each index is a place in the hand as already extended by the earlier ones. With hand
        // "abc", indices 1 and 3 and new cards "xy", the steps give "axbc" and then "axbyc".
        for (std::size_t index = 0; index < deal.lastIndices.size(); ++index) {
            hand.insert(deal.lastIndices[index], 1, cards.at(index));
        }
    }
    void Next(const Turn& turn) override {
        _state = turn.state;
        turnTime = turn.timeout;
        _mayBid = turn.isBazar && turn.startFrom == _id;
    }
    void Talked(const BiddingStep& step) override {
        _state = step.state;
        _hasContract = _hasContract || !step.pass;
        // Both entries must match: a step that names this player together with a second user
        // raises no bid here.
        _mayBid = step.nextUsers == std::array{_id, 0};
    }
    void FirstPlay(const Contract&) override { _mayBid = false; }
    void ValidCards(const std::vector<CardId>& cards) override { legal = Codes(cards); }
    void AnnouncementOffer(const std::vector<CardId>&) override { _mayDeclare = true; }
    void CardPlayed(CardId card, int userId, int playState) override {
        _state = playState;
        ++cardsSeen;
        trick += Codes({card});
        // The last character of the trick is the card just appended.
        if (userId == _id) std::erase(hand, trick.back());
    }
    void LastHandCards(const Trick&) override { trick.clear(); }
    void UpdateGlobalScore(const GlobalScore& score) override {
        ++rounds;
        gameScore = score.score;
        if (score.gameEnded) ending = score;
    }
    void setLastSessionInfo(const ResumedPlay& play) override {
        _state = play.state;
        // Assigned, not appended, because the resumed trick already includes the cards played
        // before the break.
        trick = Codes(play.currentHand);
        gameScore = play.globalScores;
    }

    void SetPlayerVIP() override {}
    void setUserAvatar(const Sprite&, int) override {}
    void ForceLeave(int) override {}
    void PartnerLeave() override {}
    void LongTimer(const std::array<int, 2>&, float) override {}
    void Play(int, float) override {}
    void AnnouncementPublish(int, const std::vector<std::string>&) override {}
    void AnnouncementShow(int, float, const std::vector<CardId>&) override {}
    void UpdateRoundScore(const TeamScores&) override {}
    void RoundScore(const RoundBreakdown&) override {}
    void GiftSent(int, int, int) override {}
    void Emoji(int, int) override {}
    void ChatDialogue(int, int) override {}
    void SetContinuingLastSession(bool) override {}
    void setLastSessionBazarInfo(const Contract&, int) override {}

    int _id = 0;
    std::string _roomId;
    int _state = 0;
    bool _mayBid = false;
    bool _mayDeclare = false;
    bool _hasContract = false;
};

}  // namespace orvenda
