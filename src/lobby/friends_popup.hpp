#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/sprite.hpp"
#include "foundation/count_down_timer.hpp"
#include "widgets/base_view.hpp"

namespace orvenda {

class Button;
class CanvasGroup;
class Image;
class InputField;
class JsonNode;
class Text;

/// The door to a friends' table. On its left the player buys a ticket, which is a password that lasts for a day, and
/// opens a table with it; on its right the player joins a friend's table. Once the server agrees, the table takes over.
///
/// It stays active while it is hidden, and ignores a view's callbacks.
class FriendsPopup : public BaseView {
public:
    struct HostSide {
        Ref<Text> leftTitle;
        Ref<Text> leftDescription;
        Ref<Text> timerText;  ///< The time that the ticket has left, or the name of the one on sale.
        Ref<Text> timerDescription;
        Ref<Node> priceContent;
        Ref<Text> priceText;
        Ref<Image> ticketLogo;  ///< Left of its anchor until the ticket is bought, and then as far to the right.
        Ref<Button> buyNowButton;
        Ref<Text> buyNowText;
        Ref<Button> startGameButton;
        Ref<Text> startGameButtonText;
    };

    struct GuestSide {
        Ref<Text> rightTitle;
        Ref<Text> rightDescription;
        Ref<InputField> passwordInputField;
        Ref<Image> errorMessageImage;  ///< Its node holds the text.
        Ref<Text> errorMessageText;
        std::array<Sprite, 2> errorMessageSprites;  ///< A wrong password, then an unavailable table.
        Ref<Button> joinButton;
        Ref<Text> joinButtonText;
    };

    struct Refs {
        Ref<CanvasGroup> canvasGroup;
        Ref<Text> ribbonText;
        Ref<Button> cancelButton;
        HostSide host;
        GuestSide guest;
    };

    explicit FriendsPopup(Refs refs) : _refs{std::move(refs)} {}

    Routine show(Action beforeShow, Action afterShow) override;
    Routine hide(Action beforeHide, Action afterHide) override;

private:
    void OnCreate() override { SetShown(false); }
    void OnStart() override;
    void Translate() const;
    void SetShown(bool shown);

    void ShowTicket();
    void ShowBuyView() const;
    void ShowStartGameView(std::int64_t secondsLeft);
    void StopCountDown();

    void BuyNowButtonListener();
    void GetPasswordSuccess(const std::string& response);
    void GetPasswordFail(const std::string& message, std::int64_t statusCode);
    void GoldPurchased();
    Routine DelayPayment();

    void StartGameButtonListener() const;
    void JoinButtonListener() const;
    void CancelButtonListener();
    void OnCreateAllow(const JsonNode& answer);
    void OnFriendsAllowPlay(const JsonNode& answer);

    Refs _refs;
    bool _isShown = false;
    bool _isBuying = false;  ///< A second tap meanwhile would pay for a second ticket.
    std::optional<CountDownTimer> _friendsPassTimer;
    RoutineHandle _paymentDelay;
};

}  // namespace orvenda
