/*
 * Runs the server in the test's own process under a clock that moves only when told. A Guest
 * passes frames to Server::Receive and requests to Server::Handle, and what the server sends back
 * gathers in its heard list until a test takes it out. SignIn has to come first, as it makes the
 * account and opens the socket. Wait and WaitUntil turn the clock in small steps, and
 * StandinServer adds one guest who is signed in before the test body starts.
 */
#pragma once

#include <gmock/gmock.h>

#include <list>
#include <nlohmann/json.hpp>

#include "standin/server.hpp"

namespace orvenda::standin {

using namespace std::chrono_literals;
using nlohmann::json;

/// The core, a clock to turn, and clients that speak the wire format by hand.
class Bench {
public:
    struct Guest {
        Bench& bench;
        Player& account;
        std::string token;
        int socket = 0;
        std::string roomId;
        std::vector<json> heard;  ///< Game events, and frames that carry an error.

        void Connect() {
            // The callback keeps a pointer to this guest, so the guest must not move once
            // connected. SignIn therefore puts it in its list first, and a std::list leaves its
            // elements in place.
            const auto hear = [this](const std::string& text) {
                // This heartbeat is not JSON, and parsing it would throw.
                if (text == "#1") return;
                const json frame = json::parse(text);
                if (frame.value("event", "") == "#publish") heard.push_back(frame["data"]["data"]);
                // Errors are stored under the number -1, so a test can look for them with Take
                // like any other event.
                if (frame.contains("error") || frame.value("event", "") == "#error") heard.push_back({{"event", -1}});
            };
            socket = bench.server.Connect("/socket/socketcluster/?token=" + token, {hear, [] {}});
            Frame("#subscribe", {{"channel", "user_" + Id() + "_client"}});
            Ask({{"event", 0}});
        }
        void Frame(const char* name, const json& data) {
            bench.server.Receive(socket, json{{"event", name}, {"data", data}, {"cid", 2}}.dump());
        }
        /// Publishes on the own channel, and follows the server into a room.
        void Ask(const json& event) {
            Frame("#publish", {{"channel", "user_" + Id() + "_server"}, {"data", event}});
            // Only joins heard by the time the publish returns are followed; a later one stays in
            // heard until the next Ask.
            for (const json& join : Take(2)) {
                roomId = join["roomId"];
                Frame("#subscribe", {{"channel", "room_" + roomId + "_client"}});
            }
        }
        void Say(const json& event) { Frame("#publish", {{"channel", "room_" + roomId + "_server"}, {"data", event}}); }
        void FindRoom(const char* type) { Ask({{"event", 1}, {"roomType", type}, {"tournament", false}}); }
        /// Takes the events of one number out of those heard.
        std::vector<json> Take(int event) {
            std::vector<json> taken;
            // The copy is made before the element is removed, and the comma makes the predicate
            // true after it.
            std::erase_if(heard, [&](json& each) { return each["event"] == event && (taken.push_back(each), true); });
            return taken;
        }
        // Earlier events of that number are dropped as well, and null is returned when there was
        // none.
        json Last(int event) {
            const auto taken = Take(event);
            return taken.empty() ? json{} : taken.back();
        }
        json Post(const std::string& endpoint, const std::string& form = "") {
            const HttpRequest request{
                "POST", "/api/" + endpoint + '/', {{"jwt", token}}, "userId=" + Id() + '&' + form};
            return json::parse(bench.server.Handle(request).body);
        }
        std::string Id() const { return std::to_string(account.id); }
        TableView View() const { return bench.server.View(account); }
    };

    explicit Bench(std::uint32_t seed = 1) : server({.seed = seed}, [this] { return now; }) {}

    Guest& SignIn() {
        // The count of guests serves as uid, so each one gets a different uid: 0, 1 and so on.
        const std::string form = "uid=" + std::to_string(guests.size());
        const json reply = json::parse(server.Handle({"POST", "/api/auth/guest/", {}, form}).body);
        guests.push_back({*this, *server.Find(reply["userId"]), reply["jwt"]});
        guests.back().Connect();
        return guests.back();
    }
    void Wait(Duration time) {
        // Each step moves the clock, answers the heartbeat for all guests and then updates the
        // server. Times are rounded up to whole steps, so 250ms takes three.
        for (const Time end = now + time; now < end; server.Update()) {
            now += 100ms;
            for (const Guest& guest : guests) server.Receive(guest.socket, "#2");
        }
    }
    template <class Test>
    bool WaitUntil(Test holds) {
        // The condition is tested before each step, so one that already holds costs no time. The
        // three hours are on the bench's clock.
        for (const Time end = now + 3h; now < end; Wait(100ms)) {
            if (holds()) return true;
        }
        return false;
    }

    // Declared before the server, whose clock reads it, so that it has its value when the server
    // is constructed.
    Time now = std::chrono::days{20'000};
    Server server;
    std::list<Guest> guests;
};

class StandinServer : public testing::Test, public Bench {
protected:
    Guest& me = SignIn();

    bool Reaches(Phase phase) {
        return WaitUntil([&] { return me.View().phase == phase; });
    }
    bool ComesToMe() {
        return WaitUntil([&] { return me.View().isMyTurn; });
    }
};

}  // namespace orvenda::standin
