#pragma once

#include <string>
#include <string_view>

#include "engine/signal.hpp"
#include "foundation/language.hpp"
#include "localisation/text_table.hpp"

namespace orvenda {

/// The source of every text on screen, in the language that is current at the call. The texts without arguments are
/// listed in `TextTable`. No text fails: an unknown index or id gives the empty text. Main thread only.
class LanguageManager : public TextTable {
public:
    using Language = orvenda::Language;

    static constexpr const Language& language = currentLanguage;
    /// Raised by every `SetLanguage`, also for the language that was already current.
    static inline Signal<> OnLanguageChange;

    /// Changes the language, lets the screens translate themselves, and then stores the choice.
    static void SetLanguage(Language lang);

    static std::string Games_Cost(int bet, int win);
    static std::string Games_Bonus_Cost(int bet);
    static std::string Games_UnlockLevel(int lvl);
    /// `timeBetweenVideos` is in hours.
    static std::string Games_Fast_Description(int chipRequired, int endScore, float timeBetweenVideos);
    static std::string Games_Fast_InGame_Description(std::string_view time, int chipRequired);
    static std::string Score_End(int scoreEnd);
    static std::string Friends_Price(int price);
    static std::string UserInfo_VIPDays(int days);
    static std::string Levelup_Reached(std::string_view level);
    /// Names the support address and number of the build settings.
    static std::string RealCardOffer_FailTitle();
    /// How to change accounts with the provider of the current sign-in; empty for most.
    static std::string Exit_Text2();

    /// The chat phrases 1 to 6.
    static std::string Gameplay_ChatDialogue(int id);
    /// The word of a speech cloud for a bid or a declaration; an unknown key comes back unchanged.
    static std::string Gameplay_TalkString(std::string_view key);
    /// The VIP benefits 1 to 7.
    static std::string VIP_Info_Text(int number);

    /// The words 0 to 3 of the unlock panel.
    static std::string Tournament_Unlock(int number);
    static std::string Tournament_History_PlayedGames(int count);
    /// The column titles, in capitals.
    static std::string Tournament_GameList_Position();
    static std::string Tournament_GameList_Reward();
    /// The captions that stand beside a count, which is no part of them.
    static std::string Tournament_GameList_Position(std::string_view count);
    static std::string Tournament_GameList_Reward(std::string_view count);

    static std::string Badges_Title(std::string_view id);
    static std::string Badges_Description(std::string_view id, int requiredCount);
    static std::string Badges_CurrentAchievementInfo(std::string_view id, int playedCount);
    static std::string Badges_RewardsCountTextPlural(int amount);
};

}  // namespace orvenda
