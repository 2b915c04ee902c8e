#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>

/// The client's log: a stream of records that goes to stderr and to every open `Tap`. Safe on any thread.
namespace orvenda::log {

enum class Kind : std::uint8_t { Log, Assert, Warning, Error, Exception };

struct Record {
    std::string text;    ///< May hold colour mark-up, which stderr does not show.
    std::string origin;  ///< The file, line and function that wrote it.
    Kind kind = Kind::Log;
};

void Write(Kind kind, std::string_view text, std::source_location where = std::source_location::current());
void Info(std::string_view text, std::source_location where = std::source_location::current());
void Warning(std::string_view text, std::source_location where = std::source_location::current());
void Error(std::string_view text, std::source_location where = std::source_location::current());

/// Switches the copy on stderr on or off; it starts on.
void EchoToStderr(bool echo);
/// Sends the copy to another stream than stderr. A terminal gets each line at once; a file or a pipe gets the lines in
/// blocks: at each `Flush`, at every warning or worse, when a block is full, and at exit.
void EchoTo(std::FILE* stream);
/// Writes out the lines still held back. The frame loop calls it once a frame.
void Flush();
/// Has a crash write out the lines still held back before the process ends: a signal of a fault or an abort, or
/// `std::terminate`. What handled those before goes on to do so afterwards. Call it once, early in `main`.
void FlushOnCrash();

/// Hears every record for as long as it lives, on the thread that wrote it. What a listener itself logs reaches no tap.
class Tap {
public:
    explicit Tap(std::function<void(const Record&)> listener);
    ~Tap();
    Tap(const Tap&) = delete;
    Tap& operator=(const Tap&) = delete;

private:
    friend void Write(Kind, std::string_view, std::source_location);
    std::function<void(const Record&)> _listener;
};

}  // namespace orvenda::log
