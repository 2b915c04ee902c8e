#include "scenes/main_scene.hpp"

#include "engine/canvas.hpp"
#include "engine/node.hpp"
#include "engine/ui/image.hpp"
#include "foundation/scene_flow/festivals_manager.hpp"
#include "foundation/scene_flow/main_scene.hpp"
#include "net/front_end_manager.hpp"
#include "net/social_manager.hpp"
#include "scenes/kit/order.hpp"
#include "scenes/lobby/lobby_scene.hpp"
#include "scenes/sandbox_dialog.hpp"
#include "scenes/table/table_scene.hpp"

namespace orvenda {
namespace {

/// Built before the screens, so that each finds the connection when it is created.
void BuildServerConnection(Node& parent) {
    parent.AddChild("FrontEndManager").Add<FrontEndManager>();
    parent.AddChild("SocialManager").Add<SocialManager>();
}

void BuildFadeIn(Node& parent) {
    Node& node = parent.AddChild("FadeIn");
    node.Add<Canvas>(kit::order::kSceneFade);
    node.Add<MainScene>({.blackImage = &node.Add<Image>()});
}

}  // namespace

// Later screens lie on top of earlier ones, and their components are created later.
void BuildMainScene(Node& root) {
    root.Add<FestivalsManager>();
    BuildServerConnection(root);
    BuildLobby(root, BuildTable(root));
    BuildSandboxDialog(root);
    BuildFadeIn(root);
}

}  // namespace orvenda
