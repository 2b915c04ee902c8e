// The stand-in's real traffic, mutated on its way to the real screens. Anything may be shown and logged; the client
// must neither crash nor hang, which the sanitizers and the test's time-out judge.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "foundation/scene_flow/scene_names.hpp"
#include "harness/lobby_steps.hpp"
#include "journeys/monkey.hpp"

namespace orvenda {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

/// Spoils one value of every third JSON text.
class Mutator {
public:
    explicit Mutator(std::uint32_t seed) : _chance(seed) {}

    /// Says whether it has changed the text.
    bool Mutate(std::string& text) {
        if (_chance() % 3 != 0) return false;
        Json message = Json::parse(text, nullptr, false);
        if (!message.is_structured()) return false;
        std::vector<Json*> values;
        Collect(message, values);
        Spoil(*values[_chance() % values.size()]);
        text = message.dump();
        return true;
    }

private:
    /// Of a long list only the head, or its entries would crowd everything else out.
    static void Collect(Json& value, std::vector<Json*>& values) {
        values.push_back(&value);
        if (!value.is_structured()) return;
        int taken = 0;
        for (Json& member : value) {
            if (value.is_object() || ++taken <= 4) Collect(member, values);
        }
    }

    void Spoil(Json& value) {
        static const Json odd = Json::parse(R"([null, true, -1, 0, 1, 4, 9, 1000, 2147483647, -2147483648,
            9223372036854775807, -9223372036854775808, 1e300, 0.5, "", "a", "-7", "\u0000<b>../", [], {}, [0], [[]]])");
        if (value.is_structured() && !value.empty() && _chance() % 2 == 0) {
            const auto member = std::next(value.begin(), static_cast<int>(_chance() % value.size()));
            if (value.is_array() && _chance() % 2 == 0) {
                value.insert(value.end(), 9, Json(*member));
            } else {
                value.erase(member);
            }
        } else {
            value = odd[_chance() % odd.size()];
        }
    }

    std::mt19937 _chance;
};

using Tamper = std::function<void(std::string&)>;

/// Runs a few episodes, or in the full soak as many as fit into ten minutes.
void Fuzz(void (*episode)(harness::Client&, Monkey&, const Tamper&)) {
    const auto end = std::chrono::steady_clock::now() + 10min;
    int spoilt = 0;
    for (std::uint32_t seed = 1; IsFullSoak() ? std::chrono::steady_clock::now() < end : seed <= 3; ++seed) {
        fmt::print(stderr, "seed {}, after {} spoilt messages\n", seed, spoilt);
        Mutator mutator{seed};
        harness::Client client{{.seed = seed}};
        client.run.onFrameTimed = [](double) {};  // Has every frame batched too.
        Monkey monkey{client, seed};
        episode(client, monkey, [&](std::string& text) { spoilt += mutator.Mutate(text) ? 1 : 0; });
    }
    EXPECT_GT(spoilt, 10);
}

TEST(HostileServer, SpoiltFramesAtTheTable) {
    Fuzz([](harness::Client& client, Monkey& monkey, const Tamper& tamper) {
        client.server.MakeMe(standin::Profile::Regular);
        client.server.config.pace = 0.3;
        client.server.config.turnTime = 1s;
        client.server.config.rooms["micro"].scoreEnd = 20;
        harness::SignIn(client);
        harness::EnterRoom(client, "micro");
        client.link.tamperWithFrames = tamper;
        client.run.Wait(30);
        client.link.DropSockets();  // For a spoilt way back into the game.
        monkey.Romp(30);
    });
}

TEST(HostileServer, SpoiltRepliesInTheLobby) {
    Fuzz([](harness::Client& client, Monkey& monkey, const Tamper& tamper) {
        client.server.MakeMe(standin::Profile::Veteran);
        client.link.tamperWithReplies = tamper;
        client.LaunchInto(scene::kMain);
        client.player.TapWhenReady("PlayAsGuest");
        monkey.Romp(90);
    });
}

}  // namespace
}  // namespace orvenda
