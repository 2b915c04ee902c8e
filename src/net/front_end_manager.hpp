#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/component.hpp"
#include "engine/routine.hpp"
#include "engine/signal.hpp"
#include "engine/sprite.hpp"
#include "foundation/account.hpp"
#include "foundation/settings.hpp"
#include "net/json.hpp"

namespace orvenda {

namespace platform {
struct SignInResult;
}

namespace rest {
struct Request;
}

class Connection;

/// The server connection: signs the player in, makes every request, keeps the socket open and sends the player's
/// choices. Main thread only, and every operation returns at once.
///
/// Results come back through the signals below, and through the interfaces of table_listener.hpp, lobby_listener.hpp,
/// store_listener.hpp and badges_listener.hpp. When it starts, it signs in the way that `Settings::authType` names.
class FrontEndManager final : public Component {
public:
    using EventJsonSender = Signal<JsonNode>;
    using TournamentId = std::optional<std::string>;
    using FormFields = std::vector<std::pair<std::string, std::string>>;

    static inline Handle<FrontEndManager> instance;

    FrontEndManager();
    ~FrontEndManager() override;

    // Signing in.

    static inline Signal<> onFirstLogin;
    /// After the login reply, which alone may bring notifications and a best score, and after each refresh.
    static inline Signal<Account::Stats, bool /*inGameplayRequest*/, JsonNode /*notifications*/> onUserInfo;
    static inline Signal<std::string /*username*/, int /*userId*/, Sprite /*avatar*/> onUserInfo2;
    static inline Signal<bool /*isVIP*/, std::int64_t /*endDate*/, std::string /*VIPname*/> onVIPData;

    void post_GuestLogin();
    void post_GooglePlayLogin();
    void PostGoogleLogin(bool male);
    /// With what Facebook, VK or Apple said of the player; see `SocialManager`.
    void post_socialLogin(Settings::AuthorizationType authType, const platform::SignInResult& identity);
    /// A way of signing in has failed or was refused. One that was to restore a session ends it.
    void OnSignInFailed();
    /// 0 until the player has signed in.
    int PlayerId() const { return _playerId; }
    /// The gold chips as the server last reported them.
    int CurrentYellowChips() const { return _currentYellowChips; }

    // The socket.

    /// For every frame received, pings included.
    Signal<> OnMessage;
    /// The connection reopens by itself, and signs in again when the server no longer knows the session. This is
    /// raised when that fails too: the session is over, and nothing reconnects until the player signs in.
    static inline Signal<> onSocketDisconnect;

    /// Opens a new connection unless there is none yet, or it is connecting or open. `onOpen` runs when that one opens.
    void ReconnectSocket(Action onOpen = {});

    // Finding a table. The senders do nothing while the server is not listening.

    static inline Signal<bool /*allowPlay*/, std::string /*roomType*/, int /*error*/, bool /*fromWelocmeUserCB*/>
        onAllowPlay;
    static inline Signal<> onContinueLastSession;
    static inline Signal<> onCancelQueue;
    Signal<> onPlayersInfo;
    /// The friends' table, each with its event's whole message.
    EventJsonSender onCreateAllow, onFriendsAllowPlay, onFriendJoined, onFriendLeft, onPartnerChosen;

    void sendFindRoom(const std::string& roomType, const TournamentId& tournamentId = {});
    void sendStopWaiting();
    void sendPartnerReplay(int partnerId, const std::string& roomType, const TournamentId& tournamentId = {});
    void sendCreateGame();
    void sendJoinGame(const std::string& password);
    /// Buys a friends' table. Gives the reply's text, or the error and the status, unless `owner` is gone by then.
    void GetFriendsGamePassword(const Tracked& owner, std::function<void(const std::string&)> onSuccess,
                                std::function<void(const std::string&, std::int64_t)> onFail);

    // At the table. The senders do nothing outside a room.

    static inline Signal<int /*giftId*/> onGiftBought;
    static inline Signal<std::string /*reply text*/> onGetGifts;

    void sendChoosePartner(int partnerId);
    /// These three add "event" to the caller's object.
    void sendCard(const JsonNode& data);
    void sendTalk(const JsonNode& data);
    void sendAnnounce(const JsonNode& data);
    /// Also stops listening to the room.
    void sendForceLeave(int partnerId, bool isTraining);
    void sendGift(int giftIndex, int receiverId);
    void sendEmoji(int emojiId);
    void sendDialogue(int dialogueId);
    void post_getAllGifts();
    void ReportUser(int playerId, int reportUserId, bool teammate);
    /// Gives the picture at `url`, or the default avatar of `gender`, unless `owner` is gone by then.
    void DownloadAvatar(const Tracked& owner, const std::string& url, int gender,
                        std::function<void(const Sprite&)> requestHandler);

    // The account and the lobby. A request that is a routine lasts until its reply has been handled.

