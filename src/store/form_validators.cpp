/*
 * Checks the fields of a form and marks those that are not filled. Validation sets a field's
 * warning either way, while the change handlers only ever take it away, so a user who is still
 * typing or choosing is not warned before the form is validated. The drop-down's handler also
 * locks its dependent input and empties it when the choice goes back to the first option.
 */
#include "store/form_validators.hpp"

#include "engine/node.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"

namespace orvenda {

void FieldWarning::Show(bool isShown) const {
    warningGameobject->SetActive(isShown);
    borderImage->color = isShown ? warningColor : defaultColor;
}

void ValidateInputEmptiness::OnCreate() {
    Input().onValueChanged.Connect(*this, [this](const std::string& text) {
        if (!text.empty()) _refs.warning.Show(false);
    });
}

bool ValidateInputEmptiness::Validate() const {
    const bool isValid = !Input().GetText().empty();
    _refs.warning.Show(!isValid);
    return isValid;
}

void ValidateInputEmptiness::Reset() const {
    Input().SetText("");
    _refs.warning.Show(false);
}

void EnableWhenValid::OnCreate() {
    _refs.countryDropdown->onValueChanged.Connect(*this, &EnableWhenValid::CheckTargetAvailability);
    // The signal reports changes only, so the lock and the caption's colour are set here for the
    // option that is selected at the start.
    CheckTargetAvailability(_refs.countryDropdown->Value());
}

void EnableWhenValid::CheckTargetAvailability(int index) const {
    const bool isChosen = index != 0;
    _refs.target->interactable = isChosen;
    _refs.countryDropdown->Caption().color = isChosen ? _refs.selectedColor : _refs.placeholderColor;
    if (isChosen) {
        _refs.warning.Show(false);
    } else {
        _refs.target->SetText("");
    }
}

bool EnableWhenValid::Validate() const {
    const bool isValid = _refs.countryDropdown->Value() != 0;
    _refs.warning.Show(!isValid);
    return isValid;
}

void EnableWhenValid::Reset() const {
    _refs.countryDropdown->SetValue(0);
    _refs.warning.Show(false);
}

}  // namespace orvenda
