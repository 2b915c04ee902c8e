#pragma once

#include <memory>
#include <type_traits>

namespace orvenda {

/// Something that handles can point at, and that can own tweens and subscriptions, which end with it.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

protected:
    /// Empties every handle now, ahead of the destructor.
    void Expire() { *_alive = false; }

private:
    template <class>
    friend class Handle;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyHandle();

/// A weak pointer to a `Tracked`: empty once its target is gone. Using an empty one throws, which ends only the
/// callback or routine that did it.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target), _alive(target ? static_cast<const Tracked*>(target)->_alive : nullptr) {}

    T* Get() const { return _alive && *_alive ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Get()) ThrowEmptyHandle();
        return _target;
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    std::shared_ptr<const bool> _alive;
};

}  // namespace orvenda
