#include "scenes/start_up_scenes.hpp"

#include "engine/assets.hpp"
#include "engine/audio_source.hpp"
#include "engine/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "foundation/scene_flow/scene_loading.hpp"
#include "foundation/scene_flow/splash_scene.hpp"
#include "localisation/language_scene.hpp"

namespace orvenda {
namespace {

Image& AddPicture(Node& parent, const char* name, const char* art, Vec2 position, Color color = kWhite) {
    const Sprite sprite = Art(art);
    return parent.AddChild(name, place::Centre(position, sprite->size)).Add<Image>({.sprite = sprite, .color = color});
}

void AddFelt(Node& root) {
    root.AddChild("Felt").Add<Image>({.sprite = Art("kit/felt")});
}

}  // namespace

void BuildSplashScene(Node& root) {
    AddFelt(root);
    root.Add<SplashScene>({
        .splashImage = &AddPicture(root, "Emblem", "kit/logo_emblem", {0, 140}, kWhite.WithAlpha(0)),
        .textImage = &AddPicture(root, "Name", "kit/logo_name", {0, -160}, kWhite.WithAlpha(0)),
        .backgroundImage = &root.AddChild("Black").Add<Image>({.color = kClear}),
        .soundSource = &root.Add<AudioSource>({.clip = "splash"}),
    });
}

void BuildLanguageScene(Node& root) {
    AddFelt(root);
    auto& bulgarian = AddPicture(root, "Bulgarian", "kit/flag_bulgarian", {-260, 0}).GetNode().Add<Button>();
    auto& english = AddPicture(root, "English", "kit/flag_english", {260, 0}).GetNode().Add<Button>();
    auto& black = root.AddChild("Black").Add<Image>();
    root.Add<LanguageScene>({.black = &black, .btnBulgarian = &bulgarian, .btnEnglish = &english});
}

void BuildLoadingScene(Node& root) {
    AddFelt(root);
    Node& bar = root.AddChild("Bar", place::Centre({0, -300}, {900, 40}));
    bar.Add<Image>({.sprite = Art("kit/bar_track")});
    Node& fill = bar.AddChild("Fill");
    fill.Add<Image>({.sprite = Art("kit/bar_fill")});
    root.Add<SceneLoading>({.slider = &bar.Add<Slider>({.fill = &fill})});
}

}  // namespace orvenda
