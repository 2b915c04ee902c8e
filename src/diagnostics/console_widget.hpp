#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "diagnostics/console_item.hpp"
#include "diagnostics/hud_widget.hpp"

namespace orvenda {

class Button;
class RecyclingList;
class ScrollView;
class Text;
class Toggle;

/// The log console. While it is enabled it collects and counts what is logged on any thread, and shows that as three
/// counts, as a preview, or in a full view with filters and the origin of a tapped line.
class ConsoleWidget final : public HUDWidget {
public:
    /// A list of `ConsoleItemView` rows.
    struct Lines {
        Ref<ScrollView> scrollView;
        Ref<RecyclingList> list;
    };

    /// The full view's controls for one kind of line.
    struct Filter {
        Ref<Toggle> toggle;
        Ref<Text> countLabel;
    };

    struct Refs {
        std::array<Ref<Node>, 3> views;  ///< Minimised, preview and full; just one is active.

        Ref<Text> minErrorCountLabel;  ///< Reads mark-up.
        Ref<Button> previewBtn;        ///< From the minimised to the full view.

        Lines previewLines;
        Ref<Button> minimizePreBtn;
        Ref<Button> fullscreenPreBtn;
        Ref<Button> previewClearBtn;

        Lines fullLines;
        Ref<Button> minimizeFullBtn;  ///< Also starts the counts afresh.
        Ref<Button> previewFullBtn;
        Ref<Button> fullscreenClearBtn;
        std::array<Filter, 3> filters;  ///< By `EConsoleType`.
        Ref<Text> stackTraceField;

        OutputColor minOutputColor;
        OutputColor outputColor;
    };

    explicit ConsoleWidget(const Refs& refs) : _refs{refs} {}

    /// Counts among the lines that pass the filter, oldest first; null past their end.
    const ConsoleItem* ShownItem(int index) const;
    void ShowStackTrace(std::string_view stackTrace) const;

private:
    enum class View : std::uint8_t { Minimised, Preview, Full };

    void Initialize() override;
    void Draw() override;
    void OnEnable() override;
    void OnDisable() override { _tap.reset(); }

    void Add(const log::Record& record);
    void Clear();
    void ResetCounts();
    void Show(View view);
    void SwitchFilter(EConsoleType type, bool isOn);
    void ApplyFilter();
    void ShowCounts() const;

    Refs _refs;
    std::optional<log::Tap> _tap;
    std::vector<ConsoleItem> _items;
    std::vector<std::size_t> _shown;           ///< The indexes of the items that pass the filter.
    std::array<std::uint32_t, 3> _counts{};    ///< By `EConsoleType`.
    std::optional<EConsoleType> _displayMode;  ///< Empty shows all kinds.
    bool _isStale = true;                      ///< The widgets are refreshed once a frame, however many lines come.
};

}  // namespace orvenda
