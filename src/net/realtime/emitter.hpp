#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "net/json.hpp"

namespace orvenda::Realtime {

/// Callbacks by event name and by channel name; registering a name again replaces its callback. Safe on any thread:
/// a callback is looked up under the lock and called outside it.
class Emitter {
public:
    using Ackcall = std::function<void(const std::string& name, const JsonNode& error, const JsonNode& data)>;
    using Listener = std::function<void(const std::string& name, const JsonNode& data)>;
    using AckListener = std::function<void(const std::string& name, const JsonNode& data, const Ackcall& reply)>;

    void on(const std::string& event, Listener listener);
    void on(const std::string& event, AckListener listener);
    void onSubscribe(const std::string& channel, Listener listener);

protected:
    void handleEmit(const std::string& event, const JsonNode& data) const;
    void handlePublish(const std::string& channel, const JsonNode& message) const;
    bool hasEventAck(const std::string& event) const;
    void handleEmitAck(const std::string& event, const JsonNode& data, const Ackcall& ack) const;

    /// The socket's one lock.
    mutable std::mutex _mutex;

private:
    template <class Callback>
    Callback Find(const std::map<std::string, Callback>& callbacks, const std::string& name) const;

    std::map<std::string, Listener> _singlecallbacks;
    std::map<std::string, AckListener> _singleackcallbacks;
    std::map<std::string, Listener> _publishcallbacks;
};

}  // namespace orvenda::Realtime
