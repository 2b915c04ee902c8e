#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/component.hpp"
#include "net/table_listener.hpp"

namespace orvenda {

class AvatarMenu;
class Button;
class CardsManager;
class GameMenuManager;
class JsonNode;
class Text;
class User;

/// The room types that the table treats apart.
namespace room {
inline constexpr std::string_view kTraining = "training";
inline constexpr std::string_view kFast = "fast";
inline constexpr std::string_view kFriends = "friends";
}  // namespace room

/// The table's controller: turns the server's events into changes of the table, and the player's choices into messages.
/// It knows no rules, only who sits where and how far the game has come.
///
/// An event about somebody who is not at the table is reported and shows nothing.
class GameManager : public Component, public TableListener {
public:
    struct Refs {
        Ref<User> bottomUser;  ///< The player.
        Ref<User> rightUser;
        Ref<User> topUser;  ///< The partner.
        Ref<User> leftUser;
        Ref<AvatarMenu> avatarMenu;
        Ref<CardsManager> cardsManager;
        Ref<GameMenuManager> gameMenuManager;
        /// The seats that a host's friends take, in the order of play.
        std::array<Ref<User>, kSeatCount - 1> partnerSelectUsers;
        Ref<Text> passwordText;
        Ref<Button> copyToClipboardButton;
    };

    /// What a bidder may say instead of a contract.
    enum class Call { Pass, Contra, Recontra };

    explicit GameManager(Refs refs) : _refs{refs} {}

    static inline Handle<GameManager> instance;
    static inline int playerId = 12;
    static inline std::string roomType;
    static inline bool isTournament = false;
    /// From a resumed game until the next new one.
    static inline bool isContinuingLastSession = false;

    /// This client has created the friends' table.
    bool Master = false;

    // Setting the table.

    /// Clears the table for a game in that room.
    void StartWaiting(const std::string& newRoomType, bool tournament, bool fromWelocmeUserCB);
    void EndWaiting();
    void SetAllUsersLoading(bool active);
    void ShowGameUI(bool active);
    void setPlayerAvatar(const Sprite& avatar);
    /// Gives the player's seat the look of `Account::isVIP`.
    void ShowPlayerVIP();
    /// The player holds cards of a hand that is being played.
    bool IsInHand() const;
    /// The player's turn timer runs, in the bidding or in the play.
    bool IsPlayersTurn() const;
    void InitializePlayerUsername();

    User& LeftUser() const { return *_refs.leftUser; }
    User& TopUser() const { return *_refs.topUser; }
    User& RightUser() const { return *_refs.rightUser; }

    // A friends' table.

    /// Lines the other seats up, and asks the host to choose a partner among those who take them.
    void InitializePartnerSelect();
    /// Puts them back, and lets the screen sleep again. It does nothing in any other room.
    void DeInitializePartnerSelect();
    void SetPasswordText(const std::string& password);

    // The player's choices.

    void sendTalk(int cardType);
    void sendTalk(Call call);
    void sendPlayedCard(CardId card);
    void Event_Announce() { sendCancelAnnouncement(false); }
    void Event_Cancel_Announce() { sendCancelAnnouncement(true); }
    /// True once when the player leads right after the last deal, for which any card will do.
    bool TakeFirstLead() { return std::exchange(_tempUser, false); }

    /// Asks for another game in the same room.
    static void sendFindRoom();
    /// The same, with the present partner.
    static void sendPartnerReplay();
    static void sendForceLeave();

    // What the server says.

    void SetPlayerId(int id) override { playerId = id; }
    void SetPlayerVIP() override;
    void JoinedRoom(const std::string& roomId) override { _roomId = roomId; }
    std::string RoomId() const override { return _roomId; }

    void setUsers(const Seating& seating) override;
    void setUserAvatar(const Sprite& sprite, int userId) override;
    void ForceLeave(int userId) override;
    void PartnerLeave() override;

    void CardsForPlayer(const Deal& deal) override;
    void Next(const Turn& turn) override;
    void Talked(const BiddingStep& step) override;
    void LongTimer(const std::array<int, 2>& nextUsers, float timeout) override;
    void FirstPlay(const Contract& contract) override;

    void ValidCards(const std::vector<CardId>& cards) override;
    void CardPlayed(CardId card, int userId, int playState) override;
    void Play(int nextUser, float timeout) override;
    void LastHandCards(const Trick& trick) override;
    void AnnouncementOffer(const std::vector<CardId>& cards) override;
    void AnnouncementPublish(int userId, const std::vector<std::string>& types) override;
    void AnnouncementShow(int userId, float delay, const std::vector<CardId>& cards) override;

    void UpdateRoundScore(const TeamScores& roundScore) override;
    void UpdateGlobalScore(const GlobalScore& score) override;
    void RoundScore(const RoundBreakdown& breakdown) override;

    void GiftSent(int senderId, int receiverId, int giftId) override;
    void Emoji(int userId, int emojiId) override;
    void ChatDialogue(int userId, int dialogueId) override;

    void SetContinuingLastSession(bool continuing) override { isContinuingLastSession = continuing; }
    void setLastSessionInfo(const ResumedPlay& play) override;
    void setLastSessionBazarInfo(const Contract& bid, int bazarState) override;

private:
    static constexpr int kNoTeam = 2;

    void OnCreate() override { instance = this; }
    void OnStart() override;

    /// In the order of play, from the player on.
    std::array<User*, kSeatCount> Seats() const;
    /// Null for 0, which is nobody, and for somebody who is not at the table.
    User* getUserById(int id) const;
    /// The server's seat index; 0 for somebody who is not at the table.
    int getUserIndexById(int id) const;

    void ResetStates();
    Routine Greet();

    void CopyPassword();
    Routine SayCopied();
    void FriendJoined(const JsonNode& data);
    void FriendLeft(const JsonNode& data);
    void PartnerChosen(const JsonNode& data);
    void PlayersInfo();

    void OpenTalkMenu(bool active);
    void ShowCall(const BiddingStep& step, User& bidder);
    void StartTurn(int userId, float timeout);
    void ShowContract(const Contract& contract);
    void ToggleBazarState(bool on);

    void GameEnded(bool win, int myScore, int enemyScore, const GlobalScore& result);

    void sendCancelAnnouncement(bool cancel);
    /// A table message: `key` with its value, the room and the game's state.
    JsonNode Message(const char* key, const JsonNode& value) const;

    Refs _refs;
    std::array<User*, kSeatCount> _users{};  ///< By the server's seat index; null until the players are seated.
    std::array<int, kSeatCount> _usersIDs{};
    std::string _roomId;
    int _state = 0;                   ///< The server's last state number, which every message echoes.
    int _lastOrderTeam = kNoTeam;     ///< Whose contract stands in the bidding.
    bool _isDoubled = false;          ///< That contract has had its Contra.
    std::array<int, 2> _nextUsers{};  ///< Of the last bidding step.
    float _timeout = 0;
    RoutineHandle _copiedNotice;
    bool _dealingThreeCards = false;
    bool _tempUser = false;  ///< See `TakeFirstLead`.
};

}  // namespace orvenda
