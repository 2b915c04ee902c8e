/*
 * Slides the sheet between anchored y 0 and its own height, where `show` and `hide` each set
 * `_wantsOpen` before the slide and read it afterwards, since the other may have begun meanwhile.
 */
#include "widgets/bottom_panel.hpp"

#include <optional>

#include "engine/canvas.hpp"
#include "engine/event_system.hpp"
#include "engine/node.hpp"
#include "engine/ui/button.hpp"

namespace orvenda {
namespace {

constexpr float kSlideTime = 0.5F;

}  // namespace

Routine BottomPanel::show(Action, Action) {
    _wantsOpen = true;
    _canvasGroup->alpha = 1;
    co_await SlideTo(_container->Height());
    // A hide that began during the slide has already turned off the backdrop and the buttons, and
    // they must stay off.
    if (!_wantsOpen) co_return;
    _canvasGroup->interactable = true;
    _backdrop->GetNode().SetActive(true);
}

Routine BottomPanel::hide(Action, Action) {
    _wantsOpen = false;
    _backdrop->GetNode().SetActive(false);
    _canvasGroup->interactable = false;
    co_await SlideTo(0);
    if (!_wantsOpen) _canvasGroup->alpha = 0;
}

Routine BottomPanel::SlideTo(float y) {
    std::optional<InputPause> pause;  // A tap must not land on a moving sheet.
    // Slides before `OnStart` leave input running.
    if (_pausesInput) pause.emplace();
    co_await tween::AnchoredY(*_container, y, kSlideTime);
}

}  // namespace orvenda
