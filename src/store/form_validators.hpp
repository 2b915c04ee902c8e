#pragma once

#include "engine/component.hpp"
#include "engine/geometry.hpp"

namespace orvenda {

class Dropdown;
class Image;
class InputField;
class Text;

/// How a field of a form shows that it must be filled.
struct FieldWarning {
    Ref<Node> warningGameobject;
    Ref<Image> borderImage;
    Color defaultColor;
    Color warningColor;

    void Show(bool isShown) const;
};

/// Requires a text in an input. The warning goes with the first character typed.
class ValidateInputEmptiness final : public Component {
public:
    struct Refs {
        Ref<InputField> inputField;
        FieldWarning warning;
    };

    explicit ValidateInputEmptiness(Refs refs) : _refs{refs} {}

    InputField& Input() const { return *_refs.inputField; }
    /// Also shows the warning, or takes it away.
    bool Validate() const;
    /// Empties the input, without a warning.
    void Reset() const;

private:
    void OnCreate() override;

    Refs _refs;
};

/// Requires a choice other than a drop-down's first option, and keeps an input empty and locked until there is one.
class EnableWhenValid final : public Component {
public:
    struct Refs {
        Ref<Dropdown> countryDropdown;
        Ref<InputField> target;
        Color placeholderColor;  ///< Of the drop-down's caption.
        Color selectedColor;
        FieldWarning warning;
    };

    explicit EnableWhenValid(Refs refs) : _refs{refs} {}

    /// Also shows the warning, or takes it away.
    bool Validate() const;
    /// Goes back to the first option, without a warning.
    void Reset() const;

private:
    void OnCreate() override;
    void CheckTargetAvailability(int index) const;

    Refs _refs;
};

}  // namespace orvenda
