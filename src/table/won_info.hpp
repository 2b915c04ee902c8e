#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/component.hpp"
#include "net/table_events.hpp"
#include "table/contract.hpp"

namespace orvenda {

class CanvasGroup;
class Image;
class Ribbon_Controller;
class Text;

/// How a round's score came about, in a column for each partnership. It opens and closes by itself, and every number
/// on it is the server's.
class Won_Info final : public Component {
public:
    /// The rows from the top. Those between the first and the last are the declarations.
    enum Row : std::uint8_t { kTaken, kTierce, kBlot, kQuarte, kQuintAndFours, kTotal, kRowCount };

    /// Says how many times a declaration was made.
    struct Badge {
        Node* obj_multi = nullptr;
        Text* txt_multi = nullptr;
    };

    struct Column {
        std::array<Text*, kRowCount> txt_scores{};
        std::array<Badge, kTotal - kTierce> badges{};
    };

    struct Refs {
        Column us;
        Column them;
        Ref<Node> obj_redText;  ///< The line that shows how a doubled score was reached.
        Ref<Text> txt_redText;
        std::array<Ribbon_Controller*, 3> class_ribbons{};  ///< Yellow, red and brown.
        PerContract<Image*> img_trumps{};
        Ref<Node> rect_background;
        Ref<CanvasGroup> cgroup_this;
        Ref<CanvasGroup> cgroup_info;  ///< Of the rows.
    };

    explicit Won_Info(Refs refs) : _refs{refs} {}

    static inline Handle<Won_Info> instance;

    static void Show(const RoundBreakdown& round);

private:
    void OnCreate() override { instance = this; }

    void Reset() const;
    void ShowVerdict(const RoundBreakdown& round);
    /// `unrounded` is -1 when there is no such figure.
    void FillColumn(const Column& column, const std::vector<ScoreRow>& rows, int unrounded);
    void ShowContraLine(const RoundBreakdown& round) const;
    Routine OpenAndClose();

    Refs _refs;
    int _collected = 0;  ///< The last total that was not 0, of whichever round.
    size_t _ribbonNumber = 0;
};

}  // namespace orvenda
