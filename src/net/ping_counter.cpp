/*
 * Starts one ping when the component is created and polls it on every frame, so the text picks up
 * the answer without a callback.
 */
#include "net/ping_counter.hpp"

#include <string>

#include "engine/engine.hpp"
#include "engine/ui/text.hpp"
#include "foundation/build_settings.hpp"
#include "platform/ping.hpp"
#include "platform/services.hpp"

namespace orvenda {

PingCounter::PingCounter(Refs refs) : _refs(refs) {}
// Defined here because the `unique_ptr` needs the complete `platform::Ping` to delete it.
PingCounter::~PingCounter() = default;

void PingCounter::OnCreate() {
    _ping = Platform().pinger->Start(CurrentBuild().pingAddress);
}

void PingCounter::OnFrame() {
    _refs.text->SetText(std::to_string(_ping->Time()));
}

}  // namespace orvenda
