#include "harness/client.hpp"

#include "app/game.hpp"
#include "engine/scenes.hpp"
#include "foundation/build_settings.hpp"
#include "platform/preferences.hpp"
#include "store/simulated_services.hpp"

namespace orvenda::harness {

Client::Client(const driver::RunOptions& options, bool serverKeepsRecords)
    : link({.seed = options.seed, .keepsRecords = serverKeepsRecords}), run(options) {
    run.services.http = link.MakeHttpClient();
    run.services.webSockets = link.MakeWebSocketClient();
    run.services.purchases = MakeSimulatedPurchases(*run.services.sandbox, *run.services.preferences);
    run.services.videos = MakeSimulatedVideos(*run.services.sandbox);
    // The link advances by the same seconds as the frame, and the device's date comes from the
    // server, so end times mean the same on both sides.
    run.beforeFrame = [this](float seconds) { link.Step(seconds); };
    run.wallClock = [this] { return server.Now().count(); };
    // CurrentBuild is shared by the whole program, so clients should not overlap; the destructor
    // resets it.
    CurrentBuild() = {.sandbox = true,
                      .serverUrl = StandinLink::kUrl,
                      .badgeRewardsPath = StandinLink::kBadgeRewardsPath,
                      .supportEmail = "support@orvenda.example",
                      .supportPhone = "+359 2 000 0000"};
}

Client::~Client() {
    // The run stops first, while the build settings it started with still stand.
    run.Stop();
    CurrentBuild() = {};
}

void Client::StoreLanguage(Language language) const {
    run.services.preferences->SetString("language", NameOf(language));
}

void Client::Launch() {
    run.Start();
    StartGame(run.GetEngine());
    run.Frame();
}

void Client::LaunchInto(std::string_view scene) {
    Start();
    StartGame(run.GetEngine(), scene);
    run.Frame();
}

Node& Client::LaunchEmpty() {
    Start();
    // The scene has to be registered after the run starts and before StartGame asks for it by
    // name.
    Scenes::Current().Register("Empty", [](Node&) {});
    StartGame(run.GetEngine(), "Empty");
    run.Frame();
    return Scenes::Current().Stage().Child(0);
}

void Client::Start() {
    // A language stored earlier, through StoreLanguage or by a previous launch, is kept.
    if (!run.services.preferences->HasKey("language")) StoreLanguage(Language::English);
    run.Start();
}

}  // namespace orvenda::harness
