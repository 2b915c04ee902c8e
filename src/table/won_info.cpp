/*
 * Fills a panel with the result of one round and lets it close by itself. `Show` clears what the
 * last round left, sets the verdict and both columns, adds a line for a doubled score where there
 * is one, and then starts the coroutine that animates the panel. Two members carry results between
 * these steps: `ShowVerdict` picks the ribbon that `OpenAndClose` plays, and `FillColumn` keeps
 * the total that `ShowContraLine` splits up. `Reset` clears neither, so each holds its value until
 * a later round replaces it.
 */
#include "table/won_info.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/canvas.hpp"
#include "engine/node.hpp"
#include "engine/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "localisation/language_manager.hpp"
#include "platform/log.hpp"
#include "widgets/ribbon_controller.hpp"

namespace orvenda {
namespace {

constexpr float kGrowTime = 0.25F;
constexpr float kRowsDelay = 0.3F;
constexpr float kFadeTime = 0.5F;
constexpr double kStayTime = 5;

constexpr int kNoFigure = -1;
// A colour's position here is also the index of its ribbon in `class_ribbons`, so both must keep
// the same order.
constexpr std::array<std::string_view, 3> kRibbonColors{"yellow", "red", "brown"};

// A case that isn't listed is shown untranslated, just as it came.
std::string Verdict(const std::string& ribbonCase) {
    if (ribbonCase == "CONTRA WON") return LanguageManager::Flag_ContraWon();
    if (ribbonCase == "CONTRA LOSE") return LanguageManager::Flag_ContraLost();
    if (ribbonCase == "YOU WON") return LanguageManager::Flag_YouWon();
    if (ribbonCase == "THEY WON") return LanguageManager::Flag_TheyWon();
    if (ribbonCase == "YOU LOSE") return LanguageManager::Flag_YouLost();
    if (ribbonCase == "THEY LOSE") return LanguageManager::Flag_TheyLost();
    return ribbonCase;
}

int Unrounded(const RoundBreakdown& round, size_t side) {
    return side < round.unroundedPlayerScores.size() ? round.unroundedPlayerScores[side] : kNoFigure;
}

// `row` must lie from `kTierce` to `kQuintAndFours`, since the badges begin at the second row:
// `kQuarte` is 3 and gets badge 2. A multiple below 2 leaves the badge as it is, which after
// `Reset` means hidden.
void ShowDeclaration(const Won_Info::Column& column, Won_Info::Row row, std::int64_t value, int multiple) {
    column.txt_scores[row]->SetNumber(value);
    if (multiple < 2) return;
    const Won_Info::Badge& badge = column.badges[row - Won_Info::kTierce];
    badge.obj_multi->SetActive(true);
    badge.txt_multi->SetText(fmt::format("x{}", multiple));
}

}  // namespace

void Won_Info::Show(const RoundBreakdown& round) {
    Won_Info& self = *instance;
    self.GetNode().SetActive(true);
    self.Reset();
    self.ShowVerdict(round);
    if (round.unroundedPlayerScores.empty()) log::Warning("The round's score came without the points taken");
    self.FillColumn(self._refs.us, round.ownRows, Unrounded(round, 0));
    self.FillColumn(self._refs.them, round.otherRows, Unrounded(round, 1));
    // Both columns must be filled by now, because they leave the total that this line breaks down
    // in `_collected`.
    if (round.contraX2 || round.contraX4) self.ShowContraLine(round);
    self.StartRoutine(self.OpenAndClose());
}

void Won_Info::Reset() const {
    for (Ribbon_Controller* ribbon : _refs.class_ribbons) ribbon->Reset();
    for (const Column* column : {&_refs.us, &_refs.them}) {
        for (Text* score : column->txt_scores) score->SetText("-");
        for (const Badge& badge : column->badges) badge.obj_multi->SetActive(false);
    }
    for (const Image* icon : _refs.img_trumps) icon->GetNode().SetActive(false);
    _refs.obj_redText->SetActive(false);
    _refs.rect_background->SetScale(0);
    // Closing fades the whole panel to 0, so it has to be made opaque again. The rows start clear
    // for a fade of their own.
    _refs.cgroup_this->alpha = 1;
    _refs.cgroup_info->alpha = 0;
}

void Won_Info::ShowVerdict(const RoundBreakdown& round) {
    if (IsContract(round.trump)) {
        _refs.img_trumps[round.trump]->GetNode().SetActive(true);
    } else {
        log::Warning(fmt::format("The round's contract {} can't be shown", round.trump));
    }
    const auto color = std::ranges::find(kRibbonColors, round.ribbonColor);
    // An unknown colour keeps the ribbon of the round before, or the first one if there was none.
    if (color != kRibbonColors.end()) _ribbonNumber = color - kRibbonColors.begin();
    _refs.class_ribbons[_ribbonNumber]->SetText(Verdict(round.ribbonCase));
}

void Won_Info::FillColumn(const Column& column, const std::vector<ScoreRow>& rows, int unrounded) {
    std::int64_t quint = 0;
    std::int64_t fours = 0;
    for (const auto& [type, value, multiple] : rows) {
        if (type == "Taken") {
            column.txt_scores[kTaken]->SetText(unrounded == kNoFigure ? std::to_string(value)
                                                                      : fmt::format("{}({})", value, unrounded));
        } else if (type == "tierce") {
            ShowDeclaration(column, kTierce, value, multiple);
        } else if (type == "blot") {
            ShowDeclaration(column, kBlot, value, multiple);
        } else if (type == "quarte") {
            ShowDeclaration(column, kQuarte, value, multiple);
        } else if (type == "quint" || type == "4x") {
            (type == "quint" ? quint : fours) = value;
            // Quints and fours share a row, which is rewritten with the sum so far: a quint of 100
            // followed by a "4x" of 200 shows 100 and then 300.
            ShowDeclaration(column, kQuintAndFours, quint + fours, multiple);
        } else if (type == "Total") {
            column.txt_scores[kTotal]->SetNumber(value);
            // A side with 0 must not wipe out the other side's total.
            if (value != 0) _collected = value;
        }
    }
}

void Won_Info::ShowContraLine(const RoundBreakdown& round) const {
    // The flags give a divisor of 2 or 4, and `orderX2` makes that 3 or 5. With `contraX2`,
    // `orderX2` and a total of 480, the line reads "160 x 3 = 480".
    int divisor = round.contraX4 ? 4 : 2;
    if (round.orderX2) {
        ++divisor;
        for (const Column* column : {&_refs.us, &_refs.them}) column->badges.front().obj_multi->SetActive(false);
    }
    const auto single = std::lrint(static_cast<double>(_collected) / divisor);  // Halves go to the even neighbour.
    _refs.txt_redText->SetText(fmt::format("{} x {} = {}", single, divisor, _collected));
    _refs.obj_redText->SetActive(true);
}

Routine Won_Info::OpenAndClose() {
    tween::Scale(*_refs.rect_background, 1.0F, kGrowTime);
    tween::Fade(*_refs.cgroup_info, 1, kFadeTime).Delay(kRowsDelay);
    _refs.class_ribbons[_ribbonNumber]->PlayForward(1);
    // The opening tweens aren't awaited, so the stay counts from the start of the opening, not
    // from its end.
    co_await Seconds{kStayTime};
    co_await tween::Fade(*_refs.cgroup_this, 0, kFadeTime);
    GetNode().SetActive(false);
}

}  // namespace orvenda
