/*
 * Builds the controls a player chooses and writes with: tabs, check boxes, audio switches, text
 * fields and drop-downs. The builders lay out pictures and labels first, then add the behaviour
 * and hand it pointers to the parts it drives. What a control looks like before its first change
 * is set by hand here, and has to agree with the state its behaviour starts from. The sliding
 * switch also has a component of its own that derives the light of its track from the position of
 * its marks.
 */
#include "scenes/kit/inputs.hpp"

#include "engine/assets.hpp"
#include "engine/canvas.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "foundation/audio/audio_toggle.hpp"
#include "foundation/audio/audio_toggle2.hpp"
#include "foundation/audio/on_button_click_play_sound.hpp"
#include "scenes/kit/lists.hpp"
#include "scenes/kit/panels.hpp"
#include "widgets/on_button_click_scale.hpp"
#include "widgets/toggle_looks.hpp"

namespace orvenda::kit {
namespace {

constexpr Style kWriting = type::kBody.Inked().Left().OneLine();
// How far the marks slide from the middle to either side: -70 is off, 70 is on.
constexpr float kSlideReach = 70;

/// Lights a switch's track as far as its sliding marks have gone towards "on".
class TrackLight : public Component {
public:
    // Keeps references, so the marks and the light must live as long as this component; MuteSwitch
    // puts them all under one root.
    TrackLight(const Node& marks, Image& light) : _marks(marks), _light(light) {}

private:
    // Maps the slide to an alpha: -70 gives 0, the middle 0.5, and 70 gives 1. The clamp holds it
    // there if the marks overshoot. The light follows the movement itself, so it needs no timing
    // of its own.
    void OnLateFrame() override { _light.color.a = Clamp01((_marks.LocalPosition().x / kSlideReach + 1) / 2); }

