#pragma once

#include <random>

#include "harness/client.hpp"

namespace orvenda {

/// Whether ORVENDA_SOAK=full asks for the long forms of the tests of rough use.
bool IsFullSoak();

/// Uses the client at random, the same way for the same seed.
class Monkey {
public:
    Monkey(harness::Client& client, std::uint32_t seed);

    /// Taps and drags for that many simulated seconds. Now and then a request fails or the socket is cut.
    void Romp(double seconds);
    /// Tries the ways out that the screens offer, and else whatever they have, until the game pick takes taps.
    [[nodiscard]] bool FindsTheWayBack();

private:
    int Below(size_t end) { return static_cast<int>(_chance() % end); }
    Vec2 Anywhere() { return {Below(1920) - 960, Below(1080) - 540}; }
    void Act();
    void TapSomeControl();

    harness::Client& _client;
    std::mt19937 _chance;
};

}  // namespace orvenda
