/*
 * Checks the texts that LanguageManager builds, in both languages, and what happens around them:
 * unknown keys, number formats, the sign-in in use and the order of steps in a change of language.
 * Language and sign-in are static state, so a test sets the one it depends on before asking for a
 * text.
 */
#include "foundation/settings.hpp"
#include "localisation/language_manager.hpp"
#include "platform/preferences.hpp"
#include "support/engine_test.hpp"

namespace orvenda {
namespace {

using Catalogue = EngineTest;
using Texts = LanguageManager;

// The text is a function, not a string, so that it is built anew after each SetLanguage; a string
// would keep the language in force when the table was made.
struct Case {
    std::function<std::string()> text;
    std::string english;
    std::string bulgarian;
};

TEST_F(Catalogue, BuildsEachKindOfTextInBothLanguages) {
    // The argument "{1}" must come out as it went in, not be taken for a placeholder. A talk word
    // may become a number (quarte gives 50), and PASS is returned unchanged in both languages.
    const Case cases[] = {
        {Texts::Flag_YouWon, "YOU WON", "ВИЕ ПЕЧЕЛИХТЕ"},
        {[] { return Texts::Score_End(151); }, "Total score: 151", "Общ резултат\u0589 151"},
        {[] { return Texts::Games_Cost(11000, 20000); }, "BET 11000 - WIN 20000", "ЗАЛАГАНЕ 11000 - ПЕЧЕЛБА 20000"},
        {[] { return Texts::Levelup_Reached("{1}"); }, "You have reached {1} level!", "Вие стигнахте до {1} ниво!"},
        {[] { return Texts::Gameplay_ChatDialogue(6); }, "Thanks", "Благодаря"},
        {[] { return Texts::Gameplay_TalkString("blot"); }, "Blot", "Белот"},
        {[] { return Texts::Gameplay_TalkString("quarte"); }, "50", "50"},
        {[] { return Texts::Gameplay_TalkString("PASS"); }, "PASS", "PASS"},
        {[] { return Texts::Badges_Description("greateVictory", 5); }, "Win 5 games!", "Печели 5 игри!"},
        {[] { return Texts::Badges_Description("don", 5); }, "Be active!", "Будь активным!"},
        {[] { return Texts::Badges_CurrentAchievementInfo("hasher", 2); }, "You collected 2 quints",
         "Събрахте 2 квинти"},
    };
    for (const Case& each : cases) {
        Texts::SetLanguage(Language::English);
        EXPECT_EQ(each.text(), each.english);
        Texts::SetLanguage(Language::Bulgarian);
        EXPECT_EQ(each.text(), each.bulgarian);
    }
}

TEST_F(Catalogue, WhatItLacksIsTheEmptyText) {
    // Indexes just outside the range on either side, and unknown or empty badge keys, give an
    // empty string instead of failing. Dialogue 6, used above, still has a text; 7 does not.
    const std::vector<std::string> texts{Texts::Gameplay_ChatDialogue(0),
                                         Texts::Gameplay_ChatDialogue(7),
                                         Texts::VIP_Info_Text(-1),
                                         Texts::VIP_Info_Text(8),
                                         Texts::Tournament_Unlock(-1),
                                         Texts::Tournament_Unlock(4),
                                         Texts::Badges_Title("x"),
                                         Texts::Badges_Description("x", 1),
                                         Texts::Badges_CurrentAchievementInfo("", 1)};
    EXPECT_THAT(texts, testing::Each(""));
}

TEST_F(Catalogue, HoursHaveAtMostTwoDecimals) {
    // The first pair fixes the element type and the others convert to it. Trailing zeros are
    // dropped, so 20 stays "20", while 0.333 is cut to "0.33".
    for (const auto& [hours, shown] : {std::pair{1.5F, "1.5"}, {20, "20"}, {0.333F, "0.33"}, {0, "0"}}) {
        EXPECT_THAT(Texts::Games_Fast_Description(500, 51, hours),
                    testing::EndsWith("till 51 and the game is available once in " + std::string{shown} + " hour(s)."));
    }
}

TEST_F(Catalogue, TheExitWarningNamesTheProviderOfTheSignIn) {
    Settings::SetAuthType(Settings::AuthorizationType::FB);
    EXPECT_THAT(Texts::Exit_Text2(), testing::HasSubstr("Facebook"));
    Settings::SetAuthType(Settings::AuthorizationType::Native);
    EXPECT_THAT(Texts::Exit_Text2(), testing::HasSubstr("Google"));
    // A guest has no provider to name, so there is no warning.
    Settings::SetAuthType(Settings::AuthorizationType::Guest);
    EXPECT_EQ(Texts::Exit_Text2(), "");
}

TEST_F(Catalogue, ScreensHearOfEveryChoiceBeforeItIsStored) {
    std::vector<std::string> storedMeanwhile;
    // SetLanguage changes the language, then tells the listeners, then stores the choice. The
    // first call therefore still finds nothing stored, and the second finds "Bulgarian" from the
    // first. Choosing the same language again notifies too.
    Texts::OnLanguageChange.Connect(root, [&] {
        EXPECT_EQ(Texts::language, Language::Bulgarian);
        storedMeanwhile.push_back(run.services.preferences->GetString("language"));
    });
    Texts::SetLanguage(Language::Bulgarian);
    Texts::SetLanguage(Language::Bulgarian);
    EXPECT_THAT(storedMeanwhile, testing::ElementsAre("", "Bulgarian"));
}

}  // namespace
}  // namespace orvenda
