#pragma once

#include <cstdint>
#include <string>

#include "net/json.hpp"

/// The lenient readings of an untyped value. None fails: an absent or null value gives 0, false or "", and so does a
/// value that cannot be converted, with a warning in the log.
namespace orvenda {

/// An integer in range; a fraction rounded half to even; true as 1; a string of a decimal integer.
int Convert_ToInt32(const JsonNode& value);
std::int64_t Convert_ToInt64(const JsonNode& value);
/// A number; true as 1; a string of a decimal number.
double Convert_ToDouble(const JsonNode& value);
/// A boolean; a number other than zero as true; the strings "true" and "false" in any letter case.
bool Convert_ToBoolean(const JsonNode& value);
/// A string; a number's decimal text; "True" or "False".
std::string Convert_ToString(const JsonNode& value);

}  // namespace orvenda
