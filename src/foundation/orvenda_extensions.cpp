/*
 * Starts a group of routines together and waits for them one after another, so the wait lasts as
 * long as the slowest.
 */
#include "foundation/orvenda_extensions.hpp"

namespace orvenda::OrvendaExtensions {
namespace {

Routine WaitForEach(std::vector<RoutineHandle> started) {
    for (const RoutineHandle& routine : started) co_await routine;
}

}  // namespace

// Not a coroutine itself, so the routines start even before the result is awaited.
Routine WaitAll(Component& host, std::vector<Routine> routines) {
    std::vector<RoutineHandle> started;
    started.reserve(routines.size());
    for (Routine& routine : routines) started.push_back(host.StartRoutine(std::move(routine)));
    return WaitForEach(std::move(started));
}

}  // namespace orvenda::OrvendaExtensions
