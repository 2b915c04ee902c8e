/*
 * Logs the exception in flight by rethrowing it, so it must be called from inside a `catch` block.
 */
#include "engine/guard.hpp"

#include <exception>

#include "platform/log.hpp"

namespace orvenda {

void LogCurrentException() noexcept {
    try {
        throw;
    } catch (const std::exception& failure) {
        log::Write(log::Kind::Exception, failure.what());
    } catch (...) {
        log::Write(log::Kind::Exception, "Unknown exception");
    }
}

}  // namespace orvenda
