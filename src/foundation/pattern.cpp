/*
 * Wraps a PCRE2 expression, compiled once by the constructor and used again for each search.
 * `Captures` walks the text from match to match: `Find` gives the next one, `Captured` copies the
 * named group out of it, and the match's bounds set the next offset.
 */
#include "foundation/pattern.hpp"

// Must stand before the include, as it selects the library's 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <stdexcept>

namespace orvenda {
namespace {

constexpr std::uint32_t kOptions =
    PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | PCRE2_NO_AUTO_CAPTURE | PCRE2_DUPNAMES;

using MatchData = std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)>;

// An empty view may hold a null pointer, so the library is given an empty literal instead.
PCRE2_SPTR Bytes(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

std::string Captured(const MatchData& match, const std::string& group) {
    PCRE2_SIZE length = 0;
    // A group that took no part in the match, or does not exist, gives an empty string.
    if (pcre2_substring_length_byname(match.get(), Bytes(group), &length) != 0) return {};
    // For a capture of 3 bytes the buffer is 4 long, and the last byte is removed again below.
    std::string text(++length, '\0');  // The library writes a terminator too.
    pcre2_substring_copy_byname(match.get(), Bytes(group), reinterpret_cast<PCRE2_UCHAR*>(text.data()), &length);
    text.pop_back();
    return text;
}

}  // namespace

struct Pattern::Compiled {
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code{nullptr, pcre2_code_free};

    /// The first match at or after `offset`, or null.
    MatchData Find(std::string_view text, std::size_t offset) const {
        MatchData match{pcre2_match_data_create_from_pattern(code.get(), nullptr), pcre2_match_data_free};
        // A negative result means no match or an error; both come back as null and end the walk.
        if (pcre2_match(code.get(), Bytes(text), text.size(), offset, 0, match.get(), nullptr) < 0) match.reset();
        return match;
    }
};

Pattern::Pattern(std::string_view expression) : _compiled{std::make_unique<Compiled>()} {
    int error = 0;
    PCRE2_SIZE position = 0;
    _compiled->code.reset(pcre2_compile(Bytes(expression), expression.size(), kOptions, &error, &position, nullptr));
    if (!_compiled->code) throw std::invalid_argument{"Malformed pattern: " + std::string{expression}};
}

// Defined here because destroying `_compiled` needs the complete `Compiled`.
Pattern::~Pattern() = default;

std::vector<std::string> Pattern::Captures(std::string_view text, const std::string& group) const {
    std::vector<std::string> captures;
    // The end of the text is a valid offset too, since an empty match can lie there.
    for (std::size_t offset = 0; offset <= text.size();) {
        const MatchData match = _compiled->Find(text, offset);
        if (!match) break;
        captures.push_back(Captured(match, group));
        const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(match.get());
        offset = bounds[1] == bounds[0] ? bounds[1] + 1 : bounds[1];  // An empty match must not be found again.
    }
    return captures;
}

}  // namespace orvenda
