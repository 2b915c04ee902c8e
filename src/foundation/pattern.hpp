#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvenda {

/// A regular expression over UTF-8 text. Only named groups capture, and several groups may share a name.
class Pattern {
public:
    /// Throws `std::invalid_argument` when `expression` is malformed.
    explicit Pattern(std::string_view expression);
    ~Pattern();

    /// What the group of that name captured in each match, in order.
    std::vector<std::string> Captures(std::string_view text, const std::string& group) const;

private:
    struct Compiled;
    std::unique_ptr<Compiled> _compiled;
};

}  // namespace orvenda
