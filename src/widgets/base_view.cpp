/*
 * Starts the derived view's `show` or `hide` as a routine, handing on both callbacks, and returns
 * without waiting for it.
 */
#include "widgets/base_view.hpp"

namespace orvenda {

void BaseView::Show(Action beforeShow, Action afterShow) {
    StartRoutine(show(std::move(beforeShow), std::move(afterShow)));
}

void BaseView::Hide(Action beforeHide, Action afterHide) {
    StartRoutine(hide(std::move(beforeHide), std::move(afterHide)));
}

}  // namespace orvenda
