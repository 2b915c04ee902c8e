// The ways to sign in, and the bar that shows how far that has come.
#include "lobby/login_loading.hpp"
#include "localisation/binders/login_binders.hpp"
#include "net/check_device_for_login.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/lobby/lobby_scene.hpp"

namespace orvenda {
namespace {

// The name serves twice, as the node's name and as the caption. `Localization_Login` is not given
// these labels, so the caption has to be set here.
Button* BuildProvider(Node& row, const char* name, kit::Tone tone) {
    const auto provider = kit::TextButton(row, name, tone, kit::Sized(236, 100));
    provider.label->SetText(name);
    return provider.button;
}

// Each divider is 400 wide and centred 260 from the middle, so it starts at 60. The label's box
// ends at 50, which leaves 10 units free on either side.
Text& BuildOr(Node& panel) {
    Node& line = panel.AddChild("Or", place::Centre({0, -22}, {900, 48}));
    for (const float side : {-1.F, 1.F}) kit::Divider(line, place::Centre({side * 260, -2}, {400, 20}));
    return kit::Label(line, "Label", place::Centre({}, {100, 48}), kit::type::kCaption.Size(36));
}

}  // namespace

LoginParts BuildLoginScreen(LobbyScene& lobby) {
    Node& root = kit::Screen(lobby.root, "Login", kit::order::kLogin).root;
    kit::ClubBackground(root);
    kit::Glow(root, place::Centre({0, 290}, {1300, 760}), kit::kGold.WithAlpha(0.22F));
    const auto logo = kit::Logo(root, anchor::kCentre, {0, 280}, 0.78F);
    AddNewYearHat(logo.name->GetNode(), place::Around(anchor::kTopLeft, {76, -30}, {150, 130}), 20);

    Node& panel = kit::RaisedPanel(root, "Panel", place::Centre({0, -205}, {1160, 470}));
    Text& title = kit::Label(panel, "Title", place::Centre({0, 160}, {900, 60}), kit::type::kHeading);
    // Four buttons of 236 and three gaps of 22 take 1010 of the row's 1040 units, so a fifth
    // provider needs narrower buttons or a wider row.
    Node& providers = kit::Row(panel, "Providers", place::Centre({0, 66}, {1040, 100}), 22);
    Button* google = BuildProvider(providers, "Google", kit::Tone::Danger);
    Button* facebook = BuildProvider(providers, "Facebook", kit::Tone::Blue);
    Button* vk = BuildProvider(providers, "VK", kit::Tone::Blue);
    Button* apple = BuildProvider(providers, "Apple", kit::Tone::Quiet);
    // Takes the nodes of the Apple and Google buttons, so it has to come after both.
    providers.Add<CheckDeviceForLogin>({.ios = &apple->GetNode(), .google = &google->GetNode()});
    Text& orLabel = BuildOr(panel);
    const auto guest = kit::PrimaryButton(panel, "PlayAsGuest", place::Centre({0, -118}, {600, 116}), "person");
    root.Add<Localization_Login>({.txt_button = guest.label, .txt_or = &orLabel, .txt_title = &title});

    // The bar hangs on the screen, not on the panel: its top edge at -468 lies 28 units below the
    // panel's bottom edge at -440.
    const auto bar = kit::Bar(root, "LoadingBar", place::Centre({0, -486}, {900, 36}));
    bar.root.Add<LoginLoading>({.loadSlider = bar.slider});
    return {.root = root, .google = google, .facebook = facebook, .vk = vk, .apple = apple, .guest = guest.button};
}

}  // namespace orvenda
