/*
 * Gathers the player's answers and hands them to FrontEndManager, while the listener overrides
 * fill in stored details or show how a submission ended. The country list is read once on creation
 * and serves both the dropdown and the code lookup, which share their indices. One overlay carries
 * the success, failure and cancel panels, and ShowPanel decides which of them is seen.
 */
#include "store/real_card_gift_submit_form.hpp"

#include <algorithm>

#include "engine/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "net/front_end_manager.hpp"
#include "store/form_validators.hpp"

namespace orvenda {
namespace {

constexpr const char* kCountryKey = "country";

}  // namespace

void RealCardGiftSubmitForm::OnCreate() {
    const auto on = [this](Button* button, auto action) { button->onClick.Connect(*this, action); };
    on(_refs.submitButton, &RealCardGiftSubmitForm::Submit);
    on(_refs.cancelButton, [this] { ShowPanel(_refs.cancelPanel); });
    on(_refs.successButton, &RealCardGiftSubmitForm::Close);
    on(_refs.failButton, [this] { ShowPanel(nullptr); });
    on(_refs.noButton, [this] { ShowPanel(nullptr); });
    on(_refs.yesButton, [this] {
        Cancel();
        Close();
    });
    ShowPanel(nullptr);
    ReadCountries();
}

void RealCardGiftSubmitForm::ReadCountries() {
    _countriesWithCode = CSVReader::SplitCsvGrid(_refs.countriesAsset);
    std::vector<std::string> names;
    names.reserve(_countriesWithCode.size());
    // The names keep the order of the rows, since GetSelectedCountryCode uses the dropdown's index
    // to find the row.
    for (const auto& [name, code] : _countriesWithCode) names.push_back(name);
    _refs.countryDropdown->SetOptions(std::move(names));
}

void RealCardGiftSubmitForm::Toggle(bool active) const {
    // Clears away a panel left from an earlier use before the form is seen again.
    ShowPanel(nullptr);
    GetNode().SetActive(active);
    FrontEndManager::instance->post_getRealCardForm();
}

void RealCardGiftSubmitForm::PasteData(const Data& data) const {
    const std::vector<std::string>& options = _refs.countryDropdown->Options();
    // Matched by name: the third option gives index 2, and an unknown name gives 0, the row for no
    // country. The data must hold this key and every item's name, because `at` throws on a missing
    // one.
    const auto country = std::ranges::find(options, data.at(kCountryKey));
    _refs.countryDropdown->SetValue(country == options.end() ? 0 : static_cast<int>(country - options.begin()));
    for (const InputItem& item : _refs.inputItems) item.Field->Input().SetText(data.at(item.Name));
}

bool RealCardGiftSubmitForm::Validate() const {
    bool isValid = true;
    // The field's check stands to the left of `&&`, so it runs even after an earlier field has
    // failed, and every empty field gets its warning. The dropdown's check below comes first for
    // the same reason.
    for (const InputItem& item : _refs.inputItems) isValid = item.Field->Validate() && isValid;
    return _refs.dropdownValidation->Validate() && isValid;
}

void RealCardGiftSubmitForm::Submit() const {
    if (!Validate()) return;
    // The country travels as the name shown in the dropdown, not as its code.
    FrontEndManager::FormFields data{{kCountryKey, _refs.countryDropdown->Caption().GetText()}};
    for (const InputItem& item : _refs.inputItems) data.emplace_back(item.Name, item.Field->Input().GetText());
    FrontEndManager::instance->post_realCardForm(data);
}

void RealCardGiftSubmitForm::Cancel() const {
    // Only the inputs are reset here; hiding the form is left to Close, which the yes button calls
    // next.
    _refs.dropdownValidation->Reset();
    for (const InputItem& item : _refs.inputItems) item.Field->Reset();
}

std::string RealCardGiftSubmitForm::GetSelectedCountryCode() const {
    const int index = _refs.countryDropdown->Value();
    return index == 0 ? "" : _countriesWithCode.at(static_cast<std::size_t>(index)).second;
}

void RealCardGiftSubmitForm::ShowPanel(const Node* panel) const {
    // The overlay is on exactly when a panel is asked for. Comparing each panel with the argument
    // switches the other ones off in the same pass.
    _refs.popupPanel->SetActive(panel != nullptr);
    for (Node* each : {_refs.successPanel, _refs.failPanel, _refs.cancelPanel}) each->SetActive(each == panel);
}

void RealCardGiftSubmitForm::Close() const {
    GetNode().SetActive(false);
}

}  // namespace orvenda
