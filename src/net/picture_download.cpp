#include "net/picture_download.hpp"

#include "engine/engine.hpp"
#include "net/from_any_thread.hpp"
#include "platform/http.hpp"
#include "platform/services.hpp"

namespace orvenda {

Future<PictureReply> DownloadPicture(const std::string& url) {
    Future<PictureReply> future;
    Platform().http->Send({.url = url}, [fulfil = FulfilFromAnyThread(future)](const platform::HttpResponse& response) {
        fulfil({.picture = response.Failed() ? std::nullopt : platform::DecodePicture(response.body),
                .error = response.ErrorText(),
                .status = response.status});
    });
    return future;
}

}  // namespace orvenda
