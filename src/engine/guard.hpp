#pragma once

#include <functional>

namespace orvenda {

using Action = std::function<void()>;

/// Writes the exception being handled to the log.
void LogCurrentException() noexcept;

/// Runs `work` so that an exception is logged and ends only that.
template <class Work>
void Guarded(Work&& work) noexcept {
    try {
        work();
    } catch (...) {
        LogCurrentException();
    }
}

}  // namespace orvenda
