/*
 * Lays out the splash, language and loading scenes. Each builder draws a background, then the lit
 * logo, then its own controls, and ends by adding the scene's component to the root with pointers
 * to the nodes it works with. Where there is a black wash, it is created after the visible parts,
 * so that it covers them.
 */
#include "scenes/start_up_scenes.hpp"

#include "engine/audio_source.hpp"
#include "foundation/scene_flow/scene_loading.hpp"
#include "foundation/scene_flow/splash_scene.hpp"
#include "localisation/language_scene.hpp"
#include "scenes/kit/kit.hpp"

namespace orvenda {
namespace {

/// The logo in a pool of light.
kit::LogoParts LitLogo(Node& root, float y, float scale) {
    // The light is created before the logo, so it lies behind. Its centre is 70 above the logo's
    // position and scales with it: for the splash, 10 + 70 * 1.2 = 94, with a size of 1680.
    Node& light = root.AddChild("Light", place::Centre({0, y + 70 * scale}, Vec2{1400, 1400} * scale));
    kit::Rays(light, place::Fill(), kit::kGold.WithAlpha(0.16F), -5);
    kit::Glow(light, kit::Share(0.8F), kit::kGold.WithAlpha(0.22F));
    const auto logo = kit::Logo(root, anchor::kCentre, {0, y}, scale);
    kit::Sparkles(logo.root, "Sparkles", place::Fill(), 5);
    return logo;
}

/// No language is chosen yet, so each card speaks its own.
Button& LanguageCard(Node& root, const char* name, float x, const char* flag, const char* ownName,
                     const char* invitation) {
    // Cards of 460 centred at -270 and 270 leave 80 between them.
    auto card = kit::ArtButton(root, name, place::Centre({x, -235}, {460, 440}), {});
    kit::Shadow(card.content);
    kit::Panel(card.content, "Panel", place::Fill(), kit::Material::Walnut);
    kit::Artwork(card.content, "Flag", place::At(anchor::kTop, {0, -44}, {348, 232}), flag);
    kit::Label(card.content, "Name", place::BottomBand(80, 74, 30), kit::type::kTitle, ownName);
    kit::Label(card.content, "Invitation", place::BottomBand(44, 34, 30), kit::type::kCaption, invitation);
    return *card.button;
}

}  // namespace

void BuildSplashScene(Node& root) {
    kit::FeltBackground(root);
    const auto logo = LitLogo(root, 10, 1.2F);
    // Only the emblem and the name start transparent. The light around them keeps its own alpha.
    logo.emblem->color.a = logo.name->color.a = 0;
    root.Add<SplashScene>({.splashImage = logo.emblem,
                           .textImage = logo.name,
                           .backgroundImage = &kit::Wash(root, "Black", kClear),
                           .soundSource = &root.Add<AudioSource>({.clip = "splash"})});
}

void BuildLanguageScene(Node& root) {
    kit::ClubBackground(root);
    LitLogo(root, 262, 0.78F);
    auto& bulgarian = LanguageCard(root, "Bulgarian", -270, "club/flag_bulgarian", "Български", "Играй на български");
    auto& english = LanguageCard(root, "English", 270, "club/flag_english", "English", "Play in English");
    // This wash starts opaque, unlike the clear one of the splash, so the cards stay hidden until
    // it fades.
    root.Add<LanguageScene>(
        {.black = &kit::Wash(root, "Black", kBlack), .btnBulgarian = &bulgarian, .btnEnglish = &english});
}

void BuildLoadingScene(Node& root) {
    kit::ClubBackground(root);
    LitLogo(root, 135, 1);
    // A fraction of the root's size, not a distance, so the bar keeps its relative height in any
    // window. On a root 1080 high it is about 124 above the bottom.
    constexpr Vec2 kOnTheTable{0.5, 0.115};
    const auto bar = kit::Bar(root, "Bar", place::Around(kOnTheTable, {}, {900, 44}));
    root.Add<SceneLoading>({.slider = bar.slider});
}

}  // namespace orvenda
