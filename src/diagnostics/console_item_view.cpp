/*
 * Fills a recycled console row and passes its origin to the console when tapped. The handler is
 * connected once and reads `_stackTrace` at the tap, so it follows each `Reload`.
 */
#include "diagnostics/console_item_view.hpp"

#include "diagnostics/console_widget.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace orvenda {

void ConsoleItemView::OnCreate() {
    _refs.button->onClick.Connect(*this,
                                  [this] { GetNode().GetInParents<ConsoleWidget>()->ShowStackTrace(_stackTrace); });
}

void ConsoleItemView::Reload(int index) {
    const ConsoleItem* item = GetNode().GetInParents<ConsoleWidget>()->ShownItem(index);
    // Without an item the row keeps its former contents.
    if (!item) return;
    _refs.label->SetText(item->stripMessage);
    _refs.label->color = item->color;
    _stackTrace = item->stackTrace;
}

}  // namespace orvenda
