/*
 * Hands a component's switch and routines on to the run's Lifecycle and Routines.
 */
#include "engine/component.hpp"

#include "engine/lifecycle.hpp"
#include "engine/routines.hpp"
#include "engine/run_state.hpp"

namespace orvenda {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    PerRun<Lifecycle>().Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return PerRun<Routines>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    // The flag is cleared first, so a repeated call does nothing until it is set again.
    if (std::exchange(_hasHostedRoutines, false)) PerRun<Routines>().StopAll(*this);
}

}  // namespace orvenda
