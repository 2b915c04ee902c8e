/*
 * Lets a test watch the client through text: overrides choose the arguments worth checking and
 * pass them to Note, which formats them through the Shown overloads and appends one line to a
 * shared list. Because the interfaces write to the same list, the order of calls across different
 * screens can be checked as well. Arguments too rich for a line are kept whole in public fields.
 * Information flows the other way through RoomId and IsInGame, which answer the client's
 * questions.
 */
#pragma once

#include <fmt/ranges.h>

#include <string>
#include <utility>
#include <vector>

#include "net/badges_listener.hpp"
#include "net/lobby_listener.hpp"
#include "net/store_listener.hpp"
#include "net/table_listener.hpp"

namespace orvenda {

/// Stands for every screen that the connection calls, and writes each call down as a line. Cards are their letters.
class Screens final : public Tracked,
                      TableListener,
                      PopUpsListener,
                      RealCardFormListener,
                      LoginLoadingListener,
                      MenuListener,
                      FastGameListener,
                      BadgesListener,
                      BadgeRewardsListener,
                      TournamentListener {
public:
    using Lines = std::vector<std::string>;

    Lines calls;
    // Set by a test to play the part of a running game; IsInGame hands it to the client.
    bool inGame = false;
    // Holds the argument of the latest setUsers call, as the line shows only the users and the
    // new-game flag.
    Seating seating;
    // Keyed by user id; a later picture for the same user replaces the earlier one.
    std::map<int, Sprite> avatars;
    GlobalScore score;
    RoundBreakdown breakdown;

    // The comma fold runs from left to right, so values follow the name in argument order with one
    // space before each: Note("Play", 7, 2.5F) gives "Play 7 2.5". Without values the line is just
    // the name. An empty text still adds its space, which is why some expected lines end in one.
    template <class... Values>
    void Note(std::string line, const Values&... values) {
        ((line += ' ' + Shown(values)), ...);
        calls.push_back(std::move(line));
    }

private:
    using Cards = std::vector<CardId>;

    // Takes whatever has no overload of its own; fmt writes a bool as true or false and a range in
    // brackets. For an exact type the plain overloads below win over this template, but a type
    // that would need a conversion lands here.
    static std::string Shown(const auto& value) { return fmt::format("{}", value); }
    static std::string Shown(const JsonNode& value) { return value.Text(); }
    static std::string Shown(CardId card) { return CardDeserializer::GetCard(card.cardType, card.cardNumber); }
    // Joins the letters without a separator, so an empty hand becomes an empty text.
    static std::string Shown(const Cards& cards) {
        std::string letters;
        for (const CardId card : cards) letters += Shown(card);
        return letters;
    }
    static std::string Shown(const Contract& c) {
        return fmt::format("{} {} {} {}", c.userId, c.cardType, c.contraUser, c.recontraUser);
    }

    void SetPlayerId(int id) override { Note("SetPlayerId", id); }
    void SetPlayerVIP() override { Note("SetPlayerVIP"); }
    void JoinedRoom(const std::string& id) override { Note("JoinedRoom", id); }
    // Fixed, and not written down; the request that reports a user carries it as roomId=r1.
    std::string RoomId() const override { return "r1"; }
    // The assignment inside the call stores the seating and yields the stored copy, whose users
    // are then written.
    void setUsers(const Seating& s) override { Note("setUsers", (seating = s).users, s.newGame); }
    void setUserAvatar(const Sprite& sprite, int id) override {
        avatars[id] = sprite;
        Note("setUserAvatar", id);
    }
    void ForceLeave(int id) override { Note("ForceLeave", id); }
    void PartnerLeave() override { Note("PartnerLeave"); }
    void CardsForPlayer(const Deal& d) override {
        Note("CardsForPlayer", d.cards, d.lastIndices, d.animate, d.isBazar, d.unreadable);
    }
    void Next(const Turn& t) override { Note("Next", t.userId, t.startFrom, t.state, t.timeout, t.isBazar); }
    void Talked(const BiddingStep& s) override {
        Note("Talked", s.state, s.userId, s.pass, s.isContra, s.isRecontra, s.cardType);
    }
    void LongTimer(const std::array<int, 2>& users, float timeout) override { Note("LongTimer", users, timeout); }
    void FirstPlay(const Contract& contract) override { Note("FirstPlay", contract); }
    void ValidCards(const Cards& cards) override { Note("ValidCards", cards); }
    void CardPlayed(CardId card, int id, int state) override { Note("CardPlayed", card, id, state); }
    void Play(int id, float timeout) override { Note("Play", id, timeout); }
    // The cards are copied into a Cards vector so that they pick the overload that writes letters,
    // not the general one.
    void LastHandCards(const Trick& t) override {
        Note("LastHandCards", Cards(t.cards.begin(), t.cards.end()), t.winnerUser, t.startFrom);
    }
    void AnnouncementOffer(const Cards& cards) override { Note("AnnouncementOffer", cards); }
    // Joined with "+" so that several words stay one field of the line.
    void AnnouncementPublish(int id, const Lines& words) override {
        Note("AnnouncementPublish", id, fmt::to_string(fmt::join(words, "+")));
    }
    void AnnouncementShow(int id, float delay, const Cards& cards) override {
        Note("AnnouncementShow", id, delay, cards);
    }
    void UpdateRoundScore(const TeamScores& scores) override { Note("UpdateRoundScore", scores); }
    // The line shows the score and whether the game ended; the rest is read from the stored copy.
    void UpdateGlobalScore(const GlobalScore& s) override { Note("UpdateGlobalScore", (score = s).score, s.gameEnded); }
    void RoundScore(const RoundBreakdown& b) override { Note("RoundScore", (breakdown = b).trump); }
    void GiftSent(int from, int to, int gift) override { Note("GiftSent", from, to, gift); }
    void Emoji(int id, int emoji) override { Note("Emoji", id, emoji); }
    void ChatDialogue(int id, int phrase) override { Note("ChatDialogue", id, phrase); }
    void SetContinuingLastSession(bool continuing) override { Note("Continuing", continuing); }
    void setLastSessionInfo(const ResumedPlay& p) override {
        Note("setLastSessionInfo", p.currentHand, p.handStartFrom, p.state, p.roundScores, p.globalScores);
    }
    void setLastSessionBazarInfo(const Contract& bid, int state) override {
        Note("setLastSessionBazarInfo", bid, state);
    }

    // The two unnamed arguments are left out, so a test sees only whether the screen was shown or
    // hidden.
    void SetWaitingScreen(bool shown, float, bool) override { Note("Waiting", shown); }
    void NotEnoughChips(int code) override { Note("NotEnoughChips", code); }
    void AddResources(std::span<const JsonNode> rewards) override { Note("AddResources", rewards.size()); }
    // Expects a city among the details: at() throws when there is none.
    void FillRealCardSubmitForm(const std::map<std::string, std::string>& details) override {
        Note("FillForm", details.size(), details.at("city"));
    }
    void OpenRealCardSubmitFormSuccess() override { Note("FormSuccess"); }
    void OpenRealCardSubmitFormFail() override { Note("FormFail"); }
    void StartLoading(int count) override { Note("StartLoading", count); }
    // Written as "StopLoading" because the bare method name would not tell which screen was
    // stopped.
    void Stop(float) override { Note("StopLoading"); }
    // Leaves no line, so the client may ask as often as it likes without upsetting an expected
    // list.
    bool IsInGame() const override { return inGame; }
    void SetWaitingForGame() override { Note("SetWaitingForGame"); }
    void GoMenuFromGame() override { Note("GoMenuFromGame"); }
    // The prefix keeps the calls of this screen apart from those of others, as the method names
    // are very general.
    void Init(int milliseconds) override { Note("FastGame.Init", milliseconds); }
    void SetVideoViewed() override { Note("FastGame.VideoViewed"); }
    void Hide() override { Note("FastGame.Hide"); }
    void ParseBadges(const JsonNode& badges) override { Note("ParseBadges", badges); }
    void SetLevel(int level) override { Note("Badges.Level", level); }
    // Only the number of rewards is written, whereas badges appear as their full JSON.
    void ParseRewards(const JsonNode& rewards) override { Note("ParseRewards", rewards.Size()); }
    void SetCurrentId(const std::string& id) override { Note("Tournament", id); }
};

}  // namespace orvenda
