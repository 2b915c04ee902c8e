/*
 * Raises `std::logic_error` for `Handle::operator->`, which `operator*` also goes through.
 */
#include "engine/handle.hpp"

#include <stdexcept>

namespace orvenda {

void ThrowEmptyHandle() {
    throw std::logic_error{"An object was used that does not exist, or no longer does"};
}

}  // namespace orvenda
