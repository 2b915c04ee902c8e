#pragma once

#include <string_view>

#include "driver/player.hpp"
#include "foundation/language.hpp"
#include "harness/standin_link.hpp"

namespace orvenda::harness {

/// The whole client on a simulated device, with the sandbox on. The device keeps what it stores between launches,
/// and the stand-in server, which shares the run's seed and its date, goes on through them.
class Client {
public:
    explicit Client(const driver::RunOptions& options = {}, bool serverKeepsRecords = true);
    ~Client();

    StandinLink link;                       ///< The network, and its faults.
    standin::Server& server = link.server;  ///< What to arrange, and the truth to compare with.
    driver::Run run;
    driver::Player player{run};

    /// Stores a language, as an earlier run would have.
    void StoreLanguage(Language language) const;

    /// Starts the program as a player does, in place of one that runs, and shows its first frame.
    void Launch();
    /// The same, but straight into a scene, and in English unless a language is stored.
    void LaunchInto(std::string_view scene);
    /// The same, into an empty scene, which it returns.
    Node& LaunchEmpty();

private:
    void Start();
};

}  // namespace orvenda::harness
