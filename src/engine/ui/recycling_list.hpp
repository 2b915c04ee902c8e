#pragma once

#include <optional>
#include <vector>

#include "engine/node.hpp"

namespace orvenda {

class ScrollView;

/// One row of a `RecyclingList`, on the row's top node.
class ListRow : public Component {
public:
    /// Shows the item at `index`.
    virtual void Reload(int index) = 0;
};

/// A long list in a scroll view, from the top or the left, that keeps only the rows in sight and reuses them.
class RecyclingList : public Component {
public:
    struct Setup {
        ScrollView* scrollView = nullptr;
        Template<ListRow> row;
        float rowLength = 100;  ///< Along the scroll axis; across it a row fills the content.
        float spacing = 0;
        float padding = 0;          ///< Before the first row and after the last.
        bool keepsAllRows = false;  ///< For a short list whose rows must all exist.
    };

    explicit RecyclingList(Setup setup) : _setup(std::move(setup)) {}

    /// Sizes the content for `count` items and reloads every row shown.
    void SetCount(int count);
    int Count() const { return _count; }
    /// The row that shows `index` now, or null.
    ListRow* RowAt(int index) const;

    void Arrange() override;

private:
    struct Slot {
        Handle<ListRow> row;
        std::optional<int> index;  ///< None while the row is spare.
    };
    /// The items from `begin` up to `end`.
    struct Span {
        int begin = 0;
        int end = 0;
        bool operator==(const Span&) const = default;
    };

    void OnCreate() override;
    void OnLateFrame() override { Arrange(); }
    Span InSight() const;
    Slot& SpareSlot();
    void Show(int index);

    Setup _setup;
    int _count = 0;
    std::vector<Slot> _slots;
    std::optional<Span> _shown;
};

}  // namespace orvenda
