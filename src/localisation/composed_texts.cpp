/*
 * Builds the texts that need a value, a number or a key, and so cannot stand as constants in the
 * table. Patterns with placeholders go through Fill, numbered lists through Numbered, and the rest
 * pick a FixedText and call it. All of them look up the language at the call and return a new
 * string, so a stored result does not follow a later change. An index outside a list gives an
 * empty string instead of an error.
 */
#include <fmt/core.h>

#include <span>
#include <utility>

#include "foundation/build_settings.hpp"
#include "foundation/settings.hpp"
#include "localisation/language_manager.hpp"

namespace orvenda {
namespace {

/// The current language's pattern with {0}, {1}, ... replaced by the values.
template <class... Values>
std::string Fill(const FixedText& pattern, const Values&... values) {
    // The pattern is known only at run time, so fmt cannot check it while compiling and throws if
    // it names a value that was not passed. Both languages must therefore keep to the same
    // indices, though they may order them differently.
    return fmt::format(fmt::runtime(pattern()), values...);
}

/// The text numbered `number` of a list that counts from 1; empty outside the list.
std::string Numbered(std::span<const FixedText> texts, int number) {
    // The lower bound is tested first, so number - 1 cannot go negative. The std::cmp_greater call
    // compares the signed number with the unsigned size without a conversion that would turn a
    // negative into a huge value.
    if (number < 1 || std::cmp_greater(number, texts.size())) return {};
    return texts[number - 1]();
}

/// 1.5, 24 or 0.33, with a point whatever the device's locale.
std::string UpToTwoDecimals(float value) {
    std::string text = fmt::format("{:.2f}", value);
    // With two decimals there is always a point, and it stops the trimming: 24 becomes "24.00",
    // then "24.", and the zeros of a number such as 100 are not touched.
    text.erase(text.find_last_not_of('0') + 1);
    // Only whole numbers still end in the point here; 1.5 has gone from "1.50" to "1.5" and is
    // done.
    if (text.ends_with('.')) text.pop_back();
    return text;
}

}  // namespace

std::string LanguageManager::Games_Cost(int bet, int win) {
    // For a bet of 100 and a win of 200 the English text is "BET 100 - WIN 200".
    return Fill({"BET {0} - WIN {1}", "ЗАЛАГАНЕ {0} - ПЕЧЕЛБА {1}"}, bet, win);
}

std::string LanguageManager::Games_Bonus_Cost(int bet) {
    return Fill({"BET {0}", "ЗАЛАГАНЕ {0}"}, bet);
}

std::string LanguageManager::Games_UnlockLevel(int lvl) {
    return Fill({"Unlock On Level {0}", "Отключване на ниво {0}"}, lvl);
}

std::string LanguageManager::Score_End(int scoreEnd) {
    return Fill({"Total score: {0}", "Общ резултат։ {0}"}, scoreEnd);
}

std::string LanguageManager::Friends_Price(int price) {
    return Fill({"FOR {0}", "ЗА {0}"}, price);
}

std::string LanguageManager::UserInfo_VIPDays(int days) {
    // The colour tags pass through fmt unchanged, as they hold no braces. The label that shows
    // this text needs markup switched on, or the tags appear as letters.
    return Fill({"<color=#EECDABFF>{0}</color> VIP days left", "<color=#EECDABFF>{0}</color>ВИП дни остават"}, days);
}

std::string LanguageManager::Levelup_Reached(std::string_view level) {
    // The level is text, so the caller decides how it is written.
    return Fill({"You have reached {0} level!", "Вие стигнахте до {0} ниво!"}, level);
}

std::string LanguageManager::Tournament_History_PlayedGames(int count) {
    return Fill({"{0} Played Tournaments", "{0} изиграни турнира"}, count);
}

std::string LanguageManager::Badges_RewardsCountTextPlural(int amount) {
    // For counts other than one; a single badge has its own entry without an argument, and the
    // caller chooses between them.
    return Fill({"You worked hard and got {0} New Badges!", "Вие работихте усилено и получихте {0} Нови Значки!"},
                amount);
}

std::string LanguageManager::Games_Fast_InGame_Description(std::string_view time, int chipRequired) {
    // The time arrives ready formatted and goes in as it is.
    return Fill(
        {"Next ad available in {0}. Watch the ad and bet {1} red chips to play the Fast game.",
         "Следващата реклама е достъпна след {0}. Гледай рекламата и залагай {1} червени чипа да играеш Бързата игра."},
        time, chipRequired);
}

std::string LanguageManager::Games_Fast_Description(int chipRequired, int endScore, float timeBetweenVideos) {
    // The hours pass through UpToTwoDecimals first, so 1.5 reads "1.5" and 2 reads "2", not
    // "2.00".
    return Fill({"Watch the ad and bet {0} red chips to play the Fast game. The score is till {1} and the game is "
                 "available once in {2} hour(s).",
                 "Гледай рекламата и залагай {0} червени чипа да играеш Бързата игра. Резултатът е още {1}и играта е "
                 "достъпна веднъж за всеки {2} часа."},
                chipRequired, endScore, UpToTwoDecimals(timeBetweenVideos));
}

std::string LanguageManager::RealCardOffer_FailTitle() {
    return Fill({"Oops! Something went wrong. Please contact us {0} or {1}",
                 "Упс! Нещо се обърка. Моля, свържете се с нас {0} или {1}"},
                CurrentBuild().supportEmail, CurrentBuild().supportPhone);
}

std::string LanguageManager::Tournament_GameList_Position() {
    return FixedText{"POSITION", "ПОЗИЦИЯ"}();
}

std::string LanguageManager::Tournament_GameList_Reward() {
    return FixedText{"REWARD", "ВЪЗНАГРАЖДЕНИЕ"}();
}

// The argument is unnamed and unused: passing one merely selects this mixed-case caption over the
// capitals of the overload without arguments.
std::string LanguageManager::Tournament_GameList_Position(std::string_view) {
    return FixedText{"Position", "Позиция"}();
}

std::string LanguageManager::Tournament_GameList_Reward(std::string_view) {
    return FixedText{"Reward", "Възнаграждение"}();
}

std::string LanguageManager::Gameplay_ChatDialogue(int id) {
    // The order is the phrase number, so an insertion in the middle renumbers the phrases after
    // it. The size is taken from the list.
    static constexpr FixedText kPhrases[] = {
        {"Cool", "Супер"},
        {"Oops!", "Oпа!"},
        {"Too bad!", "Много лошо"},
        {"Good Job", "Добра работа"},
        {"No points to the enemy", "Никакви точки на врага"},
        {"Thanks", "Благодаря"},
    };
    return Numbered(kPhrases, id);
}

std::string LanguageManager::VIP_Info_Text(int number) {
    // Each line goes to the VIP panel's label of the same number, so a benefit added or moved here
    // must be matched there.
    static constexpr FixedText kBenefits[] = {
        {"Avatar VIP frame", "Аватар VIP рамка"},
        {"Send smiles", "Изпрати емотикони"},
        {"Message players", "Изпращане на съобщения на играчи"},
        {"Change your nickname", "Промени псевдонима си"},
        {"Send VIP gifts", "Изпрати VIP подаръци"},
        {"No ads", "Без реклами"},
        {"Up to 500 free gold chips", "До 500 безплатни златни чипа"},
    };
    return Numbered(kBenefits, number);
}

std::string LanguageManager::Tournament_Unlock(int number) {
    // Counts from 0, unlike the two lists above. Words 1 and 3 are raised to upper case here,
    // while word 2 stays in lower case and is raised by the unlock panel.
    switch (number) {
        case 0: return FixedText{"TOURNAMENT", "ТУРНИР"}();
        case 1: return UpperCasedText{"Unlocks", "Отключва"}();
        case 2: return FixedText{"on", "на"}();
        case 3: return UpperCasedText{"level", "ниво"}();
        default: return {};
    }
}

std::string LanguageManager::Gameplay_TalkString(std::string_view key) {
    // Keys are matched exactly, case included: "Total" is found and "total" is not. The last two
    // have no entry in the table and read 50 and 100 in both languages. The list takes FixedText
    // only, so an UpperCasedText would not fit.
    static constexpr std::pair<std::string_view, FixedText> kWords[] = {
        {"Order", Gameplay_Order},       {"4x", Gameplay_4x},       {"blot", Gameplay_Blot},
        {"reblot", Gameplay_Reblot},     {"Total", Gameplay_Total}, {"tierce", Gameplay_Tierce},
        {"Taken", Gameplay_Taken},       {"Pass", Gameplay_Pass},   {"Contra", Gameplay_Contra},
        {"Recontra", Gameplay_Recontra}, {"Hello", Gameplay_Hello}, {"quarte", {"50", "50"}},
        {"quint", {"100", "100"}},
    };
    for (const auto& [name, word] : kWords) {
        if (name == key) return word();
    }
    // A copy, since the caller's view may not outlive the call.
    return std::string{key};
}

std::string LanguageManager::Exit_Text2() {
    static constexpr FixedText kFacebook{
        "If you want to log in the game with another Facebook account, first you need to log out from your browser or "
        "Facebook App",
        "Ако искате да влезете в играта от друга фейсбук страница първо трябва да излезете от своя браузър или Фейсбук "
        "приложение"};
    static constexpr FixedText kGoogle{
        "If you want to log in the game with another Google account, first you need to log out from your  Google Play "
        "account",
        "Ако искате да влезете в играта от друга Одноклассники страница, първо трябва да излезете от своя браузър или "
        "Одноклассники приложение"};
    // Read at each call, so the advice follows the current sign-in. Other kinds of sign-in have no
    // such advice, and a caller has to be ready for the empty text.
    switch (Settings::authType) {
        case Settings::AuthorizationType::FB: return kFacebook();
        case Settings::AuthorizationType::Native: return kGoogle();
        default: return {};
    }
}

}  // namespace orvenda
