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

/// A scroll view that stacks the children of its content, stretches them across, and is as long as they are.
ScrollParts ScrollColumn(Node& parent, std::string name, const Placement& at, float spacing);

struct ListParts : ScrollParts {
    RecyclingList* list;
};

/// A long list that keeps only the rows in sight.
ListParts List(Node& parent, std::string name, const Placement& at, Template<ListRow> row, float rowLength,
               float spacing = 8, Axis axis = Axis::Vertical);

}  // namespace orvenda::kit
