#pragma once

#include <cmath>
#include <mutex>
#include <optional>

#include "engine/engine.hpp"
#include "engine/scenes.hpp"
#include "fakes/network.hpp"
#include "fakes/services.hpp"
#include "foundation/build_settings.hpp"
#include "foundation/event_system_manager.hpp"
#include "foundation/scene_flow/festivals_manager.hpp"
#include "net/front_end_manager.hpp"
#include "net/screens.hpp"
#include "net/social_manager.hpp"
#include "platform/log.hpp"

namespace orvenda {

/// The server connection alone on a fake network, with `Screens` for a lobby and a table. The player's id is 7.
class TestClient {
public:
    using Lines = Screens::Lines;

    static constexpr const char* kJwt = "head.body.signature";

    TestClient() {
        log::EchoToStderr(false);
        CurrentBuild() = {.version = "1.2", .serverUrl = "https://game.example", .errorLogSecret = "0123abcd0123abcd"};
    }
    ~TestClient() { CurrentBuild() = {}; }

    /// Starts a run, or another on the same stored preferences.
    void Start() {
        engine.emplace(services, EngineOptions{.loadsPictures = false});
        engine->GetScenes().Register("Main", [this](Node& root) {
            root.AddChild("Settings").Add<Settings>({.defaultAvatars = defaultAvatars});
            root.AddChild("Input").Add<EventSystemManager>();
            root.Add<FestivalsManager>();
            root.Add<FrontEndManager>();
            root.Add<SocialManager>();
        });
        engine->GetScenes().Load("Main");
        Settle();
    }

    static JsonNode LoginReply() {
        return JsonNode::Parse(R"({"userId":7,"out":1,"total":2,"red":3,"green":4,"yellow":5,"edge":6,"points":8,
            "level":9,"bestScore":10,"gender":1,"rate":0.5,"vip":true,"vipDt":1900000000000,
            "fullName":"\u0410na Ivanova","avatar":""})")
            .With("jwt", kJwt);
    }

    void SignIn(const JsonNode& reply = LoginReply()) {
        Manager().post_GuestLogin();
        Answer("auth/", reply.Text());
    }

    /// Opens the newest socket, up to where the server's welcome is awaited.
    void Listen() {
        Server().Accept();
        Server().Say(R"({"event":"listen"})");
        Settle();
    }

    /// Signs in, is welcomed and joins the room "r1"; then forgets all that was said on the way.
    void SitDown() {
        SignIn();
        Listen();
        Server().Say(Published("user_7_client", R"({"event":14})"));
        Server().Say(Published("user_7_client", R"({"event":2,"roomId":"r1"})"));
        for (const char* path : {"checkLevelUp/", "getAllGifts/"}) Answer(path, {.status = 500});
        Answer("getOffers/", {.status = 500});
        Heard();
        Server().TakeSent();
        Http().requests.clear();
    }

    static std::string Published(const std::string& channel, const std::string& message) {
        return R"({"event":"#publish","data":{"channel":")" + channel + R"(","data":)" + message + "}}";
    }
    void SayInRoom(const std::string& message) { Server().Say(Published("room_r1_client", message)); }

    bool Answer(std::string_view path, platform::HttpResponse response) {
        const bool wasAsked = Http().Answer(path, std::move(response));
        Settle();
        return wasAsked;
    }
    bool Answer(std::string_view path, std::string body) { return Answer(path, {200, std::move(body)}); }

    /// Runs enough frames for everything that is queued, and all that follows from it.
    void Settle() {
        for (int frame = 0; frame < 6; ++frame) engine->Update(0.01F);
    }

    /// Lets that much time go by, in frames of a tenth of a second.
    void Pass(double seconds) {
        for (long frame = 0; frame < std::lround(seconds * 10); ++frame) engine->Update(0.1F);
    }

    /// What the screens have been told since the last call.
    Lines Heard() {
        Settle();
        return std::exchange(screens.calls, {});
    }

    /// Has the raisings of a signal written down among the screens' calls.
    template <class... Args>
    void Watch(Signal<Args...>& signal, const char* name) {
        signal.Connect(screens, [this, name](const Args&... args) { screens.Note(name, args...); });
    }

    std::string Log() {
        const std::scoped_lock lock{_logMutex};
        return _log;
    }

    static FrontEndManager& Manager() { return *FrontEndManager::instance; }
    fakes::Http& Http() const { return fakes::As<fakes::Http>(services.http); }
    auto& Sockets() const { return fakes::As<fakes::WebSockets>(services.webSockets).peers; }
    fakes::SocketPeer& Server() const { return *Sockets().at(Sockets().size() - 1); }

    const std::array<Sprite, 2> defaultAvatars{std::make_shared<Picture>(), std::make_shared<Picture>()};
    platform::Services services = fakes::MakeServices();
    Screens screens;
    std::optional<Engine> engine;

private:
    std::mutex _logMutex;
    std::string _log;
    log::Tap _tap{[this](const log::Record& record) {
        const std::scoped_lock lock{_logMutex};
        _log += record.text + '\n';
    }};
};

}  // namespace orvenda
