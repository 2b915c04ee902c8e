/*
 * Adds text binders to a node tree and compares what their Text components hold after frames,
 * showings and changes of language. The fixture reads the labels back in the order in which they
 * were made, so each expected list follows the order of the NewText calls. The language is shared
 * through LanguageManager, and the tests change it there instead of telling the binders.
 */
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "localisation/binders/cash_games_binder.hpp"
#include "localisation/binders/lobby_binders.hpp"
#include "localisation/binders/login_binders.hpp"
#include "localisation/binders/reward_binders.hpp"
#include "localisation/binders/store_binders.hpp"
#include "localisation/binders/table_binders.hpp"
#include "localisation/language_manager.hpp"
#include "support/engine_test.hpp"

namespace orvenda {
namespace {

using testing::ElementsAre;

class Binders : public EngineTest {
protected:
    Text* NewText() { return &screen.AddChild("Text").Add<Text>(); }

    /// In the order in which they were made, hidden or not.
    std::vector<std::string> Written() const {
        // Each child of screen must carry a Text, because the result of Get is used without a
        // check. Nodes that do not belong in the list, such as Soon and Timer, hang from root.
        std::vector<std::string> texts;
        for (int i = 0; i < screen.ChildCount(); ++i) texts.push_back(screen.Child(i).Get<Text>()->GetText());
        return texts;
    }

    Node& screen = root.AddChild("Screen");
};

TEST_F(Binders, LiveOnesFollowTheLanguageAndOnShowOnesWaitForTheNextShowing) {
    // Hidden before the binders are added, so neither the frame nor the choice of English writes a
    // text yet.
    screen.SetActive(false);
    screen.Add<Localization_SubMenu>({.back = {NewText()}});
    screen.Add<Localization_Guest2>({.txt_yes = NewText()});
    screen.Add<Localization_Wheel>({.txt_stop = NewText()});
    run.Frame();
    LanguageManager::SetLanguage(Language::English);
    EXPECT_THAT(Written(), testing::Each("")) << "never shown";

    screen.SetActive(true);
    EXPECT_THAT(Written(), ElementsAre("Back", "YES", "STOP"));
    screen.SetActive(false);
    // Changed while hidden: the first and third labels follow at once, but YES stays until the
    // screen is shown again.
    LanguageManager::SetLanguage(Language::Bulgarian);
    EXPECT_THAT(Written(), ElementsAre("Обратно", "YES", "СПРИ"));
    screen.SetActive(true);
    EXPECT_THAT(Written(), ElementsAre("Обратно", "ДА", "СПРИ"));

    screen.Destroy();
    run.Frame();
    EXPECT_FALSE(LanguageManager::OnLanguageChange.HasListeners());
}

TEST_F(Binders, TilesKeepTheirNumbersThroughAChangeOfLanguage) {
    auto& tiles = screen.Add<Localization_CashGames>({
        .fast = {.txt_cost = NewText(), .score_end = NewText()},
        .bonus = {.txt_cost = NewText(), .txt_lvl = NewText(), .score_end = NewText()},
        .txt_soon_fast = root.AddChild("Soon").Add<Text>(),
    });
    run.Frame();
    tiles.SetCost_Fast(550, 1000);
    tiles.SetCost_Bonus(30);
    tiles.SetLevel_Bonus(7);
    // No score is given for bonus, so its label shows 0.
    tiles.SetScoreEnd({{"fast", 51}, {"classic", 301}});
    EXPECT_THAT(Written(), ElementsAre("chip  BET 550 - WIN 1000", "Total score: 51", "chip  BET 30",
                                       "Unlock On Level 7", "Total score: 0"));
    // The numbers are not set again, so 550, 1000, 30, 7 and 51 must come from what the binder
    // kept.
    LanguageManager::SetLanguage(Language::Bulgarian);
    EXPECT_THAT(Written(), ElementsAre("chip  ЗАЛАГАНЕ 550 - ПЕЧЕЛБА 1000", "Общ резултат։ 51", "chip  ЗАЛАГАНЕ 30",
                                       "Отключване на ниво 7", "Общ резултат։ 0"));
}

TEST_F(Binders, EachContractLabelNamesItsOwnSuitInBothLanguages) {
    screen.Add<Localization_TalkPanel>(
        {.txt_clubs = NewText(), .txt_diamonds = NewText(), .txt_hearts = NewText(), .txt_spades = NewText()});
    run.Frame();
    EXPECT_THAT(Written(), ElementsAre("CLUBS", "DIAMONDS", "HEARTS", "SPADES"));
    LanguageManager::SetLanguage(Language::Bulgarian);
    EXPECT_THAT(Written(), ElementsAre("СПАТИЯ", "КАРО", "КУПА", "ПИКА"));
}

TEST_F(Binders, TheCountDownBannerWidensForBulgarian) {
    Node& timer = root.AddChild("Timer");
    Text* factor = NewText();
    screen.Add<Localization_CountDownTimer>(
        {.MyImageComponent = &screen.Add<Image>(), .Timer = &timer, .ThreeText = factor});
    // The Image sits on screen itself, so the banner's width is read there. Bulgarian makes it 89
    // wider (427 to 516) and shifts the timer and the factor by 46 each.
    const auto layout = [&] {
        return std::vector{screen.sizeDelta, timer.anchoredPosition, factor->GetNode().anchoredPosition};
    };
    run.Frame();
    EXPECT_THAT(layout(), ElementsAre(Vec2(427, 96), Vec2(102, -63), Vec2(146.2, 3)));
    LanguageManager::SetLanguage(Language::Bulgarian);
    EXPECT_THAT(layout(), ElementsAre(Vec2(516, 96), Vec2(148, -63), Vec2(192.2, 3)));
}

}  // namespace
}  // namespace orvenda
