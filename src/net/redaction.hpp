#pragma once

#include <string>
#include <string_view>

namespace orvenda {

/// The text with its secrets replaced by "***": the values of the JSON keys that hold tokens, receipts and passwords,
/// the token of an address, and whatever `RememberSecret` was told. The text need not be well-formed. Any thread.
std::string Redact(std::string_view text);

/// Has `Redact` hide this value wherever it turns up, as when a server quotes a token in an error. Any thread.
void RememberSecret(std::string_view secret);
/// The same for a password, which may be shorter than other secrets. Any thread.
void RememberPassword(std::string_view password);

}  // namespace orvenda
