/*
 * Collects log records on the main thread and shows them as counts and filtered lists. A tap posts
 * each record to `Add`, which stores and counts it and marks the widgets stale; the next `Draw`
 * then rebuilds the counts, the filter and the running lists once. Whatever changes the items,
 * counts, view or filter must set `_isStale`, or the screen stays as it was.
 */
#include "diagnostics/console_widget.hpp"

#include <fmt/core.h>

#include <utility>

#include "engine/main_thread.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/recycling_list.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "foundation/color_vt.hpp"

namespace orvenda {
namespace {

constexpr std::size_t kAutoClearLimit = 1000;
constexpr int kLinesKept = 100;
constexpr std::array kTypes{EConsoleType::Log, EConsoleType::Warning, EConsoleType::Error};

constexpr std::size_t IndexOf(EConsoleType type) {
    return static_cast<std::size_t>(type);
}

}  // namespace

void ConsoleWidget::Initialize() {
    _refs.previewBtn->onClick.Connect(*this, [this] { Show(View::Full); });
    _refs.fullscreenPreBtn->onClick.Connect(*this, [this] { Show(View::Full); });
    _refs.previewFullBtn->onClick.Connect(*this, [this] { Show(View::Preview); });
    _refs.minimizePreBtn->onClick.Connect(*this, [this] { Show(View::Minimised); });
    _refs.minimizeFullBtn->onClick.Connect(*this, [this] {
        ResetCounts();
        Show(View::Minimised);
    });
    _refs.previewClearBtn->onClick.Connect(*this, &ConsoleWidget::Clear);
    _refs.fullscreenClearBtn->onClick.Connect(*this, &ConsoleWidget::Clear);
    for (const EConsoleType type : kTypes) {
        Toggle& toggle = *_refs.filters[IndexOf(type)].toggle;
        toggle.onValueChanged.Connect(*this, [this, type](bool isOn) { SwitchFilter(type, isOn); });
    }
}

// The main thread's own lines take the queue too: that keeps all in order, and adding one can never recurse.
void ConsoleWidget::OnEnable() {
    // The tap may run on any thread, so it touches no member and posts a copy of the record. The
    // handle is checked on arrival, since the widget may be gone by then. Dropping the tap in
    // `OnDisable` does not call back records already posted.
    _tap.emplace([self = Handle{this}](const log::Record& record) {
        MainThread::Post([self, record] {
            if (self) self->Add(record);
        });
    });
}

void ConsoleWidget::Draw() {
    // Clears the mark before the work, so a change made during the refresh is drawn in the next
    // frame.
    if (!std::exchange(_isStale, false)) return;
    ShowCounts();
    ApplyFilter();
    for (const Lines& lines : {_refs.previewLines, _refs.fullLines}) {
        // The list of an inactive view is skipped; `Show` marks the widgets stale, so it is filled
        // once its view is active.
        if (!lines.list->IsRunning()) continue;
        lines.list->SetCount(static_cast<int>(_shown.size()));
        lines.scrollView->SetNormalizedPosition(0);
    }
}

const ConsoleItem* ConsoleWidget::ShownItem(int index) const {
    // `_shown` is rebuilt only in `Draw`, while `Add` and `Clear` can shorten `_items` before
    // that. An index left over from then must give null instead of reading past the end.
    if (index < 0 || index >= std::ssize(_shown) || _shown[index] >= _items.size()) return nullptr;
    return &_items[_shown[index]];
}

void ConsoleWidget::ShowStackTrace(std::string_view stackTrace) const {
    _refs.stackTraceField->SetText(stackTrace);
}

void ConsoleWidget::Add(const log::Record& record) {
    // With 1001 lines held, the oldest 901 go and 100 stay, so the new line is the 101st. The
    // counts are left alone and go on counting the dropped lines.
    if (_items.size() > kAutoClearLimit) _items.erase(_items.begin(), _items.end() - kLinesKept);
    const ConsoleItem& item = _items.emplace_back(record, _refs.outputColor);
    ++_counts[IndexOf(item.type)];
    _isStale = true;
}

void ConsoleWidget::Clear() {
    ShowStackTrace("");
    _items.clear();
    ResetCounts();
}

// The lines stay, so after this the counts can be lower than the number of lines in the lists.
void ConsoleWidget::ResetCounts() {
    _counts = {};
    _isStale = true;
}

void ConsoleWidget::Show(View view) {
    // The order of `View` must match that of `_refs.views`, as the position is the view.
    for (std::size_t i = 0; i < _refs.views.size(); ++i) _refs.views[i]->SetActive(static_cast<View>(i) == view);
    _isStale = true;
}

void ConsoleWidget::SwitchFilter(EConsoleType type, bool isOn) {
    if (isOn) {
        for (const EConsoleType other : kTypes) {
            if (other != type) _refs.filters[IndexOf(other)].toggle->SetOn(false);
        }
    }
    // Set after the loop, so that a handler run by switching another toggle off cannot leave the
    // new filter empty. Switching the chosen kind off shows all kinds again.
    _displayMode = isOn ? std::optional{type} : std::nullopt;
    _isStale = true;
}

void ConsoleWidget::ApplyFilter() {
    _shown.clear();
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (!_displayMode || _items[i].type == *_displayMode) _shown.push_back(i);
    }
}

// Writes each count to its filter's label and joins them for the minimised view: 12 logs, 3
// warnings and no errors read 12/3/0, each number in its own colour.
void ConsoleWidget::ShowCounts() const {
    std::string summary;
    for (const EConsoleType type : kTypes) {
        const std::uint32_t count = _counts[IndexOf(type)];
        _refs.filters[IndexOf(type)].countLabel->SetNumber(count);
        if (!summary.empty()) summary += '/';
        summary += fmt::format("<color={}>{}</color>", ColorVT::ToHex(_refs.minOutputColor.Of(type)), count);
    }
    _refs.minErrorCountLabel->SetText(summary);
}

}  // namespace orvenda
