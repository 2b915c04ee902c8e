#include "scenes/main_scene.hpp"

#include "engine/canvas.hpp"
#include "engine/node.hpp"
#include "engine/ui/image.hpp"
#include "foundation/scene_flow/festivals_manager.hpp"
#include "foundation/scene_flow/main_scene.hpp"
#include "scenes/kit/order.hpp"

namespace orvenda {
namespace {

void BuildFadeIn(Node& parent) {
    Node& node = parent.AddChild("FadeIn");
    node.Add<Canvas>(kit::order::kSceneFade);
    node.Add<MainScene>({.blackImage = &node.Add<Image>()});
}

}  // namespace

// Later screens lie on top of earlier ones, and their components are created later.
void BuildMainScene(Node& root) {
    root.Add<FestivalsManager>();
    BuildFadeIn(root);
}

}  // namespace orvenda
