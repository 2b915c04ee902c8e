/*
 * Runs HTTP transfers on one background thread around a libcurl multi handle. `Send` checks a
 * request on the caller's thread, wraps it in a `Transfer`, queues that under the mutex and wakes
 * the thread. The thread moves queued transfers into a map of its own, lets curl drive them, and
 * hands each finished one to its callback with the mutex free. Other threads touch the multi
 * handle only through `curl_multi_wakeup`, which libcurl allows from anywhere. Destroying the
 * client joins the thread, and callbacks of unfinished transfers are then never called.
 */
#include <curl/curl.h>
#include <pthread.h>

#include <algorithm>
#include <csignal>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/transports.hpp"
#include "platform/url.hpp"

namespace orvenda::platform {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kIdlePollMs = 60'000;

// A CR or LF here would start a header line of its own. The bytes are taken as unsigned, since
// UTF-8 bytes of 0x80 and above could otherwise be negative and count as control characters.
bool BreaksTheLine(const HttpHeader& header) {
    return std::ranges::any_of(header.name + header.value, [](unsigned char c) { return c < ' '; });
}

/// One request on its way.
class Transfer {
public:
    Transfer(HttpRequest request, const Url& url, const TransportOptions& options,
             std::function<void(HttpResponse)> onDone)
        : _request(std::move(request)), _maxReplyBytes(options.maxReplyBytes), _onDone(std::move(onDone)) {
        SetRoute(url, options.caFile);
        SetContent();
        SetPatience(options);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
    }

    CURL* Handle() const { return _handle.get(); }

    void Finish(CURLcode result) {
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &_response.status);
        if (result == CURLE_WRITE_ERROR) {
            _response.error = "The reply is too long";
        } else if (result != CURLE_OK) {
            _response.error = curl_easy_strerror(result);
        } else if (_response.status / 100 == 3) {
            // Reached when curl was told not to follow, as for a POST answered with 302. Running
            // past `kMaxRedirects` is a curl error instead and takes the branch above.
            _response.error = "The request was redirected";
        }
        if (!_response.error.empty()) _response.body.clear();
        // A reply cut off, however far it came, is no answer: only a redirect has its status kept.
        if (result != CURLE_OK) _response.status = 0;
        _onDone(std::move(_response));
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        // The call is variadic and converts nothing, so numbers must come in as exactly `long`, or
        // `curl_off_t` for the large options.
        curl_easy_setopt(Handle(), option, value);
    }

    void SetRoute(const Url& url, const std::string& caFile) {
        Set(CURLOPT_URL, _request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, url.IsSecure() ? "https" : "http,https");
        // Curl would repeat custom headers to whatever host a redirect names, and may turn a
        // redirected POST into a GET, so only a bare GET follows.
        Set(CURLOPT_FOLLOWLOCATION, long{_request.method == HttpMethod::Get && _request.headers.empty()});
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        if (url.IsLoopback()) Set(CURLOPT_PROXY, "");
        // This replaces the system's bundle, but its folder of roots stays in force.
        if (!caFile.empty()) Set(CURLOPT_CAINFO, caFile.c_str());
    }

    void SetContent() {
        Set(CURLOPT_USERAGENT, "Orvenda");
        // A name with no value removes curl's own header, which could hold a body back until the
        // server agrees to take it.
        AddHeaderLine("Expect:");
        // Curl reads "Name:" as an order to drop the header; "Name;" is its way to send one with
        // an empty value.
        for (const auto& [name, value] : _request.headers)
            AddHeaderLine(value.empty() ? name + ';' : name + ": " + value);
        Set(CURLOPT_HTTPHEADER, _headers.get());
        if (_request.method == HttpMethod::Get) return;
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
        // Curl keeps this pointer and copies nothing, so the body has to stay in `_request` until
        // the handle is gone. Setting it also makes the request a POST, which PUT then only
        // renames.
        Set(CURLOPT_POSTFIELDS, _request.body.data());
        if (_request.method == HttpMethod::Put) Set(CURLOPT_CUSTOMREQUEST, "PUT");
    }

