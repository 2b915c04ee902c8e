#pragma once

#include "widgets/base_view.hpp"

namespace orvenda {

class Button;
class CanvasGroup;

/// A sheet that slides up from the bottom edge. Nothing takes input while it moves, and it calls no callback. Of two
/// slides that overlap, the later decides how the sheet is left.
class BottomPanel : public BaseView {
public:
    struct Refs {
        Ref<CanvasGroup> canvasGroup;
        Ref<Node> container;   ///< Slides: hidden at anchored y 0, shown at its own height.
        Ref<Button> backdrop;  ///< Behind the sheet, and active only while the sheet stands open.
    };

    explicit BottomPanel(Refs refs)
        : _canvasGroup(refs.canvasGroup), _container(refs.container), _backdrop(refs.backdrop) {}

    Node& Container() const { return *_container; }
    Button& Backdrop() const { return *_backdrop; }
    /// Open, or on its way there.
    bool IsOpen() const { return _wantsOpen; }

    Routine show(Action beforeShow, Action afterShow) override;
    Routine hide(Action beforeHide, Action afterHide) override;

protected:
    /// An override calls this first.
    void OnStart() override { _pausesInput = true; }

private:
    Routine SlideTo(float y);

    CanvasGroup* _canvasGroup;
    Node* _container;
    Button* _backdrop;
    bool _pausesInput = false;
    bool _wantsOpen = false;
};

}  // namespace orvenda
