#include "widgets/ribbon.hpp"

#include "engine/node.hpp"
#include "engine/ui/image.hpp"

namespace orvenda {
namespace {

constexpr float kPopTime = 0.5F;
constexpr float kFadeTime = 0.25F;

void PopUp(Image& half) {
    tween::Kill(half);  // A fade still under way would leave the ribbon invisible.
    half.color = kWhite;
    tween::Scale(half.GetNode(), 1, kPopTime).Ease(ease::OutBack);
}

}  // namespace

Routine Ribbon::show(Action, Action) {
    PopUp(*_front);
    PopUp(*_back);
    co_await NextFrame();
}

Routine Ribbon::hide(Action, Action) {
    tween::Fade(*_front, 0, kFadeTime);
    co_await tween::Fade(*_back, 0, kFadeTime);
    if (_back->color.a > 0) co_return;  // Shown again meanwhile.
    _front->GetNode().SetScale(0);
    _back->GetNode().SetScale(0);
}

}  // namespace orvenda
