/*
 * Turns a null required reference into an exception that names its type.
 */
#include "engine/ref.hpp"

#include <stdexcept>
#include <string>

namespace orvenda {

void ThrowNullRef(std::string_view type) {
    throw std::invalid_argument{"A required reference to " + std::string{type} + " was given none"};
}

}  // namespace orvenda
