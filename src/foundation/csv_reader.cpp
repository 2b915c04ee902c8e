/*
 * Cuts the text at line feeds and lets a pattern pick the fields out of each line, refusing
 * repeated keys as it goes.
 */
#include "foundation/csv_reader.hpp"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "foundation/pattern.hpp"

namespace orvenda {

CSVReader::Grid CSVReader::SplitCsvGrid(std::string_view csvText) {
    // The alternatives are an empty field, a quoted one and a plain one; all capture as `x`, so
    // one name fetches whichever matched.
    const Pattern field{R"csv((((?<x>(?=[,\r\n]+))|"(?<x>([^"]|"")+)"|(?<x>[^,\r\n]+)),?))csv"};
    Grid grid;
    std::set<std::string> keys;
    for (std::size_t start = 0; start <= csvText.size();) {
        const std::size_t end = std::min(csvText.find('\n', start), csvText.size());
        const std::vector<std::string> fields = field.Captures(csvText.substr(start, end - start), "x");
        if (fields.size() < 2) {
            throw std::invalid_argument{"CSV line " + std::to_string(grid.size() + 1) + " has fewer than two fields"};
        }
        if (!keys.insert(fields[0]).second) throw std::invalid_argument{"CSV key occurs twice: " + fields[0]};
        grid.emplace_back(fields[0], fields[1]);
        // After a last line without a line feed this passes the text's size and ends the loop.
        start = end + 1;
    }
    return grid;
}

}  // namespace orvenda
