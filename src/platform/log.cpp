#include "platform/log.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <vector>

#include <unistd.h>

namespace orvenda::log {
namespace {

struct Taps {
    std::recursive_mutex mutex;
    std::vector<Tap*> open;
    bool delivering = false;
};

Taps& AllTaps() {
    static Taps taps;
    return taps;
}

std::atomic<bool> echoToStderr = true;

/// The copy on stderr. A terminal gets each line as it comes; a file or a pipe gets them in blocks, so that a chatty
/// connection costs no system call a line, but never later than the end of the frame or the next warning.
///
/// The lines held back wait in a buffer of a fixed place, so that a crash can still write them out: `FlushInCrash`
/// takes no lock, allocates nothing and calls only what a signal handler may.
class Echo {
public:
    void Write(Kind kind, const std::string& line) {
        const std::scoped_lock lock{_mutex};
        if (!_stream) Open(stderr);
        std::size_t held = _heldBytes.load();
        if (held + line.size() > _held.size()) {
            FlushLocked();
            held = 0;
        }
        if (line.size() > _held.size()) {
            std::fwrite(line.data(), 1, line.size(), _stream);
            std::fflush(_stream);
            return;
        }
        std::copy(line.begin(), line.end(), _held.begin() + static_cast<std::ptrdiff_t>(held));
        _heldBytes.store(held + line.size());
        if (_isTerminal || kind != Kind::Log) FlushLocked();
    }

    void Flush() {
        const std::scoped_lock lock{_mutex};
        FlushLocked();
    }

    void FlushInCrash() {
        const int descriptor = _descriptor.load();
        const std::size_t held = _heldBytes.exchange(0);
        for (std::size_t written = 0; descriptor >= 0 && written < held;) {
            const ssize_t count = ::write(descriptor, _held.data() + written, held - written);
            if (count <= 0) break;
            written += static_cast<std::size_t>(count);
        }
    }

    void Open(std::FILE* stream) {
        FlushLocked();
        _stream = stream;
        _descriptor.store(fileno(stream));
        _isTerminal = isatty(fileno(stream)) != 0;
        if (!_isFlushedAtExit) std::atexit([] { log::Flush(); });
        _isFlushedAtExit = true;
    }

private:
    static constexpr size_t kBlock = 16 * 1024;

    void FlushLocked() {
        const std::size_t held = _heldBytes.load();
        if (held == 0 || !_stream) return;
        std::fwrite(_held.data(), 1, held, _stream);
        std::fflush(_stream);
        _heldBytes.store(0);
    }

    std::mutex _mutex;
    std::FILE* _stream = nullptr;
    bool _isTerminal = false;
    bool _isFlushedAtExit = false;
    std::array<char, kBlock> _held{};
    std::atomic<std::size_t> _heldBytes = 0;
    std::atomic<int> _descriptor = -1;
};

Echo& TheEcho() {
    static Echo echo;
    return echo;
}

/// Drops colour mark-up, and the control characters with which a server's text could steer a terminal.
std::string ForTerminal(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const bool isTag = text.starts_with("<color=") || text.starts_with("</color>");
        if (const auto end = isTag ? text.find('>') : std::string_view::npos; end != std::string_view::npos) {
            text.remove_prefix(end + 1);
            continue;
        }
        const bool isControl = static_cast<unsigned char>(text.front()) < ' ' && text.front() != '\n';
        plain += isControl ? ' ' : text.front();
        text.remove_prefix(1);
    }
    return plain;
}

std::string Origin(const std::source_location& where) {
    std::string_view file = where.file_name();
    if (const auto root = file.rfind("src/"); root != std::string_view::npos) file.remove_prefix(root);
    return fmt::format("{}:{} in {}", file, where.line(), where.function_name());
}

/// The signals that end the process with a crash, and what was to handle each before.
constexpr std::array kCrashSignals{SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
std::array<struct sigaction, kCrashSignals.size()> earlierHandlers{};
std::terminate_handler earlierTerminate = nullptr;

void OnCrashSignal(int signal, siginfo_t* info, void* /*context*/) {
    TheEcho().FlushInCrash();
    // The earlier handling, the system's own or a sanitizer's, then has the signal as though nothing came between.
    for (std::size_t i = 0; i < kCrashSignals.size(); ++i) {
        if (kCrashSignals[i] == signal) sigaction(signal, &earlierHandlers[i], nullptr);
    }
    // A fault comes again when the handler returns, with its address, which a signal raised anew would not carry. An
    // abort, or a signal that was sent, is raised again.
    if (signal == SIGABRT || info == nullptr || info->si_code <= 0) raise(signal);
}

void OnTerminate() {
    TheEcho().FlushInCrash();
    if (earlierTerminate) earlierTerminate();
    std::abort();
}

}  // namespace

void Write(Kind kind, std::string_view text, std::source_location where) {
    static constexpr std::array kLabels{"info", "assert", "warning", "error", "exception"};
    if (echoToStderr) {
        TheEcho().Write(kind, fmt::format("[{}] {}\n", kLabels.at(static_cast<size_t>(kind)), ForTerminal(text)));
    }

    Taps& taps = AllTaps();
    const std::scoped_lock lock{taps.mutex};
    if (taps.open.empty() || taps.delivering) return;
    const Record record{.text = std::string{text}, .origin = Origin(where), .kind = kind};
    taps.delivering = true;
    for (size_t i = 0; i < taps.open.size(); ++i) taps.open[i]->_listener(record);
    taps.delivering = false;
}

void Info(std::string_view text, std::source_location where) {
    Write(Kind::Log, text, where);
}

void Warning(std::string_view text, std::source_location where) {
    Write(Kind::Warning, text, where);
}

void Error(std::string_view text, std::source_location where) {
    Write(Kind::Error, text, where);
}

void EchoToStderr(bool echo) {
    echoToStderr = echo;
}

void EchoTo(std::FILE* stream) {
    TheEcho().Open(stream);
}

void Flush() {
    TheEcho().Flush();
}

void FlushOnCrash() {
    TheEcho();  // Made now, and not first in a signal handler.
    struct sigaction action {};
    action.sa_sigaction = OnCrashSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO | SA_RESETHAND;
    for (std::size_t i = 0; i < kCrashSignals.size(); ++i) {
        sigaction(kCrashSignals[i], &action, &earlierHandlers[i]);
    }
    earlierTerminate = std::set_terminate(OnTerminate);
}

Tap::Tap(std::function<void(const Record&)> listener) : _listener(std::move(listener)) {
    const std::scoped_lock lock{AllTaps().mutex};
    AllTaps().open.push_back(this);
}

Tap::~Tap() {
    const std::scoped_lock lock{AllTaps().mutex};
    std::erase(AllTaps().open, this);
}

}  // namespace orvenda::log
