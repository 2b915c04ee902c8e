#pragma once

#include <string>

namespace orvenda {

/// What is chosen when the client is built or started. config/orvenda.toml holds and explains the values.
///
/// A new setting is a field here, a line in that file, and a line in the table of app/settings_file.cpp.
struct BuildSettings {
    std::string version = "1.0.0";
    bool sandbox = false;  ///< Sign-in providers, purchases and videos are simulated.

    std::string serverUrl;  ///< The REST base: an origin without a closing slash. The socket's follows from it.
    std::string caFile;     ///< Certificates to trust beside the system's; may be empty.
    std::string pingAddress;
    std::string errorLogSecret;
    std::string badgeRewardsPath;  ///< From the origin on, as "/api/name/". While it is empty the request is not sent.

    bool devMode = false;
    std::string developmentDeviceId;
    std::string pushAppId;

    std::string admobRewardedUnitId;
    std::string secondAdsName = "second";  ///< What the game configuration calls the second video network.
    std::string secondAdsGameId;

    std::string supportEmail;
    std::string supportPhone;

    std::string supportChatUrl;
    std::string shopUrl;
    std::string storePageUrl;  ///< The game's page in the platform's store.
};

/// The settings of this run. The app fills them before the first scene loads; a test sets those that it needs.
inline BuildSettings& CurrentBuild() {
    static BuildSettings settings;
    return settings;
}

}  // namespace orvenda
