/*
 * Turns the command line into a server's options and configuration, then serves on this thread
 * until a signal ends it. The seed, the profile and the VIP time go into the options, which the
 * server takes when it is built; the pace, the turn time and the end score are written to its
 * configuration afterwards, before Serve starts. An exception on the way is printed to stderr and
 * makes the exit status 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "standin/front/front.hpp"

using namespace orvenda::standin;

namespace {

Time WallClock() {
    return std::chrono::duration_cast<Time>(std::chrono::system_clock::now().time_since_epoch());
}

}  // namespace

int main(int argc, char** argv) try {
    std::uint16_t port = 0;
    Options options{.seed = std::random_device{}(), .keepsRecords = false};
    double pace = 1;
    std::string profile = "new";
    // In these three, zero means that the flag was not given. The checks below refuse zero on the
    // command line, so the two cannot be confused.
    int scoreEnd = 0;
    int turnTime = 0;
    int vipMinutes = 0;

    CLI::App app{"A stand-in for the Orvenda game server, on loopback and in memory."};
    app.add_option("--port", port, "The port of REST and the socket; 0 takes a free one")->capture_default_str();
    app.add_option("--seed", options.seed, "Makes the deals the same every time");
    app.add_option("--pace", pace, "Scales the pauses for animations and bots; 0 is none")
        ->check(CLI::Range(0., 100.))
        ->capture_default_str();
    app.add_option("--profile", profile, "What each account starts as; a veteran can reach every screen")
        ->check(CLI::IsMember({"new", "veteran"}))
        ->capture_default_str();
    app.add_option("--score-end", scoreEnd, "The score that ends a game in every room; at 1 it is one round long")
        ->check(CLI::PositiveNumber);
    // Given twice, the last counts: ./play gives its own before the player's.
    app.add_option("--turn-time", turnTime, "The seconds that a player has for a turn")
        ->check(CLI::Range(1, 86'400))
        ->take_last();
    app.add_option("--vip-minutes", vipMinutes, "How long a veteran is VIP from signing up; 10 unless told")
        ->check(CLI::Range(1, 525'600));
    // The macro returns from main by itself after --help or a bad argument, so nothing below runs
    // then.
    CLI11_PARSE(app, argc, argv);

    options.profile = profile == "veteran" ? Profile::Veteran : Profile::New;
    if (vipMinutes > 0) options.veteranVip = std::chrono::minutes{vipMinutes};
    Server server{options, WallClock};
    server.config.pace = pace;
    if (turnTime > 0) server.config.turnTime = std::chrono::seconds{turnTime};
    if (scoreEnd > 0) {
        for (auto& [type, room] : server.config.rooms) room.scoreEnd = scoreEnd;
    }
    // The port is printed from the callback because with --port 0 it is not known earlier.
    Serve(server, port, [](std::uint16_t taken) {
        std::cout << "The stand-in server is ready at http://127.0.0.1:" << taken << '\n' << std::flush;
    });
} catch (const std::exception& failure) {
    std::cerr << "orvenda-standin: " << failure.what() << '\n';
    return 1;
}
