/*
 * Gives dialogs and other nodes an entrance that plays anew at each activation. Both functions
 * build a track and hand it to an `Entrance` component, which keeps it as a clip on the node's
 * `Animation`. Dialogs grow from 0.86 of their size, while other nodes fade in.
 */
#include "scenes/lobby/pop_up_dialog.hpp"

#include "engine/animation.hpp"
#include "engine/canvas.hpp"
#include "engine/node.hpp"

namespace orvenda {
namespace {

constexpr float kEntranceTime = 0.22F;

class Entrance final : public Component {
public:
    Entrance(Node& node, std::vector<Track> tracks) : _animation{node.Add<Animation>()} {
        _animation.AddClip({kClip, std::move(tracks)});
    }

private:
    static constexpr const char* kClip = "entrance";

    // Stopping first makes the clip start from its beginning even if the node was hidden halfway
    // through it.
    void OnEnable() override {
        _animation.Stop();
        _animation.Play(kClip);
    }

    Animation& _animation;
};

}  // namespace

kit::DialogParts PopUpDialog(Node& parent, std::string name, const kit::DialogSetup& setup) {
    const kit::DialogParts dialog = kit::Dialog(parent, std::move(name), setup);
    // Switched off before the entrance is added, so that the first activation is the one that
    // plays it.
    dialog.root.SetActive(false);
    dialog.root.Add<Entrance>(dialog.root,
                              std::vector{track::Scale(dialog.panel, {{0, 0.86F}, {kEntranceTime, 1, ease::OutBack}})});
    return dialog;
}

void FadeInOnShow(Node& node, float delay) {
    node.Add<Entrance>(node,
                       std::vector{track::Alpha(node.Add<CanvasGroup>(), {{delay, 0}, {delay + kEntranceTime, 1}})});
}

}  // namespace orvenda
