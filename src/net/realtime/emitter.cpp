/*
 * Keeps separate maps for plain events, events that expect an answer, and channels, all under one
 * mutex. Registration writes to a map under the lock, and dispatch fetches the callback through
 * `Find`. Since the callback runs unlocked, it can register others without a deadlock.
 */
#include "net/realtime/emitter.hpp"

namespace orvenda::Realtime {

template <class Callback>
Callback Emitter::Find(const std::map<std::string, Callback>& callbacks, const std::string& name) const {
    const std::scoped_lock lock{_mutex};
    const auto found = callbacks.find(name);
    // Returned as a copy, which stays valid if another thread replaces the entry during the call.
    // An unknown name gives an empty function, which tests false, so the handlers skip it.
    return found == callbacks.end() ? Callback{} : found->second;
}

void Emitter::on(const std::string& event, Listener listener) {
    const std::scoped_lock lock{_mutex};
    _singlecallbacks[event] = std::move(listener);
}

void Emitter::on(const std::string& event, AckListener listener) {
    const std::scoped_lock lock{_mutex};
    _singleackcallbacks[event] = std::move(listener);
}

void Emitter::onSubscribe(const std::string& channel, Listener listener) {
    const std::scoped_lock lock{_mutex};
    _publishcallbacks[channel] = std::move(listener);
}

void Emitter::handleEmit(const std::string& event, const JsonNode& data) const {
    if (const auto listener = Find(_singlecallbacks, event)) listener(event, data);
}

void Emitter::handlePublish(const std::string& channel, const JsonNode& message) const {
    if (const auto listener = Find(_publishcallbacks, channel)) listener(channel, message);
}

bool Emitter::hasEventAck(const std::string& event) const {
    return Find(_singleackcallbacks, event) != nullptr;
}

void Emitter::handleEmitAck(const std::string& event, const JsonNode& data, const Ackcall& ack) const {
    if (const auto listener = Find(_singleackcallbacks, event)) listener(event, data, ack);
}

}  // namespace orvenda::Realtime
