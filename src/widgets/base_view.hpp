#pragma once

#include "engine/component.hpp"
#include "engine/routine.hpp"
#include "engine/tween.hpp"

namespace orvenda {

/// Something that is shown and hidden with an animation. Any callback may be empty, and a view may ignore them.
class IView {
public:
    virtual ~IView() = default;
    virtual void Show(Action beforeShow = {}, Action afterShow = {}) = 0;
    virtual void Hide(Action beforeHide = {}, Action afterHide = {}) = 0;
};

/// A view whose animations are routines on its own node, which therefore stays active while the view is hidden.
/// Neither call cancels a routine that is under way.
class BaseView : public Component, public IView {
public:
    void Show(Action beforeShow = {}, Action afterShow = {}) override;
    void Hide(Action beforeHide = {}, Action afterHide = {}) override;

    virtual Routine show(Action beforeShow, Action afterShow) = 0;
    virtual Routine hide(Action beforeHide, Action afterHide) = 0;
};

}  // namespace orvenda
