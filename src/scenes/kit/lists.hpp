#pragma once

#include <string>

#include "engine/ui/recycling_list.hpp"
#include "engine/ui/scroll_view.hpp"
#include "scenes/kit/basics.hpp"

/// What scrolls. Each cuts its content to its box; a vertical one keeps 20 units on the right for its scrollbar.
namespace orvenda::kit {

struct ScrollParts {
    Node& root;
    Node& content;  ///< Hangs from the top, or from the left, and spans the other axis.
    ScrollView* view;
    Scrollbar* scrollbar;  ///< Null for a horizontal view.
};

/// A scroll view whose content's length the caller sets.
ScrollParts Scroller(Node& parent, std::string name, const Placement& at, Axis axis = Axis::Vertical);

/// Scroll views that line up the children of their content, and are as long as those. A column stretches them across.
ScrollParts ScrollColumn(Node& parent, std::string name, const Placement& at, float spacing);
ScrollParts ScrollRow(Node& parent, std::string name, const Placement& at, float spacing, float padding = 0);
ScrollParts ScrollGrid(Node& parent, std::string name, const Placement& at, int columns, float spacing);

struct ListParts : ScrollParts {
    RecyclingList* list;
};

/// A long list that keeps only the rows in sight.
ListParts List(Node& parent, std::string name, const Placement& at, Template<ListRow> row, float rowLength,
               float spacing = 8, Axis axis = Axis::Vertical);

}  // namespace orvenda::kit
