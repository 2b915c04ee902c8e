#pragma once

#include <array>
#include <deque>

#include "engine/component.hpp"
#include "engine/sprite.hpp"

namespace orvenda {

class Button;
class Image;

/// The panel that asks the player to rate the game or to update it. Its node starts inactive.
class Offers final : public Component {
public:
    static constexpr int kRateUs = 1;
    static constexpr int kUpdate = 2;

    struct Refs {
        Ref<Image> offerImage;
        Sprite rateUsSprite;
        Sprite updateSprite;
        std::array<Ref<Button>, 3> rateUsButtons;  ///< Already rated, rate now, later.
        std::array<Ref<Button>, 2> updateButtons;  ///< Open the store's page, close.
        std::array<Ref<Node>, 3> updateTextGameobjects;
        Ref<Node> rateUsTitle;
    };

    explicit Offers(Refs refs) : _refs{std::move(refs)} {}

    /// Shows an offer, after the one that is being shown. The two flags name the buttons of an update. Any other type,
    /// and one that is shown or waiting already, is ignored.
    void Open(int type, bool closeButton, bool okButton);

private:
    struct Offer {
        int type;
        bool closeButton;
        bool okButton;
    };

    void OnCreate() override;
    void SetRateUsButtonsActive(bool value) const;
    void SetUpdateButtonsActive(bool ok, bool close) const;
    void CheckOffersLeftToShow();
    void Answer(int state);
    void Close();

    Refs _refs;
    std::deque<Offer> _offers;  ///< The first is the one shown.
};

}  // namespace orvenda
