/*
 * Grows and shrinks a panel together with the fading of the screen behind it. Show and Hide first
 * kill the tweens of both parts and then start from wherever these stand, so either may interrupt
 * the other. The node is activated before growing, and deactivated only when the shrinking is
 * complete.
 */
#include "store/growing_popup.hpp"

#include "engine/node.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"

namespace orvenda {
namespace {

constexpr float kGrowTime = 0.3F;
constexpr float kDimmedAlpha = 0.78F;

}  // namespace

void GrowingPopup::OnCreate() {
    // The first Show needs these zeros to have something to grow from.
    _frame.fadeImage->color.a = 0;
    _frame.panelRect->SetScale(0);
    _frame.closeButton->onClick.Connect(*this, &GrowingPopup::Hide);
}

void GrowingPopup::Show() const {
    StopTweens();  // A hiding that is still under way would deactivate the node.
    GetNode().SetActive(true);
    tween::Fade(*_frame.fadeImage, kDimmedAlpha, kGrowTime);
    tween::Scale(*_frame.panelRect, 1, kGrowTime);
}

void GrowingPopup::Hide() const {
    StopTweens();
    tween::Fade(*_frame.fadeImage, 0, kGrowTime);
    tween::Scale(*_frame.panelRect, 0, kGrowTime).OnComplete([this] { GetNode().SetActive(false); });
}

void GrowingPopup::StopTweens() const {
    tween::Kill(*_frame.fadeImage);
    tween::Kill(*_frame.panelRect);
}

}  // namespace orvenda
