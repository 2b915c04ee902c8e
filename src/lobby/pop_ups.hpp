#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.hpp"
#include "net/lobby_listener.hpp"

namespace orvenda {

class Button;
class LevelUpPopUp;
class Offers;
class RealCardGiftSubmitForm;

/// The door to the pop-ups that lobby and table share; nobody else touches their nodes. Each is shown by activating
/// it. It also watches the connection, and turns the server's reward notifications into chests.
class PopUps final : public Component {
public:
    /// How long a request for a game waits for its answer.
    static constexpr float kGameRequestTime = 5;

    struct Refs {
        Ref<Node> notEnoughRed;
        Ref<Node> notEnoughGreen;
        Ref<Node> notEnoughGold;
        Ref<Node> exit;
        Ref<Node> waitingScreen;
        Ref<Node> waitingForPlayers;  ///< What the waiting screen shows only for a game.
        Ref<Node> maintenance;
        Ref<Node> lostConnection;
        Ref<Offers> offers;

        Handle<Node> vipRequired, vipExpired, vipInfo, vipBuy, vipEditName;
        Ref<RealCardGiftSubmitForm> realCardSubmitForm;
        Ref<LevelUpPopUp> levelUp;

        Ref<Button> buyChipsButton;
        Ref<Button> buyChipsGreenButton;
        Ref<Button> freeChipsButton;
        Ref<Button> exitNotEnoughButton;
        Ref<Button> exitNotEnoughGreenButton;
        Ref<Button> exitNotEnoughGoldButton;
        Ref<Button> cancelWaitingButton;
    };

    explicit PopUps(Refs refs) : _refs{std::move(refs)} {}

    static inline Handle<PopUps> instance;

    /// Shows or hides the waiting screen, and does nothing at all when it is that way already. A `disableTime` other
    /// than 0 hides it after that long, and then withdraws a game request that is still unanswered; a change before
    /// then calls that off.
    static void SetWaitingScreen(bool value, float disableTime, bool isGameRequest);
    /// The game request is answered; the waiting screen stays.
    static void StopWaitingScreenGameWaiting();

    /// Whether the store is initialised. If not, this asks for the game configuration, whose reading tries again, and
    /// shows the waiting screen meanwhile.
    static bool RequireStore();

    /// Green chips 0, red 1, gold 2; any other code shows nothing.
    static void NotEnoughChips(int errorCode);
    static void Maintenance();
    /// Asks whether to quit.
    static void ExitPopUp();

    /// While the store is not initialised it asks for the game configuration instead.
    static void VIP_Required();
    static void VIP_Expired();
    static void VIP_Info();
    static void VIP_Buy();
    static void VIP_EditName();
    static void OpenRealCardSubmitForm();

    /// Celebrates the levels reached. `Account` does not hold their chips yet.
    static void LevelUp(std::vector<std::string> levels, int redChips, int greenChips, int goldChips);
    /// Opens a chest for each grant of chips or of a VIP pack, which `Account` does not hold yet.
    static void AddResources(std::span<const JsonNode> notifications);
    /// Opens a chest for each grant in an array, which `Account` holds already: the counters drop and count back up.
    static void CheckNotifications(const JsonNode& json);

    static void ShowToast(std::string_view toastString);

private:
    struct ServerCalls final : PopUpsListener {
        void SetWaitingScreen(bool value, float disableTime, bool isGameRequest) override {
            PopUps::SetWaitingScreen(value, disableTime, isGameRequest);
        }
        void NotEnoughChips(int errorCode) override { PopUps::NotEnoughChips(errorCode); }
        void AddResources(std::span<const JsonNode> notifications) override { PopUps::AddResources(notifications); }
    };

    void OnCreate() override { instance = this; }
    void OnStart() override;

    void LeaveFor(const char* menuElement, Node& popUp) const;
    void OnNotEnoughExit() const;
    void OnOffers(const JsonNode& offers) const;

    Routine TimeOutWaiting(float seconds);
    void OnCancelWaiting();
    void EndWaiting();

    void CheckConnection();
    Routine WatchConnection();

    /// The player is no longer VIP anywhere at once; the notice waits for the hand in play to end.
    void OnVIPExpired();
    static Routine TellVIPExpired();

    Refs _refs;
    ServerCalls _serverCalls;
    bool _isWaitingForGame = false;
    RoutineHandle _waitingTimeOut;
    RoutineHandle _watchdog;
    RoutineHandle _vipExpiredNotice;
};

}  // namespace orvenda
