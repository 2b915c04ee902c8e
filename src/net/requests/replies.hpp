#pragma once

#include <cstdint>
#include <string>

#include "foundation/account.hpp"
#include "net/json.hpp"

/// Readings that several replies share.
namespace orvenda::rest {

/// A value read through its JSON text, so that a quoted one gives 0 or false, with a warning.
int IntByText(const JsonNode& value);
std::int64_t Int64ByText(const JsonNode& value);
bool BoolByText(const JsonNode& value);

/// The player's figures, without the best score. Throws `JsonError` when one is missing.
Account::Stats ReadStats(const JsonNode& reply);

/// A full name up to its first blank; all of it when it begins with one.
std::string ShortName(const JsonNode& fullName);

}  // namespace orvenda::rest