    static inline EventJsonSender onGameConfig, onOffers, onCheckLevelUp;

    /// Refreshes the player's figures after `delay` seconds.
    void post_userInfo(bool inGameplayRequest, float delay);
    void GetGameConfig();
    Routine get_getGameConfig();
    void post_getOffers(int state);
    void post_rateUs(int state);
    /// Fetches the rewards that the server holds for the player.
    void post_checkNotifications();
    void post_changeVipName(const std::string& name);
    void post_eraseLeaveRate();
    void post_getRealCardForm();
    void post_realCardForm(const FormFields& data);
    Routine post_getLevelUp();
    Routine post_getUserBadges();
    /// Sends nothing unless the build names the request's path.
    void post_getBadgeRewards();
    void post_errorLog(const std::string& error);

    // The store, the videos and the wheel.

    static inline Signal<int /*red*/, int /*yellow*/, int /*green*/, bool /*fromVIP*/> onBuyChips;
    static inline Signal<int /*red*/, int /*yellow*/> onVideoViewed;
    static inline Signal<bool /*canView*/, int /*milliseconds*/> onTryViewVideo;
    /// The wait comes with `onTryViewVideo`, so nothing raises this.
    static inline Signal<int /*milliseconds*/> onGetVideoTime;
    static inline EventJsonSender onWheelData, onWheelRolled;

    /// `onTaken` runs once the server has answered with success, and not when the request fails.
    void post_sendBuyChips(const std::string& receipt, const std::string& currency, const std::string& amount,
                           Action onTaken = {});
    void post_tryViewVideo();
    void post_videoViewed();
    void post_fastGameVideoViewed();
    void post_getFastGameData();
    static void ProcessFastGameData(const JsonNode& json);
    void post_getWheelData();
    void post_sendWheelRolled();

    // Tournaments.

    static inline EventJsonSender onTournamentList, onTournamentJoin, onTournamentGetUser, onTournamentTop,
        onTournamentUserPosition, onTournamentHistory;

    void post_getTournamentList();
    void post_getTournamentHistory();
    void post_getTournamentGetUser();
    void post_getTournamentJoin(const std::string& tournamentId);
    /// Its reply does not name the tournament, so that of an earlier request still under way is dropped.
    void post_getTournamentTop(const std::string& tournamentId, int skip, int limit);
    /// The reply is raised with the caller's `index` added to it.
    Routine post_getTournamentUserPosition(std::string tournamentId, int index);

private:
    /// How far the session is restored after the server has declined its socket.
    enum class Restoring : std::uint8_t { No, SigningIn, Connecting };

    /// Whether each of these requests may still be repeated once after a failure.
    struct RetryFlags {
        bool canRepeatListRequest = true;
        bool canRepeatHistoryRequest = true;
        bool canRepeatGetUserRequest = true;
        bool canRepeatTopRequest = true;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    /// Signs in the way that `Settings::authType` names. False when it names none.
    bool SignInTheStoredWay();
    Routine SignInWithGoogle(bool male);
    void PostLogin(std::string_view path, const FormFields& fields, Settings::AuthorizationType kind);
    Routine StartConnectIE(rest::Request request, Settings::AuthorizationType kind);

    friend class Connection;

    void ConnectSocket();
    /// A connection that `startsSession` follows a sign-in, so a table that the player still sees is of the last one.
    void OpenConnection(Action onOpen, bool startsSession);
    void OnSocketOpened();
    /// Asks for the offers once a loss of the connection, however many attempts fail before it is back.
    void OnConnectError();
    /// A server in trouble answers 5xx, which passes; any other refusal means that it no longer knows the token.
    void OnSocketDeclined(int status);
    /// A sign-in that was to restore the session could not reach the server: it is tried again after a pause that
    /// grows with each failure, while the restoring has time left.
    void RetryRestoring();
    Routine SignInAgainAfter(double seconds);
    Routine EndRestoringAfter(double seconds);
    void EndSession();
    void SendToLobby(const JsonNode& event);
    void SendToRoom(const JsonNode& event);

    FormFields::value_type UserIdField() const;
    /// A JSON request that carries the token, with the player's id and then the `members` as its body.
    rest::Request SignedJson(std::string_view path, const FormFields& members = {}) const;
    Routine post_userInfoIE(rest::Request request, bool inGameplayRequest, float delay);
    void GetFestivals();

    std::string _jwt;
    int _playerId = 0;
    int _currentYellowChips = 0;
    RetryFlags _retry;
    RoutineHandle _topRequest;
    std::unique_ptr<Connection> _connection;
    bool _hasAskedOffersSinceOpen = false;
    Restoring _restoring = Restoring::No;
    int _restoringFailures = 0;
    /// The sign-in on its way, its next attempt, and the end of the time for it, while a session is restored.
    RoutineHandle _restoringSignIn, _restoringRetry, _restoringDeadline;
};

}  // namespace orvenda
