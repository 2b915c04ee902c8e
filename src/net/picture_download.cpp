/*
 * Checks the picture's URL against the scheme of the build's server, then sends the request and
 * returns a future without waiting. The response handler decodes and shrinks the picture and
 * fulfils the future through `FulfilFromAnyThread`. A refused URL gives a future that is already
 * fulfilled with an error.
 */
#include "net/picture_download.hpp"

#include "engine/engine.hpp"
#include "foundation/build_settings.hpp"
#include "net/from_any_thread.hpp"
#include "platform/http.hpp"
#include "platform/services.hpp"
#include "platform/url.hpp"

namespace orvenda {
namespace {

constexpr std::string_view kRefusedText = "A picture of a secure server is not fetched over plain http";

/// A server reached over https has its pictures fetched over https alone, so that nobody on the way sees or changes
/// them.
bool IsAllowed(const std::string& url) {
    const auto server = platform::Url::Parse(CurrentBuild().serverUrl);
    const auto picture = platform::Url::Parse(url);
    // With a secure server, a picture URL that does not parse is refused as well.
    return !server || !server->IsSecure() || (picture && picture->IsSecure());
}

}  // namespace

Future<PictureReply> DownloadPicture(const std::string& url, int mostSide) {
    Future<PictureReply> future;
    if (!IsAllowed(url)) {
        PictureReply refused;
        refused.error = kRefusedText;
        future.Fulfil(std::move(refused));
        return future;
    }
    Platform().http->Send(
        {.url = url}, [fulfil = FulfilFromAnyThread(future), mostSide](const platform::HttpResponse& response) {
            // A successful response whose body does not decode leaves `picture` empty without
            // adding an error of its own, so callers must test `picture`.
            auto picture = response.Failed() ? std::nullopt : platform::DecodePicture(response.body);
            if (picture && mostSide > 0) picture = platform::FitWithin(std::move(*picture), mostSide);
            fulfil({.picture = std::move(picture), .error = response.ErrorText(), .status = response.status});
        });
    return future;
}

}  // namespace orvenda
