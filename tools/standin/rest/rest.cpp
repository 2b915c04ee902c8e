/*
 * Routes an HTTP request to the function that answers it and turns the result, or the exception it
 * throws, into a reply. Answer creates the Request; Run has Read fill it from the headers, query
 * and body, then tries the faults of the world, the endpoint table and lastly the gift pictures.
 * Endpoint functions can read their arguments through Field, Number, User and SignedInUser, whose
 * Refusals end up as error replies in Run. They work on the one World that the Request refers to.
 */
#include "standin/rest/rest.hpp"

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>

#include "standin/rest/endpoints.hpp"

namespace orvenda::standin {
namespace {

using namespace rest;

struct Endpoint {
    const char* method;
    Json (*answer)(const Request&);
    // Whether the path must end in a slash; Run answers 404 if the request differs.
    bool endsInSlash = true;
};

// The keys are as Read leaves the endpoint, without the leading /api/ and the slash at the end.
const std::map<std::string, Endpoint> kEndpoints{
    {"auth/guest", {"POST", SignIn}},
    {"auth/native", {"POST", SignIn}},
    {"auth/fb", {"POST", SignIn}},
    {"auth/vk", {"POST", SignIn, false}},
    {"auth/apple", {"POST", SignIn, false}},
    {"userUpdates", {"POST", UserUpdates}},
    {"checkNotifications", {"GET", Notifications}},
    {"getOffers", {"POST", Offers}},
    {"changeVipName", {"POST", ChangeVipName}},
    {"eraseLeaveRate", {"POST", EraseLeaveRate}},
    {"getUserDetails", {"POST", DeliveryDetails}},
    {"giveGiftCards", {"POST", SubmitRealCardForm}},
    {"rateUs", {"POST", Acknowledge}},
    {"reportUser", {"POST", ReportUser}},
    {"error_log", {"POST", Acknowledge}},
    {"getGameConfig", {"GET", GameConfig}},
    {"getEvents", {"GET", Festivals}},
    {"getAllGifts", {"POST", Gifts}},
    {"buy_chips", {"POST", BuyChips}},
    {"getFriendsGamePassword", {"POST", BuyTicket}},
    {"try_view_video", {"POST", MayWatchVideo}},
    {"video_viewed", {"POST", VideoWatched}},
    {"fast_game_video_viewed", {"PUT", FastGameVideoWatched}},
    {"fast_game_data", {"POST", FastGame}},
    {"wheel_data", {"POST", Wheel}},
    {"wheel_rolled", {"POST", WheelSpun}},
    {"checkLevelUp", {"POST", LevelUps}},
    {"getUserBages", {"POST", Badges}},
    {"getBadgeRewards", {"POST", BadgeRewards}},
    {"tournament/list", {"POST", TournamentList}},
    {"tournament/join", {"POST", JoinTournament}},
    {"tournament/getUser", {"POST", JoinedTournaments}},
    {"tournament/userPosition", {"POST", TournamentPosition}},
    {"tournament/top", {"POST", Leaderboard}},
    {"tournament/history", {"POST", TournamentHistory}},
};

std::string Unescaped(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            plain += text[at] == '+' ? ' ' : text[at];
            continue;
        }
        // Near the end of the text this is shorter than two characters, so a lone % or %4 fails
        // the length check below just as %4G does.
        const std::string_view digits = text.substr(at + 1, 2);
        unsigned byte = 0;
        if (std::from_chars(digits.begin(), digits.end(), byte, 16).ptr - digits.begin() != 2) {
            throw Refusal{"broken escape"};
        }
        plain += static_cast<char>(byte);
        // The loop's own step accounts for the third character: in a%20b, the index goes from 1 to
        // 3 here and then to 4, the b.
        at += 2;
    }
    return plain;
}

/// Takes the text up to a separator off the front, and the separator with it.
std::string_view TakeUpTo(std::string_view& text, char separator) {
    const std::string_view front = text.substr(0, text.find(separator));
    // Without a separator the front is the whole text, and the min keeps the prefix from running
    // one past the end.
    text.remove_prefix(std::min(front.size() + 1, text.size()));
    return front;
}

void ReadForm(std::string_view form, Request& request) {
    while (!form.empty()) {
        std::string_view field = TakeUpTo(form, '&');
        const std::string name = Unescaped(TakeUpTo(field, '='));
        // A field without = gets an empty value, and of a repeated name the last one stays.
        request.fields[name] = Unescaped(field);
    }
}

