#pragma once

#include <utility>

#include "engine/guard.hpp"

/// State that lasts for one run of the client, that is for one `Engine`. Tests start many runs in one process.
namespace orvenda {

/// Has `cleanUp` called once, when the present run ends; the latest comes first.
void AtEndOfRun(Action cleanUp);

/// The run's one `T`, made when it is first asked for. Main thread only.
template <class T>
T& PerRun() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T;
        AtEndOfRun([] { delete std::exchange(instance, nullptr); });
    }
    return *instance;
}

/// Gives static fields their first values back at the end of every run. Each class with static state has one in its
/// source file; handles and signals need none.
///
///     const RunReset resetAccount{Account::red, Account::green, Account::username};
class RunReset {
public:
    template <class... Fields>
    explicit RunReset(Fields&... fields) {
        Register([&fields..., ... first = fields] { ((fields = first), ...); });
    }

    /// Ends the present run: calls the clean-ups, then resets the fields.
    static void EndRun();

private:
    static void Register(Action reset);
};

}  // namespace orvenda
