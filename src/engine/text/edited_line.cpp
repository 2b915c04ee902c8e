/*
 * Edits a line of text as a string with two places in it, the caret and the anchor, which are
 * equal when nothing is selected. Typed or pasted characters pass one by one through the rules of
 * the field's validation, which look at the text on both sides of the gap. Every change of the
 * text ends in `MoveCaret`, which keeps both places within it.
 */
#include "engine/text/edited_line.hpp"

#include "engine/unicode.hpp"

namespace orvenda::text {
namespace {

using Validation = InputField::Validation;
using Characters = std::u32string_view;

/// Holds a field without a limit of its own, whatever is pasted into it.
constexpr size_t kGreatestLength = 4096;

size_t RoomFor(int limit) {
    return limit > 0 ? std::min(static_cast<size_t>(limit), kGreatestLength) : kGreatestLength;
}

bool Holds(Characters text, char32_t character) {
    return text.find(character) != Characters::npos;
}

/// The place that a character is typed into.
struct Gap {
    Characters before;
    Characters after;

    bool Has(char32_t character) const { return Holds(before, character) || Holds(after, character); }
    bool Touches(char32_t character) const { return before.ends_with(character) || after.starts_with(character); }
};

bool FitsNumber(char32_t character, const Gap& gap, bool hasFraction) {
    // Nothing may come before a minus sign. Pasting "1-2.5" into an empty decimal field gives
    // "12.5", as the minus no longer stands first.
    if (gap.after.starts_with(U'-')) return false;
    if (character == U'-') return gap.before.empty();
    if (Holds(U".,", character)) return hasFraction && !gap.Has(U'.') && !gap.Has(U',');
    return unicode::IsDigit(character);
}

// Separators need something before them and may not repeat, so that "--Ann  Lee" becomes "Ann
// Lee".
bool FitsName(char32_t character, const Gap& gap) {
    return unicode::IsLetter(character) ||
           (Holds(U" -'’.", character) && !gap.before.empty() && !gap.before.ends_with(character));
}

bool FitsEmailAddress(char32_t character, const Gap& gap) {
    if (character == U'@') return !gap.Has(U'@');
    if (character == U'.') return !gap.Touches(U'.');
    const bool isLatinLetter = character < 0x80 && unicode::IsLetter(character);
    return isLatinLetter || unicode::IsDigit(character) || Holds(U"!#$%&'*+-/=?^_`{|}~", character);
}

bool Fits(char32_t character, const Gap& gap, Validation validation) {
    // Comes before the validation, so that even a field without one refuses these.
    if (unicode::IsInvisible(character) || character == unicode::kReplacement) return false;
    switch (validation) {
        case Validation::None: return true;
        case Validation::Integer: return FitsNumber(character, gap, false);
        case Validation::Decimal: return FitsNumber(character, gap, true);
        case Validation::Alphanumeric: return unicode::IsLetter(character) || unicode::IsDigit(character);
        case Validation::Name: return FitsName(character, gap);
        case Validation::EmailAddress: return FitsEmailAddress(character, gap);
    }
    return false;
}

}  // namespace

std::u32string_view EditedLine::Selection() const {
    return std::u32string_view{_characters}.substr(SelectionBegin(), SelectionEnd() - SelectionBegin());
}

void EditedLine::Assign(std::u32string_view characters, int limit) {
    _characters = characters.substr(0, RoomFor(limit));
    MoveCaret(_characters.size(), false);
}

void EditedLine::MoveCaret(size_t place, bool selects) {
    _caret = std::min(place, _characters.size());
    if (!selects) _anchor = _caret;
}

void EditedLine::Step(bool forwards, bool selects) {
    if (HasSelection() && !selects) {
        MoveCaret(forwards ? SelectionEnd() : SelectionBegin(), false);
    } else if (forwards || _caret > 0) {
        // At place 0 the subtraction would wrap round and `MoveCaret` would take it for the end,
        // hence the check above. Past the end it is `MoveCaret` that stops the step.
        MoveCaret(forwards ? _caret + 1 : _caret - 1, selects);
    }
}

void EditedLine::SelectAll() {
    _anchor = 0;
    _caret = _characters.size();
}

void EditedLine::Insert(std::u32string_view characters, Validation validation, int limit) {
    std::u32string before = _characters.substr(0, SelectionBegin());
    const std::u32string after = _characters.substr(SelectionEnd());
    for (const char32_t character : characters) {
        // The selected characters are not counted, as they make room. With a limit of 5 and "bc"
        // selected in "abcd", pasting "wxyz" gives "awxyd", with the caret at 4.
        if (before.size() + after.size() >= RoomFor(limit)) break;
        // The gap is made anew for each character, so that those just accepted count for the next.
        if (Fits(character, {before, after}, validation)) before += character;
    }
    // Nothing was accepted, so the text and the selection stay as they were.
    if (before.size() == SelectionBegin()) return;
    _characters = before + after;
    MoveCaret(before.size(), false);
}

void EditedLine::Erase(bool forwards) {
    // Selects the one character to take out. At either end of the text the selection stays empty
    // and nothing is erased.
    if (!HasSelection()) Step(forwards, true);
    _characters.erase(SelectionBegin(), SelectionEnd() - SelectionBegin());
    // The lower place is still valid after the erasure, but the other may lie past the new end, so
    // both are put here.
    MoveCaret(SelectionBegin(), false);
}

}  // namespace orvenda::text
