#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/temporary_folder.hpp"

namespace orvenda {

/// Polls in real time until `condition` holds; false when it still does not after a minute.
bool Eventually(const std::function<bool()>& condition);

/// A running command, found on the PATH. It is ended at the end of the scope, or with the test's own process.
class Process {
public:
    explicit Process(std::vector<std::string> command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t Id() const { return _id; }
    /// All that it has written to stdout and stderr so far.
    std::string Output() const;
    void Signal(int signal);
    bool HasEnded();
    /// Its exit code, or minus the signal that killed it; nothing when it does not end `Eventually`.
    std::optional<int> Wait();

private:
    TemporaryFolder _folder;
    pid_t _id = 0;
    std::optional<int> _result;
};

}  // namespace orvenda
