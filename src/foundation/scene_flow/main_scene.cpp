/*
 * Blackens the image on creation, so that the linear half-second fade to 0 on start begins from
 * black.
 */
#include "foundation/scene_flow/main_scene.hpp"

#include "engine/tween.hpp"
#include "engine/ui/image.hpp"

namespace orvenda {
namespace {

constexpr float kFadeInTime = 0.5F;

}  // namespace

void MainScene::OnCreate() {
    _refs.blackImage->color = kBlack;
}

void MainScene::OnStart() {
    tween::Fade(*_refs.blackImage, 0, kFadeInTime).Ease(ease::Linear);
}

}  // namespace orvenda
