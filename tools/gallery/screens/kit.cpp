/*
 * Shows the parts of the interface kit on one sheet, then the same sheet with a choice tapped and
 * with a dialog opening over it. The Add functions each build one area under the root at fixed
 * places, and ShowKit calls them, works a few controls and takes the pictures. Most words come
 * from the game's own texts, so the parts are seen with labels as long as the real ones in both
 * languages.
 */
#include "scenes/kit/kit.hpp"

#include "gallery/gallery.hpp"
#include "localisation/language_manager.hpp"

namespace orvenda::gallery {
namespace {

using Texts = LanguageManager;
using kit::Sized;

// Nine parts and eight gaps of 44 take 1462 + 352 = 1814 of the 1840 in width, so another part
// would need a wider row or smaller gaps.
void AddUpperRow(Node& root) {
    Node& row = kit::Row(root, "Upper", place::Centre({0, 440}, {1840, 180}), 44);
    kit::Avatar(row, "Man", Sized(130, 130));
    const auto vip = kit::Avatar(row, "Woman", Sized(130, 130));
    // The second avatar differs from the first in its picture and in the VIP frame, which is
    // switched on here.
    vip.picture->sprite = kit::WomanAvatar();
    vip.vipFrame->GetNode().SetActive(true);
    kit::LevelStar(row, "Level", Sized(110, 110)).SetNumber(27);
    kit::Bar(row, "Experience", Sized(260, 36)).slider->SetValue(0.6F);
    kit::ChipPill(row, "Red", Sized(250, 64), kit::Chip::Red).amount->SetNumber(1'250'000);
    kit::ChipPill(row, "Gold", Sized(200, 64), kit::Chip::Gold).amount->SetNumber(340);
    kit::ChipPill(row, "Green", Sized(200, 64), kit::Chip::Green).amount->SetNumber(7500);
    kit::BouncingRedChip(row, "Bounce", Sized(72, 72));
    kit::Spinner(row, Sized(110, 110));
}

void AddButtons(Node& root) {
    Node& panel = kit::RaisedPanel(root, "Buttons", place::Centre({-650, -90}, {540, 820}), kit::Material::Walnut);
    // The panel less its margins leaves 760 in height. Five buttons of 100, rows of 96 and 88 and
    // six gaps of 12 take 756, so there is no room for another control.
    Node& column = kit::Column(panel, "Column", place::Fill(30), 12);
    constexpr Placement kWide = Sized(450, 100);
    kit::PrimaryButton(column, "Primary", kWide).label->SetText(Texts::Login_ButtonText());
    kit::PositiveButton(column, "Positive", kWide, "video").label->SetText(Texts::Menu_FreeChips_Video());
    kit::QuietButton(column, "Quiet", kWide, "back").label->SetText(Texts::Menu_Back());
    kit::DangerButton(column, "Danger", kWide).label->SetText(Texts::Guest1_Cancel());
    const auto disabled = kit::PrimaryButton(column, "Disabled", kWide);
    disabled.label->SetText(Texts::Menu_FreeChips_Friend());
    // Set on the button, not the label: the parts come back together, and this one shows how the
    // primary button looks when it can't be pressed.
    disabled.button->interactable = false;

    Node& round = kit::Row(column, "Round", Sized(450, 96), 22);
    kit::RoundButton(round, "Settings", kit::kRoundButtonSize, "gear");
    kit::RoundButton(round, "Buy", kit::kRoundButtonSize, "plus", kit::Tone::Positive);
    kit::RoundButton(round, "Gift", kit::kRoundButtonSize, "gift", kit::Tone::Primary);
    kit::MuteButton(round, "Music", kit::kRoundButtonSize, AudioSwitch::AudioType::Music);
    Node& switches = kit::Row(column, "Switches", Sized(450, 88), 50);
    // These names must stay apart from the round button called Music above, since ShowKit taps
    // MusicSwitch by name.
    kit::MuteSwitch(switches, "SoundSwitch", Sized(160, 88), AudioSwitch::AudioType::Sound);
    kit::MuteSwitch(switches, "MusicSwitch", Sized(160, 88), AudioSwitch::AudioType::Music);
}

void AddTabbedList(Node& root) {
    Node& page = root.AddChild("Page", place::Centre({-10, -130}, {660, 740}));
    // The negative offset lifts the tabs above the page: 88 high from -84, they reach 4 into the
    // panel below, so that tab and panel join without a gap.
    Node& tabs = kit::Row(page, "Tabs", place::TopBand(88, -84), 8);
    auto& group = tabs.Add<ToggleGroup>();
    kit::Tab(tabs, "Cash", Sized(290, 88), group, true).label->SetText(Texts::Menu_CashGames());
    kit::Tab(tabs, "Tournament", Sized(290, 88), group).label->SetText(Texts::Menu_Tournament());
    Node& panel = kit::RaisedPanel(page, "Panel", place::Fill(), kit::Material::Felt);

    // The controls are placed by hand from the top of the panel: this field spans 32 to 120, the
    // choice 132 to 220, the checks 228 to 316, and the well starts at 324. A change in one height
    // moves those below it.
    kit::Field(panel, "Name", place::TopBand(88, 32, 32)).placeholder->SetText(Texts::Guest1_Placeholder());
    kit::Choice(panel, "Country", place::TopBand(88, 132, 32))
        .SetOptions({"Bulgaria", "Armenia", "Austria", "Belgium", "Greece", "Portugal"});
    Node& checks = kit::Row(panel, "Checks", place::TopBand(88, 228), 0);
    // Male and Female share the group, so choosing one clears the other. Agree is left out of it
    // and keeps its own state.
    auto& genders = checks.Add<ToggleGroup>();
    kit::CheckBox(checks, "Male", Sized(210, 88), true, &genders).label->SetText(Texts::Guest1_Male());
    kit::CheckBox(checks, "Female", Sized(230, 88), false, &genders).label->SetText(Texts::Guest1_Female());
    kit::CheckBox(checks, "Agree", Sized(160, 88), true).label->SetText(Texts::Guest2_Yes());

    Node& well = kit::Panel(panel, "Well", place::Fill({32, 324, 32, 32}), kit::Material::Well).GetNode();
    // Six rows of 88 with gaps of 8 need 568 in height, while the well has about 356 inside its
    // margins, so the list has to scroll.
    Node& list = kit::ScrollColumn(well, "List", place::Fill(14), 8).content;
    int prize = 64'000;
    for (const std::string name : {"Boris", "Mila", "Stefan", "Rada", "Viktor", "Elena"}) {
        const auto material = name == "Mila" ? kit::Material::Highlighted : kit::Material::Row;
        Node& row = kit::Panel(list, name, Sized(0, 88), material).GetNode();
        kit::Label(row, "Name", place::Fill({28, 0, 250, 0}), kit::type::kBody.Left(), name);
        // Halves the prize before showing it, so the rows run 32000, 16000, 8000 and so on to
        // 1000. The starting 64000 is not shown.
        kit::ChipAmount(row, "Prize", place::Fill(22), kit::Chip::Red, kit::type::kNumber, anchor::kRight)
            .amount->SetNumber(prize /= 2);
    }
}

void AddShowpieces(Node& root) {
    Node& side = root.AddChild("Showpieces", place::Centre({645, -90}, {560, 820}));
    kit::BannerButton(side, "Banner", place::Centre({0, 260}, {320, 320}), "store/pack_gold_3");
    kit::RibbonBanner(side, "Red", place::Centre({0, 70}, {440, 96})).caption->SetText(Texts::Menu_FreeChips_Title());
    kit::RibbonBanner(side, "Yellow", place::Centre({0, -50}, {420, 72}), {.cloth = kit::Cloth::Yellow})
        .caption->SetText(Texts::Menu_BuyChips_BestValue());
    Node& paper = kit::RaisedPanel(side, "Paper", place::BottomBand(270), kit::Material::Paper);
    kit::Label(paper, "Heading", place::TopBand(64, 24, 30), kit::type::kHeading.Inked(kit::kCrimson),
               Texts::Login_Title());
    // Starts at 90, just under the heading, which spans 24 to 88.
    kit::Label(paper, "Body", place::Fill({36, 90, 36, 30}), kit::type::kBody.Size(32).Inked(),
               Texts::Guest1_Warning());
}

void AddDialog(Node& root) {
    // Takes the order of the game's pop-ups, which puts it over the sheet built before it.
    const auto dialog =
        kit::Dialog(root, "Dialog", {.size = {1040, 760}, .order = kit::order::kPopUps, .closable = true});
    dialog.title->SetText(Texts::Menu_FreeChips_Title());
    // Rays and glow share one centre so that they spread from the same point behind the prize.
    kit::Rays(dialog.body, place::Centre({0, 70}, {560, 560}));
    kit::Glow(dialog.body, place::Centre({0, 70}, {480, 480}));
    kit::Artwork(dialog.body, "Prize", place::Centre({0, 100}, {340, 280}), "store/pack_red_3");
    kit::Sparkles(dialog.body, "Sparkles", place::Centre({0, 80}, {560, 300}));
    kit::RibbonBanner(dialog.body, "Ribbon", place::Centre({0, -80}, {640, 124}), {.opensOnStart = true})
        .caption->SetText(Texts::Menu_BuyChips_BestValue());
    kit::ChipAmount(dialog.body, "Amount", place::BottomBand(70, 30), kit::Chip::Red, kit::type::kNumber.Size(56))
        .amount->SetNumber(25'000);
    kit::Divider(dialog.body, place::BottomBand(28));
    kit::QuietButton(dialog.footer, "Cancel").label->SetText(Texts::Guest1_Cancel());
    kit::PrimaryButton(dialog.footer, "Confirm").label->SetText(Texts::Guest1_Confirm());
}

// The order matters: the sheet is photographed at rest, then with the choice tapped, and the
// dialog comes last because it covers the sheet and stays.
void ShowKit(Visit& visit) {
    Node& root = visit.LaunchEmpty();
    kit::FeltBackground(root);
    AddUpperRow(root);
    AddButtons(root);
    AddTabbedList(root);
    AddShowpieces(root);
    visit.run.Wait(0.5);
    // Changes the music and leaves the sound alone, so the two switches can be compared in the
    // picture.
    visit.player.Tap("MusicSwitch");
    visit.run.Wait(1);
    visit.Shoot("kit");

    visit.player.Tap("Country");
    visit.Shoot("kit-choice");
    // Taps above the controls of the upper row, the tallest of which reach 440 + 65 = 505, so that
    // no other control is pressed on the way to the dialog.
    visit.player.TapAt({0, 530});

    AddDialog(root);
    // Short enough to catch the dialog on its way in. The next picture comes 1.85 seconds after it
    // was added.
    visit.run.Wait(0.35);
    visit.Shoot("kit-dialog-opening");
    visit.run.Wait(1.5);
    visit.Shoot("kit-dialog");
}

const Tour kitSheet{"kit", ShowKit};

}  // namespace
}  // namespace orvenda::gallery
