/*
 * Keeps a queue of offers and shows them one at a time in a single shared panel. `Open` appends to
 * the queue, `CheckOffersLeftToShow` dresses the panel for the front entry, and `Close` removes
 * that entry and moves on to the next. An answer to the rating question is posted to the server
 * before the panel closes.
 */
#include "lobby/offers.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "foundation/build_settings.hpp"
#include "net/front_end_manager.hpp"
#include "platform/device.hpp"
#include "platform/services.hpp"

namespace orvenda {
namespace {

// These numbers are what `post_rateUs` receives, so their values must not be shifted.
enum RateUsAnswer : int { kRateNow = 1, kLater, kAlreadyRated };

void OpenStorePage() {
    Platform().device->OpenAddress(CurrentBuild().storePageUrl);
}

}  // namespace

void Offers::OnCreate() {
    // The names bind by position and must follow the order of the array in `Refs`.
    const auto [rated, rate, later] = _refs.rateUsButtons;
    rated->onClick.Connect(*this, [this] { Answer(kAlreadyRated); });
    rate->onClick.Connect(*this, [this] {
        OpenStorePage();
        Answer(kRateNow);
    });
    later->onClick.Connect(*this, [this] { Answer(kLater); });

    const auto [update, close] = _refs.updateButtons;
    // Opening the store leaves the offer up. An update is removed only by its close button, so one
    // without that button stays in front and holds back those behind it.
    update->onClick.Connect(*this, OpenStorePage);
    close->onClick.Connect(*this, &Offers::Close);
}

void Offers::Open(int type, bool closeButton, bool okButton) {
    if (type != kRateUs && type != kUpdate) return;
    // With neither button the player could do nothing at all.
    if (type == kUpdate && !closeButton && !okButton) return;
    // The shown offer stays in the queue until it is closed, so this also catches a repeat of the
    // one on screen. The repeat's flags are dropped.
    if (std::ranges::count(_offers, type, &Offer::type) > 0) return;
    _offers.push_back({type, closeButton, okButton});
    CheckOffersLeftToShow();
}

void Offers::CheckOffersLeftToShow() {
    if (_offers.empty()) return;
    const Offer& offer = _offers.front();
    const bool isUpdate = offer.type == kUpdate;
    _refs.offerImage->sprite = isUpdate ? _refs.updateSprite : _refs.rateUsSprite;
    _refs.offerImage->SetNativeSize();
    SetRateUsButtonsActive(!isUpdate);
    // For a rating offer both arguments are false whatever its flags say, which clears buttons
    // left over from an earlier update.
    SetUpdateButtonsActive(isUpdate && offer.okButton, isUpdate && offer.closeButton);
    GetNode().SetActive(true);
}

void Offers::SetRateUsButtonsActive(bool value) const {
    for (const Button* button : _refs.rateUsButtons) button->GetNode().SetActive(value);
    _refs.rateUsTitle->SetActive(value);
}

void Offers::SetUpdateButtonsActive(bool ok, bool close) const {
    _refs.updateButtons[0]->GetNode().SetActive(ok);
    for (Node* text : _refs.updateTextGameobjects) text->SetActive(ok);
    _refs.updateButtons[1]->GetNode().SetActive(close);
}

void Offers::Answer(int state) {
    FrontEndManager::instance->post_rateUs(state);
    Close();
}

void Offers::Close() {
    GetNode().SetActive(false);
    // The entry must go before the check below, or the same offer would open again.
    if (!_offers.empty()) _offers.pop_front();
    CheckOffersLeftToShow();
}

}  // namespace orvenda
