#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvenda {

/// Reads a table of two columns.
struct CSVReader {
    /// Key and value, in the order of the lines.
    using Grid = std::vector<std::pair<std::string, std::string>>;

    /// The first two fields of every line. A field in quotes may hold commas; a doubled quote in it stays doubled.
    /// Throws `std::invalid_argument` for a repeated key and for a line with fewer than two fields, such as the empty
    /// one after a final line feed.
    static Grid SplitCsvGrid(std::string_view csvText);
};

}  // namespace orvenda
