#pragma once

#include "engine/event_system.hpp"
#include "foundation/singleton.hpp"

namespace orvenda {

/// The switch for all input to the widgets.
class EventSystemManager : public Singleton<EventSystemManager> {
public:
    void TurnOn() { _eventSystem->SetEnabled(true); }
    /// Taps on any widget are ignored until `TurnOn`.
    void TurnOff() { _eventSystem->SetEnabled(false); }

private:
    Handle<EventSystem> _eventSystem = &EventSystem::Current();
};

}  // namespace orvenda
