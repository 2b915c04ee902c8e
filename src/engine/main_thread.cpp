/*
 * Passes actions from other threads through a queue guarded by one mutex.
 */
#include "engine/main_thread.hpp"

#include <mutex>
#include <utility>
#include <vector>

namespace orvenda::MainThread {
namespace {

std::mutex mutex;
std::vector<Action> queue;

std::vector<Action> TakeAll() {
    const std::scoped_lock lock{mutex};
    return std::exchange(queue, {});
}

}  // namespace

void Post(Action action) {
    const std::scoped_lock lock{mutex};
    queue.push_back(std::move(action));
}

void Drain() {
    // The lock is already released, so an action may call `Post`; what it adds waits for the next
    // `Drain`.
    for (const Action& action : TakeAll()) Guarded(action);
}

void Clear() {
    TakeAll();
}

}  // namespace orvenda::MainThread
