/*
 * Splits address text into a `Url` with libcurl's parser, and tells whether its host is loopback.
 * `Parse` screens the raw text, lets libcurl take it apart, then accepts four schemes and builds
 * the fields from the parts. `IsLoopback` works on the stored host alone and looks up no names.
 */
#include "platform/url.hpp"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>

#include <algorithm>
#include <memory>

namespace orvenda::platform {
namespace {

constexpr std::uint16_t kPlainPort = 80;
constexpr std::uint16_t kSecurePort = 443;

// An absent part gives an empty string, as does any other failure.
std::string Component(CURLU* url, CURLUPart which) {
    char* value = nullptr;
    if (curl_url_get(url, which, &value, 0) != CURLUE_OK) return {};
    const std::unique_ptr<char, decltype(&curl_free)> owned{value, curl_free};
    return value;
}

}  // namespace

std::optional<Url> Url::Parse(const std::string& text) {
    if (std::ranges::any_of(text, [](unsigned char c) { return c <= ' ' || c == 0x7f; })) return std::nullopt;
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed{curl_url(), curl_url_cleanup};
    // The flag admits schemes that this libcurl lacks, so the check below must narrow them again.
    if (curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }

    Url url{.scheme = Component(parsed.get(), CURLUPART_SCHEME), .host = Component(parsed.get(), CURLUPART_HOST)};
    if (url.host.empty() || (url.scheme != "http" && url.scheme != "https" && !url.IsWebSocket())) return std::nullopt;

    const std::string port = Component(parsed.get(), CURLUPART_PORT);
    url.authority = port.empty() ? url.host : url.host + ':' + port;
    url.port = url.IsSecure() ? kSecurePort : kPlainPort;
    if (!port.empty()) url.port = static_cast<std::uint16_t>(std::stoi(port));
    // Must follow the authority, which keeps the brackets: "[::1]:8080" has the host "::1".
    if (url.host.starts_with('[')) url.host = url.host.substr(1, url.host.size() - 2);

    url.target = Component(parsed.get(), CURLUPART_PATH);
    if (const std::string query = Component(parsed.get(), CURLUPART_QUERY); !query.empty()) url.target += '?' + query;
    return url;
}

bool Url::IsLoopback() const {
    if (in_addr v4{}; inet_pton(AF_INET, host.c_str(), &v4) == 1) return ntohl(v4.s_addr) >> 24 == IN_LOOPBACKNET;
    if (in6_addr v6{}; inet_pton(AF_INET6, host.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
    return host == "localhost";
}

}  // namespace orvenda::platform