void Read(const HttpRequest& http, Request& request) {
    for (const auto& [name, value] : http.headers) {
        std::string lower = name;
        for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        request.headers[lower] = value;
    }
    std::string_view query = http.target;
    std::string_view path = TakeUpTo(query, '?');
    if (constexpr std::string_view kApi = "/api/"; path.starts_with(kApi)) path.remove_prefix(kApi.size());
    if (path.ends_with('/')) path.remove_suffix(1);
    // Set before the fields are read, so that Answer can record the endpoint even of a request
    // whose body is refused.
    request.endpoint = path;

    // The query is read before the body, so a field in the body overwrites one of the same name
    // here.
    ReadForm(query, request);
    if (request.headers["content-type"].starts_with("application/json")) {
        const Json body = Parse(http.body);
        for (const auto& [key, value] : body.items()) {
            // Values that are not strings are kept as Print writes them, since the fields hold
            // text alone.
            request.fields[key] = value.is_string() ? value.get<std::string>() : Print(value);
        }
    } else {
        ReadForm(http.body, request);
    }
}

std::optional<HttpReply> FaultyReply(Faults& faults, const std::string& endpoint) {
    const auto fault = faults.replies.find(endpoint);
    if (fault == faults.replies.end()) return std::nullopt;
    // Copied before the erase below, which ends the life of the fault's status and body.
    HttpReply reply{fault->second.status, fault->second.body};
    // A fault without times stays in force; one with times 2 is counted down to 1 and then to 0,
    // where it is removed.
    if (auto& times = fault->second.times; times && --*times <= 0) faults.replies.erase(fault);
    return reply;
}

HttpReply Picture(const Request& request) {
    // Going by the catalogue, no path that a client makes up reaches the disk.
    for (const Gift& gift : request.world.config.gifts) {
        if (request.endpoint != "/gifts/" + gift.name + ".png") continue;
        std::ifstream file{STANDIN_PICTURES + request.endpoint, std::ios::binary};
        if (file) return {200, {std::istreambuf_iterator<char>{file}, {}}, "image/png"};
    }
    throw Refusal{"not found", 404};
}

HttpReply Failure(int status, const char* why) {
    return {status, Print({{"error", why}})};
}

HttpReply Run(const HttpRequest& http, Request& request) {
    try {
        Read(http, request);
        // Faults come before the lookup and the checks, so they also work for endpoints outside
        // the table and for a wrong method.
        if (auto reply = FaultyReply(request.world.faults, request.endpoint)) return *reply;
        const auto endpoint = kEndpoints.find(request.endpoint);
        if (endpoint == kEndpoints.end()) return Picture(request);
        std::string_view target = http.target;
        // Read has cut the slash off request.endpoint, so this check goes back to the raw target.
        if (TakeUpTo(target, '?').ends_with('/') != endpoint->second.endsInSlash) return Failure(404, "not found");
        if (http.method != endpoint->second.method) return Failure(405, "wrong method");
        return {200, Print(endpoint->second.answer(request))};
    } catch (const Refusal& refusal) {
        return Failure(refusal.status, refusal.what());
    } catch (const std::exception& failure) {
        return Failure(400, failure.what());
    }
}

}  // namespace

HttpReply Answer(World& world, const HttpRequest& http) {
    Request request{world};
    HttpReply reply = Run(http, request);
    // Refused requests are recorded too, with whatever Read had filled in by then.
    if (world.options.keepsRecords) world.requests.push_back({request.endpoint, request.fields, reply.status});
    return reply;
}

const std::string& Request::Field(const std::string& name) const {
    const auto found = fields.find(name);
    if (found == fields.end()) throw Refusal{name + " is missing"};
    return found->second;
}

int Request::Number(const std::string& name) const {
    const std::string_view text = Field(name);
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // Rejects trailing text such as 12a, as well as empty text and numbers beyond the range of
    // int.
    if (error != std::errc{} || end != text.end()) throw Refusal{name + " is no integer"};
    return number;
}

Player& Request::User() const {
    Player* player = world.Find(Number("userId"));
    if (!player) throw Refusal{"no such user", 404};
    return *player;
}

Player& Request::SignedInUser() const {
    // A jwt header wins over the field, even if its token turns out to be unknown.
    const auto& source = headers.contains("jwt") ? headers : fields;
    const auto token = source.contains("jwt") ? world.tokens.find(source.at("jwt")) : world.tokens.end();
    if (token == world.tokens.end()) throw Refusal{"not signed in", 401};
    return *world.Find(token->second);
}

Json rest::ChipList(const Chips& chips, const char* colourKey, const char* amountKey) {
    Json list = Json::array();
    // Gold goes by the name yellow in the replies.
    for (const auto& [colour, amount] : {std::pair{"red", chips.red}, {"green", chips.green}, {"yellow", chips.gold}}) {
        if (amount != 0) list.push_back({{colourKey, colour}, {amountKey, amount}});
    }
    return list;
}

}  // namespace orvenda::standin
