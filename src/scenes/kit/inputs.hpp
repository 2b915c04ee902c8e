#pragma once

#include <string>

#include "engine/ui/dropdown.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/toggle.hpp"
#include "foundation/audio/audio_switch.hpp"
#include "scenes/kit/buttons.hpp"

/// What the player chooses and writes with. Give each a height of 88 units or more.
namespace orvenda::kit {

struct ToggleParts {
    Node& root;
    Toggle* toggle;
    Image* face;
    Text* label;
};

/// A tab that stands on a panel's top edge, brass while it is on. The tabs of one `group` exclude each other.
ToggleParts Tab(Node& parent, std::string name, const Placement& at, ToggleGroup& group, bool isOn = false);
/// A box with its label to the right; in a `group` it is round, one choice of several.
ToggleParts CheckBox(Node& parent, std::string name, const Placement& at, bool isOn = false,
                     ToggleGroup* group = nullptr);

/// A working, sliding switch for the music or the sounds, in the middle of a box of at least 160x88.
Button& MuteSwitch(Node& parent, std::string name, const Placement& at, AudioSwitch::AudioType audioType);
/// A working round button for the music or the sounds, struck through while they are off.
Button& MuteButton(Node& parent, std::string name, const Placement& at, AudioSwitch::AudioType audioType);

struct FieldParts {
    Node& root;
    InputField* input;
    Image* face;
    Text* text;
    Text* placeholder;
};

/// One line to write on. A `characterLimit` of 0 is none.
FieldParts Field(Node& parent, std::string name, const Placement& at, int characterLimit = 0,
                 InputField::Validation validation = InputField::Validation::None);

/// A field whose list opens under it, `listHeight` units high; a negative height opens it above.
Dropdown& Choice(Node& parent, std::string name, const Placement& at, float listHeight = 400);

}  // namespace orvenda::kit
