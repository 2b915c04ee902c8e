#pragma once

#include <utility>

namespace orvenda {

/// The base of every interface through which the server connection calls a screen, which it does on the main thread.
///
/// To listen is to exist: the newest object that implements the interface is the one called, and once it is destroyed
/// none is. A class whose operations of these names are static implements the interface in a small member that
/// forwards.
template <class Interface>
class Listener {
public:
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    /// Calls the operation on the listener, if there is one.
    template <class Operation, class... Args>
    static void Call(Operation operation, Args&&... args) {
        if (Interface* listener = Current()) (listener->*operation)(std::forward<Args>(args)...);
    }

    static Interface* Current() { return static_cast<Interface*>(_current); }

protected:
    Listener() { _current = this; }
    virtual ~Listener() {
        if (_current == this) _current = nullptr;
    }

private:
    static inline Listener* _current = nullptr;
};

}  // namespace orvenda
