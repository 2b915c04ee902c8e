/*
 * Opens and closes the question by switching its node on and off, and fades the backdrop in from
 * clear in OnEnable; OnCreate must have set the instance before either call.
 */
#include "table/sure_leave.hpp"

#include "engine/node.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"

namespace orvenda {
namespace {

constexpr float kFadeTime = 0.5F;

}  // namespace

void SureLeave::Open() {
    instance->GetNode().SetActive(true);
}

void SureLeave::Close() {
    instance->GetNode().SetActive(false);
}

void SureLeave::OnCreate() {
    instance = this;
    for (Button* answer : {_refs.yesButton, _refs.noButton}) answer->onClick.Connect(*this, Close);
}

void SureLeave::OnEnable() {
    // Starts from the target colour at alpha 0, so that only the opacity changes during the fade.
    _refs.fadeImage->color = _refs.fadeColor.WithAlpha(0);
    tween::Tint(*_refs.fadeImage, _refs.fadeColor, kFadeTime);
}

}  // namespace orvenda
