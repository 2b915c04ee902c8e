#include <cstdint>
#include <sstream>

#include "net/test_client.hpp"

/// Each line of the input comes to a seated player: as a message in the room after a leading '>', else as a raw frame.
/// `Screens` throws at a card outside the deck, which the engine would only log, so that is looked for as well.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvenda;
    TestClient client;
    const log::Tap tap{[](const log::Record& record) {
        if (record.kind == log::Kind::Exception && record.text.starts_with("No such card")) std::abort();
    }};
    client.Start();
    client.SitDown();

    std::istringstream lines{std::string{data, data + size}};
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with('>')) {
            client.SayInRoom(line.substr(1));
        } else {
            client.Server().Say(line);
        }
    }
    client.Settle();
    client.Answer("getGameConfig/", "{}");
    return 0;
}
