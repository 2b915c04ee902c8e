/*
 * Defines the special members of the service bundle where its service types are complete, as
 * unique_ptr needs in order to delete them.
 */
#include "platform/services.hpp"

#include "platform/audio.hpp"
#include "platform/crash_service.hpp"
#include "platform/device.hpp"
#include "platform/files.hpp"
#include "platform/http.hpp"
#include "platform/ping.hpp"
#include "platform/preferences.hpp"
#include "platform/purchases.hpp"
#include "platform/push.hpp"
#include "platform/sandbox.hpp"
#include "platform/secrets.hpp"
#include "platform/sign_in.hpp"
#include "platform/videos.hpp"
#include "platform/web_socket.hpp"
#include "platform/window.hpp"

namespace orvenda::platform {

// The constructors need this too: they must be able to destroy members already built.
Services::Services() = default;
Services::Services(Services&&) noexcept = default;
Services::~Services() = default;

}  // namespace orvenda::platform
