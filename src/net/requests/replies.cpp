/*
 * Converts reply fields by their JSON text and gathers the player's figures from them.
 */
#include "net/requests/replies.hpp"

#include "net/convert.hpp"

namespace orvenda::rest {

int IntByText(const JsonNode& value) {
    return Convert_ToInt32(value.Text());
}

std::int64_t Int64ByText(const JsonNode& value) {
    return Convert_ToInt64(value.Text());
}

bool BoolByText(const JsonNode& value) {
    return Convert_ToBoolean(value.Text());
}

Account::Stats ReadStats(const JsonNode& reply) {
    return {.rate = reply.At("rate").Float(),
            .outs = IntByText(reply.At("out")),
            .total = IntByText(reply.At("total")),
            .red = IntByText(reply.At("red")),
            .green = IntByText(reply.At("green")),
            .yellow = IntByText(reply.At("yellow")),
            .edge = IntByText(reply.At("edge")),
            .points = IntByText(reply.At("points")),
            .level = IntByText(reply.At("level"))};
}

// "Ada King" gives "Ada". "Ada" has no blank, so `find` gives `npos` and `substr` keeps it whole.
// " Ada" is returned unchanged, because cutting at position 0 would leave an empty name.
std::string ShortName(const JsonNode& fullName) {
    const std::string name = Convert_ToString(fullName);
    return name.starts_with(' ') ? name : name.substr(0, name.find(' '));
}

}  // namespace orvenda::rest
