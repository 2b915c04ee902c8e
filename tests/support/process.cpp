/*
 * Starts a command in a child process, collects its output in a file and follows it to its end.
 * HasEnded stores the exit status once, and Signal, Wait and the destructor all rely on that
 * stored result.
 */
#include "support/process.hpp"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "platform/files.hpp"

namespace orvenda {

using namespace std::chrono_literals;

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

Process::Process(std::vector<std::string> command) {
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);
    const std::string outputPath = _folder / "output";

    _id = fork();
    if (_id < 0) throw std::runtime_error{"cannot start " + command.front()};
    if (_id > 0) return;

    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The descriptor itself closes on exec, while the two copies made by dup2 stay open in the
    // command.
    const int output = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    execvp(words.front(), words.data());
    // Reached only when execvp fails; _exit skips the exit handlers and buffers copied from the
    // parent.
    _exit(127);
}

Process::~Process() {
    // SIGKILL follows only if SIGTERM has not worked within a minute.
    for (const int signal : {SIGTERM, SIGKILL}) {
        Signal(signal);
        Wait();
    }
}

std::string Process::Output() const {
    return platform::ReadFile(_folder / "output").value_or("");
}

void Process::Signal(int signal) {
    // After waitpid has collected the child, its id may belong to another process.
    if (!_result) kill(_id, signal);
}

bool Process::HasEnded() {
    int status = 0;
    if (!_result && waitpid(_id, &status, WNOHANG) == _id) {
        _result = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return _result.has_value();
}

std::optional<int> Process::Wait() {
    Eventually([this] { return HasEnded(); });
    return _result;
}

}  // namespace orvenda
