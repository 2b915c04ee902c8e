/*
 * Three groups of store-side widgets, each a plain struct of pointers with a const Translate and
 * an alias that wraps it in LiveBinder. The pointers start null, and the structs have no
 * destructor to delete what they point at.
 */
#pragma once

#include <array>

#include "engine/sprite.hpp"
#include "localisation/binder.hpp"

namespace orvenda {

// Forward declarations are enough for these two, since the structs below hold pointers to them;
// Sprite is held by value and needs its full header.
class Dropdown;
class Image;

/// The chip store.
struct BuyChipsTexts {
    Text* txt_bestseller = nullptr;
    Text* txt_bestvalue = nullptr;
    // The braces set all four slots to null, so a partly filled array holds no stray pointers.
    std::array<Text*, 4> txt_free{};
    std::array<Text*, 4> txt_free2{};
    Text* txt_tab_redChips = nullptr;
    Text* txt_tab_goldChips = nullptr;
    Text* txt_vip_week = nullptr;
    Text* txt_vip_month = nullptr;
    Text* txt_vip_year = nullptr;
    Text* playingCardsText = nullptr;
    Text* vipPlayingCardsText = nullptr;
    Text* bonusText = nullptr;
    Text* vipBonusText = nullptr;

    // Const because the widgets are reached through pointers; the struct itself does not change.
    void Translate() const;
};
using Localization_BuyChips = LiveBinder<BuyChipsTexts>;

/// The count-down offer banner.
struct CountDownTimerTexts {
    Text* txt_getcoins = nullptr;
    Image* MyImageComponent = nullptr;  ///< The banner.
    // Held by value, so each instance carries both pictures and can change language without being
    // given a new one.
    Sprite img_eng;                     ///< Its picture in English.
    Sprite img_rus;                     ///< Its picture in Bulgarian.
    Node* Timer = nullptr;
    Text* ThreeText = nullptr;

    void Translate() const;
};
using Localization_CountDownTimer = LiveBinder<CountDownTimerTexts>;

/// The real-card gift form.
struct RealCardOfferTexts {
    Text* titleText = nullptr;
    Text* fillText = nullptr;
    Text* submitButtonText = nullptr;
    Text* cancelButtonText = nullptr;
    Text* fullNameText = nullptr;
    Text* emailText = nullptr;
    Dropdown* countryDropdown = nullptr;  ///< Its first option serves as the placeholder.
    Text* cityText = nullptr;
    Text* addressText = nullptr;
    Text* zipText = nullptr;
    Text* phoneText = nullptr;
    Text* successText = nullptr;
    Text* cancelText = nullptr;
    Text* yesText = nullptr;
    Text* noText = nullptr;
    Text* failText = nullptr;

    void Translate() const;
};
using Localization_RealCardOffer = LiveBinder<RealCardOfferTexts>;

}  // namespace orvenda
