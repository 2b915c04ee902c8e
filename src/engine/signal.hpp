#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/guard.hpp"
#include "engine/handle.hpp"

namespace orvenda {

/// What all signals share, whatever they carry.
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    ~SignalBase();

    /// Ends every subscription of `owner`.
    void Disconnect(const Tracked& owner);
    void DisconnectAll();
    bool HasListeners() const;

    /// How many subscriptions all signals hold.
    static int LiveCount();

protected:
    using Call = std::function<void(void* arguments)>;
    void Add(const Tracked& owner, Call call);
    void Raise(void* arguments) const;

private:
    struct Slot;
    void DropEnded();

    std::vector<std::shared_ptr<Slot>> _slots;
};

/// A list of callbacks, called in the order they were added. Each has an owner and ends with it. A callback may
/// connect, disconnect, throw or destroy the signal; one that is added meanwhile waits for the next `Emit`.
///
///     button->onClick.Connect(*this, &Shop::Buy);
///     Settings::onSoundChange.Connect(*this, [this](bool muted) { Show(!muted); });
template <class... Args>
class Signal : public SignalBase {
public:
    template <class Owner, class Callback>
    void Connect(Owner& owner, Callback callback) {
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            Connect(owner, [&owner, callback](const Args&... args) { (owner.*callback)(args...); });
        } else {
            Add(owner, [callback = std::move(callback)](void* arguments) mutable {
                std::apply(callback, *static_cast<Arguments*>(arguments));
            });
        }
    }

    void Emit(const Args&... args) const {
        Arguments arguments{args...};
        Raise(&arguments);
    }

private:
    using Arguments = std::tuple<const Args&...>;
};

}  // namespace orvenda
