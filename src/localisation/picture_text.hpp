#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/component.hpp"

namespace orvenda {

class Text;

/// Shows a text in which each icon's name, such as "chip", is drawn as its picture.
class PictureText : public Component {
public:
    struct Icon {
        std::string name;
        std::string art;  ///< Such as "kit/chip_red".
    };

    struct Refs {
        Text* text = nullptr;
        std::vector<Icon> icons;
    };

    explicit PictureText(Refs refs) : _refs{std::move(refs)} {}

    void SetText(std::string_view text);
    /// As it was set, with the icons' names.
    const std::string& GetText() const { return _text; }

private:
    const Icon* IconAtStartOf(std::string_view text) const;

    Refs _refs;
    std::string _text;
};

}  // namespace orvenda