    const Node& _marks;
    Image& _light;
};

// Handed to the Dropdown in Choice as the maker of its rows. The mark is added before the label so
// that it lies under the writing.
Dropdown::Row ChoiceRow(Node& parent) {
    auto row = ArtButton(parent, "Option", place::TopBand(88), {});
    Node& mark = Plate(row.content, "Mark", place::Fill(4), "kit/rounded", kBrass.WithAlpha(0.55F)).GetNode();
    return {row.button, &Label(row.content, "Label", place::Fill({22, 6, 22, 6}), kWriting), &mark};
}

}  // namespace

ToggleParts Tab(Node& parent, std::string name, const Placement& at, ToggleGroup& group, bool isOn) {
    Node& root = parent.AddChild(std::move(name), at);
    // The pictures and colours for on and off appear twice: here for the first look, and below in
    // the two switching components. Change both together, or a tab will look different after its
    // first toggle.
    Image& face = Plate(root, "Face", place::Fill(), isOn ? "kit/tab_on" : "kit/tab_off");
    // Scaling the face from its foot keeps it standing on the panel's edge while it is pressed.
    face.GetNode().pivot = anchor::kBottom;
    Text& label = Label(face.GetNode(), "Label", place::Fill({18, 10, 18, 4}),
                        type::kButton.Size(36).Inked(isOn ? kInk : kCream));
    auto& toggle = root.Add<Toggle>({.isOn = isOn, .group = &group});
    root.Add<OnToggleDownSwitchSprite>({Art("kit/tab_on"), Art("kit/tab_off"), &face});
    root.Add<OnToggleDownSwitchColor>({kInk, kCream, &label});
    AddPressFeedback(toggle, face.GetNode());
    return {root, &toggle, &face, &label};
}

ToggleParts CheckBox(Node& parent, std::string name, const Placement& at, bool isOn, ToggleGroup* group) {
    Node& root = parent.AddChild(std::move(name), at);
    Image& face =
        Artwork(root, "Face", place::Around(anchor::kLeft, {36, 0}, {60, 60}), group ? "kit/radio" : "kit/check_box");
    // The group decides the look as well as the behaviour: a radio ring with a knob in it, or a
    // square box with a golden check.
    Image& mark = group ? Artwork(face.GetNode(), "Mark", Sized(38, 38), "kit/knob")
                        : Icon(face.GetNode(), "Mark", Sized(48, 48), "check", kGold);
    // Matches the mark to the starting state, before the Toggle takes it over.
    mark.GetNode().SetActive(isOn);
    auto& toggle = root.Add<Toggle>({.isOn = isOn, .mark = &mark.GetNode(), .group = group});
    AddPressFeedback(toggle, face.GetNode());
    // The box is 60 wide around x = 36, so it ends at 66, and the label starts 18 units after it.
    return {root, &toggle, &face, &Label(root, "Label", place::Fill({84, 0, 0, 0}), type::kBody.Left())};
}

// Built in its off pose: marks to the left, no light, grey knob. AudioToggle is given the marks
// and the knob to move, and TrackLight reads the marks.
Button& MuteSwitch(Node& parent, std::string name, const Placement& at, AudioSwitch::AudioType audioType) {
    Node& root = parent.AddChild(std::move(name), at);
    Node& face = Plate(root, "Face", Sized(148, 68), "kit/switch_track").GetNode();
    Image& light = Plate(face, "Light", place::Fill(), "kit/switch_track_on", kWhite.WithAlpha(0));
    Node& window = face.AddChild("Window", place::Fill(10));
    window.Add<Mask>();
    // The window is 148 - 20 = 128 wide, so it shows -64 to 64. With the marks at -70 the cross
    // lies at -70 + 102 = 32, in sight to the right of the knob, and the check at -172, out of
    // sight. At 70 the check comes to -32 and the cross leaves at 172.
    Node& marks = window.AddChild("Marks", place::Centre({-kSlideReach, 0}, {}));
    Icon(marks, "On", place::Centre({-kSlideReach - 32, 0}, {38, 38}), "check");
    Icon(marks, "Off", place::Centre({kSlideReach + 32, 0}, {34, 34}), "close", kMuted);
    // The rail is a child of the face and not of the masked window, because the 76-unit knob is
    // taller than the 68-unit track and would be cut. It puts the knob's zero 40 units left of the
    // middle.
    Node& rail = face.AddChild("Rail", place::Centre({-40, -1}, {}));
    Node& knob = Artwork(rail, "Knob", Sized(76, 76), "kit/knob_off").GetNode();

    auto& button = root.Add<Button>();
    root.Add<TrackLight>(marks, light);
    root.Add<OnButtonClickPlaySound>();
    root.Add<OnButtonClickScale>({.object = &knob, .pressedSize = {0.9F, 0.9F}});
    root.Add<AudioToggle>({.audioType = audioType,
                           .handle = &knob,
                           .background = &marks,
                           .activeSprite = Art("kit/knob"),
                           .inactiveSprite = Art("kit/knob_off")});
    return button;
}

Button& MuteButton(Node& parent, std::string name, const Placement& at, AudioSwitch::AudioType audioType) {
    auto parts =
        RoundButton(parent, std::move(name), at, audioType == AudioSwitch::AudioType::Music ? "music" : "sound");
    parts.root.Add<AudioToggle2>({.audioType = audioType,
                                  .buttonImage = parts.face,
                                  .buttonImageChild = parts.icon,
                                  .buttonImageLine = &Icon(parts.content, "Line", place::Fill(10), "strike", kLoss),
                                  .activeSprite = Art("kit/round_positive"),
                                  .inactiveSprite = Art("kit/round_quiet"),
                                  .activeColor = kCream,
                                  .inactiveColor = kMuted.WithAlpha(0.7F)});
    return *parts.button;
}

FieldParts Field(Node& parent, std::string name, const Placement& at, int characterLimit,
                 InputField::Validation validation) {
    Image& face = Plate(parent, std::move(name), at, "kit/field");
    Node& root = face.GetNode();
    // Hint and writing share one place and style, so the first letter appears just where the hint
    // began.
    constexpr Placement kLine = place::Fill({28, 10, 28, 10});
    Text& placeholder = Label(root, "Placeholder", kLine, kWriting.Tint(kFadedInk));
    Text& text = Label(root, "Text", kLine, kWriting);
    auto& input = root.Add<InputField>({&text, &placeholder, characterLimit, validation});
    return {root, &input, &face, &text, &placeholder};
}

Dropdown& Choice(Node& parent, std::string name, const Placement& at, float listHeight) {
    Node& root = parent.AddChild(std::move(name), at);
    Node& face = Plate(root, "Face", place::Fill(), "kit/field").GetNode();
    // The 80 units on the right clear the arrow, which takes up those from 24 to 68.
    Text& caption = Label(face, "Caption", place::Fill({28, 10, 80, 10}), kWriting);
    Icon(face, "Arrow", place::At(anchor::kRight, {-24, 0}, {44, 44}), "down", kInk);

    // Both cases leave a gap of 4 units. A height of 400 puts the list's lower edge 404 below the
    // field's bottom; -300 gives a list 300 high whose top is 304 above the field's top. A height
    // of 0 takes the second case and leaves a list with no height.
    const Placement listPlace =
        listHeight > 0 ? place::BottomBand(listHeight, -listHeight - 4) : place::TopBand(-listHeight, listHeight - 4);
    Node& panel = RaisedPanel(root, "List", listPlace, Material::Tooltip);
    auto scroll = Scroller(panel, "Options", place::Fill(14));
    // Closed until the Dropdown, which is given this panel, opens it.
    panel.SetActive(false);

    auto& dropdown =
        root.Add<Dropdown>({.caption = &caption, .panel = &panel, .scrollView = scroll.view, .row = ChoiceRow});
    AddPressFeedback(dropdown, face);
    return dropdown;
}

}  // namespace orvenda::kit
