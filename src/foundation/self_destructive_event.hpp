#pragma once

#include "engine/signal.hpp"

namespace orvenda {

/// A list of callbacks that is meant to fire once: `event.Invoke().Dispose()`. Main thread only.
template <class... Args>
class SelfDestructiveEvent {
public:
    Signal<Args...> action;

    /// Calls the handlers in the order they were added, unless the event is disposed.
    SelfDestructiveEvent& Invoke(const Args&... args) {
        if (!_disposed) action.Emit(args...);
        return *this;
    }

    /// Drops the handlers. Those added later are never called.
    void Dispose() {
        _disposed = true;
        action.DisconnectAll();
    }

private:
    bool _disposed = false;
};

}  // namespace orvenda
