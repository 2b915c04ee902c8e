/*
 * Looks up the wording of a badge by its id in a constant table and gives back its title, its goal
 * or its progress line. The three `LanguageManager` methods share one search and differ only in
 * the column that they ask for. The goal and progress lines are patterns, which go through fmt to
 * receive the count, while the title is returned as it stands. The table is never written to, so
 * the calls keep no state and need no order.
 */
#include <fmt/core.h>

#include "localisation/language_manager.hpp"

namespace orvenda {
namespace {

// One row of the table. Its rows are filled by position, so a field that is added or moved here
// must be added or moved in every row below.
struct BadgeTexts {
    std::string_view id;  ///< The badge's type in the server's data.
    // It does not pass through fmt, so a {0} in a title would be shown literally.
    FixedText title;
    // A pattern may leave {0} out, as that of "don" does, because fmt ignores an unused argument.
    // A {1} would throw at run time, since just one argument is passed.
    FixedText goal;      ///< {0} is the count that a level requires.
    FixedText progress;  ///< {0} is the count done so far.
};

// clang-format off
constexpr BadgeTexts kBadges[] = {
    {"vardumel",
     {"Vardumel", "Вардумел"},
     {"Force the opponent to lose contract {0} times!", "Принуди противника да загуби контракта {0} пъти!"},
     {"You forced the opponent to lose contract {0} times", "Принудихте противника да загуби контракта {0} пъти"}},
    {"chiefAccountant",
     {"Chief accountant", "Главен счетоводител"},
     {"Play {0} games!", "Играй {0} игри!"},
     {"You played {0} games", "Изиграхте {0} игри"}},
    {"godOfMars",
     {"God of Mars", "Бог на Марс"},
     {"Make {0} marses!", "Направи {0} марса!"},
     {"You made {0} marses", "Направихте {0} марса"}},
    {"kingOfCapot",
     {"King of Capot", "Крал на Капо"},
     {"Make {0} capouts!", "Направи {0} капо!"},
     {"You made {0} capouts", "Направихте {0} капо"}},
    {"luckyThree",
     {"Lucky Three", "Късметлива тройка"},
     {"Collect {0} tierces!", "Събери {0} терци!"},
     {"You collected {0} tierces", "Събрахте {0} терци"}},
    {"pensioner",
     {"Pensioner", "Пенсионер"},
     {"Collect {0} quartes!", "Събери {0} кварти!"},
     {"You collected {0} quartes", "Събрахте {0} кварти"}},
    {"hasher",
     {"Hasher", "Месомелачка"},
     {"Collect {0} quints!", "Събери {0} квинти!"},
     {"You collected {0} quints", "Събрахте {0} квинти"}},
    {"fourWarriors",
     {"4 Warriors", "4 Воини"},
     {"Collect  {0} '4X'!", "Събери  {0} '4X'!"},
     {"You collected {0} '4x'", "Събрахте {0} '4X'"}},
    {"superBlot",
     {"Super Blot", "Супер Белот"},
     {"Collect {0} belote-rebelote!", "Събери {0} белот ребелот!"},
     {"You collected {0} belote-rebelote", "Събрахте {0} белот-ребелот"}},
    {"sniper",
     {"Sniper", "Снайпер"},
     {"Take the exact number of your order {0} times", "Вземи точния номер на своята поръчка {0} пъти!"},
     {"You took exact number of your order", "Взехте точния номер на вашата поръчка"}},
    {"opposition",
     {"Opposition", "Опозиция"},
     {"Say contra {0} times!", "Кажи контра {0} пъти!"},
     {"You told contra {0} times", "Казахте контра {0} пъти"}},
    {"butcher",
     {"Butcher", "Палач"},
     {"Say recontra {0} times!", "Кажи реконтра {0} пъти!"},
     {"You told recontra {0} times", "Казахте реконтра {0} пъти"}},
    {"shadowAttack",
     {"Shadow attack", "Сенчеста атака"},
     {"Get ace with suit {0} times!", "Получи асо във всички бои {0} пъти!"},
     {"You trumped ace {0} times", "Играхте коз на асо {0} пъти"}},
    {"don",
     {"Don", "Дон"},
     {"Be active!", "Будь активным!"},
     {"You were active and played one game every day", "Вие бяхте активни и играхте по една игра всеки ден"}},
    {"greateVictory",
     {"Great Victory", "Голяма победа"},
     {"Win {0} games!", "Печели {0} игри!"},
     {"You won {0} times", "Вие печелихте {0} пъти"}},
    {"playTournament",
     {"Play Tournament", "Играй Турнира"},
     {"Play Tournament games {0} times!", "Играй Турнир игрите {0} пъти!"},
     {"You played {0} Tournament games", "Вие играхте {0} Турнир игри"}},
    {"playBig",
     {"Play Big Game", "Играй Голямата Игра"},
     {"Play Big Game {0} times!", "Играй Голямата Игра {0} пъти!"},
     {"You played Big Game {0} times", "Вие играхте Голямата игра {0} пъти"}},
    {"playProf",
     {"Play Prof Game", "Играй Проф Играта"},
     {"Play Prof Game {0} times!", "Играй Проф Играта {0} пъти!"},
     {"You played Prof Game {0} times", "Вие играхте Проф играта {0} пъти"}},
    {"winTournament",
     {"Win Tournament", "Печели Турнира"},
     {"Win in tournaments {0} times!", "Печели в турнирите {0} пъти!"},
     {"You won in tournaments {0} times", "Вие печелихте в турнирите {0} пъти"}},
    {"noTrump",
     {"No Trump", "Без Козове"},
     {"Say No Trump {0} times (win)!", "Кажи Без Козове {0} пъти (печели)!"},
     {"You said No Trump {0} times (win)", "Вие казахте Няма Коз {0} пъти (победа)"}},
};
// clang-format on

std::string TextOf(std::string_view id, FixedText BadgeTexts::*text) {
    // `text` is a pointer to a member and picks the column, so one loop serves all three. The
    // first row with the id wins, and a second row with the same id would never be reached.
    for (const BadgeTexts& badge : kBadges) {
        // The match is exact and case-sensitive: "playBig" finds its row, "playbig" finds none.
        if (badge.id == id) return (badge.*text)();
    }
    // An unknown id gives an empty string. Formatting an empty pattern gives an empty string
    // again, so the callers need no check of their own.
    return {};
}

}  // namespace

// Passes the id on and takes the title column, with no count to fill in.
std::string LanguageManager::Badges_Title(std::string_view id) {
    return TextOf(id, &BadgeTexts::title);
}

// The pattern is known only at run time, so `fmt::runtime` takes the place of the compile-time
// check, and a malformed brace in the table shows up only when that badge is formatted. With
// "pensioner" and 5, "Collect {0} quartes!" becomes "Collect 5 quartes!".
std::string LanguageManager::Badges_Description(std::string_view id, int requiredCount) {
    return fmt::format(fmt::runtime(TextOf(id, &BadgeTexts::goal)), requiredCount);
}

// Works like the description, but on the progress column and with the count reached: 3 for
// "butcher" turns "You told recontra {0} times" into "You told recontra 3 times".
std::string LanguageManager::Badges_CurrentAchievementInfo(std::string_view id, int playedCount) {
    return fmt::format(fmt::runtime(TextOf(id, &BadgeTexts::progress)), playedCount);
}

}  // namespace orvenda