    void SetPatience(const TransportOptions& options) {
        const std::chrono::milliseconds silenceLimit = options.silenceLimit;
        const std::chrono::milliseconds total =
            _request.timeout > std::chrono::milliseconds{} ? _request.timeout : options.transferLimit;
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(total.count()));
        Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(silenceLimit.count()));
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        // Less than one byte a second for this long ends the transfer. Rounding up matters: 400 ms
        // becomes 1 s, where 0 would switch the check off.
        Set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::chrono::ceil<std::chrono::seconds>(silenceLimit).count()));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up a transfer, as quitting does, waits for its name lookup.
        Set(CURLOPT_QUICK_EXIT, 1L);
    }

    // The old list is released first because the appended one contains it; a plain reset would
    // free nodes still in use.
    void AddHeaderLine(const std::string& line) { _headers.reset(curl_slist_append(_headers.release(), line.c_str())); }

    // Curl passes 1 as the second argument, so `count` is the number of bytes. With a limit of
    // 1000 and 900 held, 100 more are taken and 101 end the transfer.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        if (self._response.body.size() + count > self._maxReplyBytes) return CURL_WRITEFUNC_ERROR;
        self._response.body.append(bytes, count);
        return count;
    }

    const HttpRequest _request;
    const std::size_t _maxReplyBytes;
    const std::function<void(HttpResponse)> _onDone;
    HttpResponse _response;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    // Declared last so that it is cleaned up first, while the headers and body it points to still
    // exist.
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{curl_easy_init(), curl_easy_cleanup};
};

class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(TransportOptions options) : _options(std::move(options)) {}

    void Send(HttpRequest request, std::function<void(HttpResponse)> onDone) override {
        const auto url = Url::Parse(request.url);
        if (!url || url->IsWebSocket()) return onDone({.error = "The address is not a valid http or https one"});
        if (std::ranges::any_of(request.headers, BreaksTheLine)) return onDone({.error = "A header is malformed"});

        auto transfer = std::make_unique<Transfer>(std::move(request), *url, _options, std::move(onDone));
        const std::scoped_lock lock{_mutex};
        _arriving.push_back(std::move(transfer));
        curl_multi_wakeup(_multi.get());
    }

private:
    using Transfers = std::map<CURL*, std::unique_ptr<Transfer>>;

    void Run(const std::stop_token& stop) {
        // TLS writes to a socket that the peer has closed would end the process.
        sigset_t brokenPipe;
        sigemptyset(&brokenPipe);
        sigaddset(&brokenPipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

        // Without this, stopping could wait out a whole idle poll.
        const std::stop_callback wake{stop, [this] { curl_multi_wakeup(_multi.get()); }};
        Transfers running;
        while (!stop.stop_requested()) {
            StartArriving(running);
            int unfinished = 0;
            curl_multi_perform(_multi.get(), &unfinished);
            DeliverFinished(running);
            // A wake-up sent before the poll begins makes it return at once, so a request queued
            // just after `StartArriving` is not left waiting.
            curl_multi_poll(_multi.get(), nullptr, 0, kIdlePollMs, nullptr);
        }
        for (const auto& [handle, transfer] : running) curl_multi_remove_handle(_multi.get(), handle);
    }

    void StartArriving(Transfers& running) {
        const std::scoped_lock lock{_mutex};
        for (auto& transfer : std::exchange(_arriving, {})) {
            CURL* handle = transfer->Handle();
            curl_multi_add_handle(_multi.get(), handle);
            running.emplace(handle, std::move(transfer));
        }
    }

    void DeliverFinished(Transfers& running) {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &left)) {
            // The message is curl's and dies when its handle is removed, so the result is copied
            // first.
            const CURLcode result = message->data.result;
            const auto finished = running.extract(message->easy_handle);
            curl_multi_remove_handle(_multi.get(), finished.key());
            // The transfer has left both the map and curl by now and no lock is held, so the
            // callback may call `Send` again.
            finished.mapped()->Finish(result);
        }
    }

    const TransportOptions _options;
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), curl_multi_cleanup};
    std::mutex _mutex;
    std::vector<std::unique_ptr<Transfer>> _arriving;
    // Declared last: it starts once the other members exist, and is stopped and joined before they
    // go.
    std::jthread _thread{[this](const std::stop_token& stop) { Run(stop); }};
};

}  // namespace

std::unique_ptr<HttpClient> MakeHttpClient(TransportOptions options) {
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    return std::make_unique<CurlHttpClient>(std::move(options));
}

}  // namespace orvenda::platform
