#include "platform/log.hpp"

#include <fmt/core.h>

#include <array>
#include <atomic>
#include <cstdio>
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
class Echo {
public:
    void Write(Kind kind, const std::string& line) {
        const std::scoped_lock lock{_mutex};
        if (!_stream) Open(stderr);
        _pending += line;
        if (_isTerminal || kind != Kind::Log || _pending.size() >= kBlock) FlushLocked();
    }

    void Flush() {
        const std::scoped_lock lock{_mutex};
        FlushLocked();
    }

    void Open(std::FILE* stream) {
        FlushLocked();
        _stream = stream;
        _isTerminal = isatty(fileno(stream)) != 0;
        if (!_isFlushedAtExit) std::atexit([] { log::Flush(); });
        _isFlushedAtExit = true;
    }

private:
    static constexpr size_t kBlock = 16 * 1024;

    void FlushLocked() {
        if (_pending.empty() || !_stream) return;
        std::fwrite(_pending.data(), 1, _pending.size(), _stream);
        std::fflush(_stream);
        _pending.clear();
    }

    std::mutex _mutex;
    std::FILE* _stream = nullptr;
    bool _isTerminal = false;
    bool _isFlushedAtExit = false;
    std::string _pending;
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

Tap::Tap(std::function<void(const Record&)> listener) : _listener(std::move(listener)) {
    const std::scoped_lock lock{AllTaps().mutex};
    AllTaps().open.push_back(this);
}

Tap::~Tap() {
    const std::scoped_lock lock{AllTaps().mutex};
    std::erase(AllTaps().open, this);
}

}  // namespace orvenda::log
