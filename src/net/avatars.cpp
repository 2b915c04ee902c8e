/*
 * Turns an avatar address into a sprite: a routine awaits the download, reports any error, and
 * still hands over a sprite, the default one when no picture came.
 */
#include "net/avatars.hpp"

#include <stdexcept>
#include <utility>

#include "net/front_end_manager.hpp"
#include "net/reporting_service.hpp"

namespace orvenda {
namespace {

constexpr std::string_view kAnimatedSuffix = "gif";

Routine downloadAvatar(Handle<const Tracked> owner, std::string url, int gender,
                       std::function<void(const Sprite&)> requestHandler) {
    PictureReply reply = co_await FetchAvatar(url);
    if (!reply.error.empty()) ReportingService::Send(std::runtime_error{reply.error});
    // The owner may have gone during the download, and its handler is then not called.
    if (owner) requestHandler(AvatarSprite(std::move(reply), gender));
}

}  // namespace

Future<PictureReply> FetchAvatar(const std::string& url) {
    // The match is case-sensitive. The size check stops a text such as "ab", which would otherwise
    // pass as not ending in the suffix.
    if (url.size() >= kAnimatedSuffix.size() && !url.ends_with(kAnimatedSuffix)) return DownloadPicture(url);
    Future<PictureReply> none;
    none.Fulfil({});
    return none;
}

Sprite AvatarSprite(PictureReply reply, int gender) {
    return reply.picture ? MakeSprite(std::move(*reply.picture)) : Settings::GetDefaultAvatar(gender);
}

void FrontEndManager::DownloadAvatar(const Tracked& owner, const std::string& url, int gender,
                                     std::function<void(const Sprite&)> requestHandler) {
    StartRoutine(downloadAvatar(&owner, url, gender, std::move(requestHandler)));
}

}  // namespace orvenda
