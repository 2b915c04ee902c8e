#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/ui/input_field.hpp"

namespace orvenda::text {

/// The characters of an input field, with the caret and the selection. Places lie between characters, from 0.
class EditedLine {
public:
    const std::u32string& Characters() const { return _characters; }
    size_t Caret() const { return _caret; }
    size_t SelectionBegin() const { return std::min(_caret, _anchor); }
    size_t SelectionEnd() const { return std::max(_caret, _anchor); }
    bool HasSelection() const { return _caret != _anchor; }
    std::u32string_view Selection() const;

    /// Takes the first `limit` characters, or all for 0, and puts the caret behind them.
    void Assign(std::u32string_view characters, int limit);
    /// A place past the end means the end.
    void MoveCaret(size_t place, bool selects);
    /// One character back or forth; without `selects`, to that side of the selection if there is one.
    void Step(bool forwards, bool selects);
    void SelectAll();

    /// Puts those of `characters` that are allowed and have room in place of the selection, which stays if none is.
    void Insert(std::u32string_view characters, InputField::Validation validation, int limit);
    /// Takes out the selection, or else the character behind or before the caret.
    void Erase(bool forwards);

private:
    std::u32string _characters;
    size_t _caret = 0;
    size_t _anchor = 0;  ///< The selection's other end.
};

}  // namespace orvenda::text
