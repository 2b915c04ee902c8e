#pragma once

#include <memory>

#include "engine/component.hpp"

namespace orvenda {

namespace platform {
class Ping;
}

class Text;

/// Pings the game server once, and shows the answer time in milliseconds; -1 as long as there is none.
class PingCounter final : public Component {
public:
    struct Refs {
        Ref<Text> text;
    };

    explicit PingCounter(Refs refs);
    ~PingCounter() override;

private:
    void OnCreate() override;
    void OnFrame() override;

    Refs _refs;
    std::unique_ptr<platform::Ping> _ping;
};

}  // namespace orvenda
