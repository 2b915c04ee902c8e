#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "foundation/csv_reader.hpp"
#include "net/lobby_listener.hpp"

namespace orvenda {

class Button;
class Dropdown;
class EnableWhenValid;
class ValidateInputEmptiness;

struct InputItem {
    std::string Name;  ///< The field's key in the form's data.
    Ref<ValidateInputEmptiness> Field;
};

/// Asks where to post the real cards that a purchase has earned, and sends the answers to the server.
class RealCardGiftSubmitForm final : public Component, public RealCardFormListener {
public:
    using Data = std::map<std::string, std::string>;

    struct Refs {
        std::vector<InputItem> inputItems;
        Ref<Dropdown> countryDropdown;
        Ref<EnableWhenValid> dropdownValidation;
        std::string countriesAsset;  ///< Lines of "name,code". The first stands for no country.
        Ref<Button> submitButton;
        Ref<Button> cancelButton;

        /// Lies over the form, and shows one of the three panels below.
        Ref<Node> popupPanel;
        Ref<Node> successPanel;
        Ref<Node> failPanel;
        Ref<Node> cancelPanel;  ///< Asks whether to give the gift up.
        Ref<Button> successButton;
        Ref<Button> failButton;
        Ref<Button> yesButton;
        Ref<Button> noButton;
    };

    explicit RealCardGiftSubmitForm(Refs refs) : _refs{std::move(refs)} {}

    /// Shows or hides the form, and asks the server for the details that it holds.
    void Toggle(bool active) const;
    /// A country that the list lacks leaves none chosen.
    void PasteData(const Data& data) const;
    /// Shows a warning on everything that is missing.
    bool Validate() const;
    void Submit() const;
    /// Empties the form and takes its warnings away.
    void Cancel() const;
    void Success() const { ShowPanel(_refs.successPanel); }
    void Fail() const { ShowPanel(_refs.failPanel); }
    /// Empty while no country is chosen.
    std::string GetSelectedCountryCode() const;

private:
    void OnCreate() override;
    void ReadCountries();
    /// Null shows none.
    void ShowPanel(const Node* panel) const;
    void Close() const;

    void FillRealCardSubmitForm(const Data& details) override { PasteData(details); }
    void OpenRealCardSubmitFormSuccess() override { Success(); }
    void OpenRealCardSubmitFormFail() override { Fail(); }

    Refs _refs;
    CSVReader::Grid _countriesWithCode;
};

}  // namespace orvenda
