#include "net/redaction.hpp"

#include <algorithm>
#include <array>
#include <deque>
#include <mutex>

namespace orvenda {
namespace {

constexpr std::string_view kMask = "***";
constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::array<std::string_view, 8> kSecretKeys{
    R"("jwt")",     R"("token")",    R"("authToken")",       R"("access_token")",
    R"("receipt")", R"("password")", R"("friendsGamePass")", R"("friendsGamePassword")"};
/// The friends' table sends its password under this key too, which a bid uses for a boolean that is no secret.
constexpr std::string_view kPasswordOrBid = R"("pass")";

/// A shorter value would be found in innocent text.
constexpr std::size_t kShortestSecret = 8;
/// A password is hidden even at the cost of some innocent numbers; but not one so short that the log would be lost.
constexpr std::size_t kShortestPassword = 4;
/// Every reconnection brings a new token, so only the most recently used are kept.
constexpr std::size_t kSecretsKept = 32;

struct KnownSecrets {
    std::mutex mutex;
    std::deque<std::string> values;
};

KnownSecrets& Known() {
    static KnownSecrets known;
    return known;
}

/// The length of the JSON value with which the text begins; all of the text when the value is cut short.
std::size_t ValueLength(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']' || c == ',') {
            if (depth == 0) return i;
            if (c != ',') --depth;
        }
    }
    return text.size();
}

/// Copies `text`; after each `marker`, `mask` writes its replacement and says how much of the rest that stands for.
template <class Mask>
std::string MaskAfter(std::string_view text, std::string_view marker, Mask mask) {
    std::string masked;
    for (auto at = text.find(marker); at != std::string_view::npos; at = text.find(marker)) {
        masked += text.substr(0, at + marker.size());
        text.remove_prefix(at + marker.size());
        text.remove_prefix(mask(text, masked));
    }
    return masked += text;
}

std::size_t MaskMemberValue(std::string_view rest, std::string& masked) {
    const auto colon = rest.find_first_not_of(kBlanks);
    if (colon == std::string_view::npos || rest[colon] != ':' || rest.substr(colon).starts_with(":null")) return 0;
    masked.append(":\"").append(kMask).append("\"");
    return colon + 1 + ValueLength(rest.substr(colon + 1));
}

std::size_t MaskUnlessBoolean(std::string_view rest, std::string& masked) {
    const auto colon = rest.find_first_not_of(kBlanks);
    if (colon == std::string_view::npos || rest[colon] != ':') return 0;
    const auto value = rest.find_first_not_of(kBlanks, colon + 1);
    const std::string_view word = value == std::string_view::npos ? "" : rest.substr(value);
    return word.starts_with("true") || word.starts_with("false") ? 0 : MaskMemberValue(rest, masked);
}

std::size_t MaskQueryValue(std::string_view rest, std::string& masked) {
    masked += kMask;
    return std::min(rest.find_first_of("&\" \t\r\n"), rest.size());
}

void Remember(std::string_view secret) {
    const std::scoped_lock lock{Known().mutex};
    auto& values = Known().values;
    std::erase(values, secret);
    values.emplace_back(secret);
    if (values.size() > kSecretsKept) values.pop_front();
}

}  // namespace

std::string Redact(std::string_view text) {
    std::string clean{text};
    for (const std::string_view key : kSecretKeys) clean = MaskAfter(clean, key, MaskMemberValue);
    clean = MaskAfter(clean, kPasswordOrBid, MaskUnlessBoolean);
    clean = MaskAfter(clean, "token=", MaskQueryValue);

    const std::scoped_lock lock{Known().mutex};
    for (const std::string& secret : Known().values) {
        clean = MaskAfter(clean, secret, [&](std::string_view, std::string& masked) {
            masked.replace(masked.size() - secret.size(), secret.size(), kMask);
            return std::size_t{0};
        });
    }
    return clean;
}

void RememberSecret(std::string_view secret) {
    if (secret.size() >= kShortestSecret) Remember(secret);
}

void RememberPassword(std::string_view password) {
    if (password.size() >= kShortestPassword) Remember(password);
}

}  // namespace orvenda
