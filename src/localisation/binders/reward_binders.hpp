/*
 * Declares the widgets of the reward screens and, through the alias after each struct, when their
 * texts are filled.
 */
#pragma once

#include "localisation/binder.hpp"

namespace orvenda {

/// The free chips screen.
struct FreeChipsTexts {
    Text* txt_title = nullptr;
    Text* txt_video = nullptr;
    Text* txt_friend = nullptr;

    void Translate() const;
};
using Localization_FreeChips = LiveBinder<FreeChipsTexts>;

/// The no-video pop-up.
struct NoAdsAvailableTexts {
    Text* descriptionText = nullptr;

    void Translate() const;
};
using Localization_NoAdsAvailable = LiveBinder<NoAdsAvailableTexts>;

/// The daily wheel.
struct WheelTexts {
    Text* txt_title = nullptr;
    Text* txt_spin = nullptr;
    Text* txt_stop = nullptr;
    Text* txt_gift = nullptr;

    // Besides writing the texts, it sets the font size of `txt_spin`, so a size given to that
    // widget elsewhere lasts only until the next fill. With the trigger `Both`, that is the next
    // showing or the next change of language, whichever comes first.
    void Translate() const;
};
using Localization_Wheel = BinderOf<WheelTexts, BinderTrigger::Both>;

/// The congratulation pop-up.
struct CongratsTexts {
    Text* txt_congr = nullptr;

    void Translate() const;
};
using Localization_Congrats = LiveBinder<CongratsTexts>;

/// The level-up pop-up.
struct LevelUpTexts {
    Text* txt_title = nullptr;

    void Translate() const;
};
using Localization_LevelUp = OnShowBinder<LevelUpTexts>;

/// The badge level-up pop-up.
struct BadgeLevelUpTexts {
    Text* viewAllText = nullptr;

    void Translate() const;
};
using Localization_BadgeLevelUp = LiveBinder<BadgeLevelUpTexts>;

}  // namespace orvenda
