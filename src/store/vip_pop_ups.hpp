#pragma once

#include <array>

#include "engine/component.hpp"

/// The pop-ups about VIP status. `PopUps` shows each by activating its node, and each hides by deactivating it.
namespace orvenda {

class Button;
class Image;
class InputField;
class Text;

class VIPPopUp : public Component {
public:
    void Close() const;

protected:
    void ClosesOn(Button& button);
    /// Closes, and leads to the VIP packs: the purchase pop-up at a table, the store in the lobby.
    void LeadToPurchase() const;
};

/// Sells the three VIP packs at the table.
class VIPBuy final : public VIPPopUp {
public:
    struct Refs {
        Ref<Button> closeButton;
        std::array<Ref<Button>, 3> buyButton;  ///< A week, a month, a year.
        std::array<Ref<Text>, 3> priceTexts;
    };

    explicit VIPBuy(Refs refs) : _refs{refs} {}

private:
    void OnStart() override;
    void OnEnable() override { SetPrices(); }
    void SetPrices() const;

    Refs _refs;
};

/// Lets a VIP choose a nickname. The name changes at once, without waiting for the server.
class VIPEditName final : public VIPPopUp {
public:
    struct Refs {
        Ref<InputField> nicknameInput;
        Ref<Button> saveButton;
        Ref<Button> cancelButton;
        Ref<Button> closeButton;
        Ref<Text> incorrectText;
        Ref<Image> warningImage;
    };

    explicit VIPEditName(Refs refs) : _refs{refs} {}

private:
    void OnStart() override;
    void OnEnable() override { ShowWarning(false); }
    void OnSave() const;
    /// Also shows the warning, or takes it away.
    bool IsNicknameCorrect() const;
    void ShowWarning(bool isShown) const;

    Refs _refs;
};

/// A notice whose one choice is to buy VIP status.
class VIPNotice final : public VIPPopUp {
public:
    struct Refs {
        Ref<Button> closeButton;
        Ref<Button> buyButton;
    };

    explicit VIPNotice(Refs refs) : _refs{refs} {}

private:
    void OnStart() override;

    Refs _refs;
};

using VIPExpired = VIPNotice;
using VIPInfo = VIPNotice;

/// Says that something is for VIPs only. Both its choices also close the player-info panel.
///
/// At a table the player's clock may be running, so it is shown there as a strip that covers neither the bidding nor
/// the hand and lets the table be played, and it goes when the player's turn ends.
class VIPRequired final : public VIPPopUp {
public:
    struct Refs {
        Ref<Button> closeButton;
        Ref<Button> buyButton;
        Ref<Button> infoButton;
        Ref<Node> panel;      ///< The dialog of the lobby.
        Ref<Image> backdrop;  ///< Dims and blocks the lobby behind the dialog.
        Ref<Node> strip;      ///< The form of the table.
        Ref<Button> stripCloseButton;
        Ref<Button> stripBuyButton;
    };

    explicit VIPRequired(Refs refs) : _refs{refs} {}

private:
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnBuyButton() const;
    void OnInfoButton() const;

    Refs _refs;
    bool _wasPlayersTurn = false;
};

}  // namespace orvenda
