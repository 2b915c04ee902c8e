/*
 * Keeps whole files under one root folder, with errors reported as return values once the folder
 * is open. `DataFolder` passes every path through `IsDataPath` before joining it to the root.
 * Writes go to a draft beside the target that is then renamed over it, and `OpenFiles` sweeps up
 * drafts left from earlier runs before it hands out the folder. `ReadFile` takes any path and
 * serves `Read` too.
 */
#include "platform/files.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/log.hpp"

namespace orvenda::platform {
namespace {

namespace fs = std::filesystem;

/// Closes a file descriptor at the end of its scope.
class Descriptor {
public:
    // Takes the result of an open call as it is; a negative number means failure, and then nothing
    // is closed.
    explicit Descriptor(int number) : _number(number) {}
    ~Descriptor() {
        if (IsOpen()) close(_number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }

private:
    int _number;
};

std::error_code LastError() {
    return {errno, std::generic_category()};
}

bool WriteAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take only part of the bytes, so the rest goes round again, as does a call
        // interrupted by a signal.
        const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

std::error_code Replace(const fs::path& target, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    if (error) return error;

    // The draft lies in the target's folder because a rename is atomic only within one file
    // system. `mkostemp` overwrites the six X's in place.
    std::string draft = (target.parent_path() / (std::string{kDraftPrefix} + "XXXXXX")).string();
    const Descriptor file{mkostemp(draft.data(), O_CLOEXEC)};  // Made readable by its owner only.
    if (!file.IsOpen()) return LastError();
    // The order matters: the bytes reach the disk before the rename, or a crash could leave the
    // new name on an empty file. The first failure skips the remaining steps.
    if (!WriteAll(file, bytes) || fdatasync(file.Number()) != 0 || rename(draft.c_str(), target.c_str()) != 0) {
        // Taken before `unlink`, which may change `errno`.
        error = LastError();
        unlink(draft.c_str());
    }
    return error;
}

/// A draft that a crash left would stay for ever, since every draft has a name of its own.
void SweepDrafts(const fs::path& root) {
    std::error_code error;
    const auto options = fs::directory_options::skip_permission_denied;
    for (fs::recursive_directory_iterator entry{root, options, error}, end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().filename().string().starts_with(kDraftPrefix) && entry->is_regular_file(error)) {
            fs::remove(entry->path(), error);
        }
        // One entry that cannot be examined or removed does not end the sweep.
        error.clear();
    }
}

class DataFolder final : public Files {
public:
    explicit DataFolder(fs::path root) : _root(std::move(root)) {}

    bool Exists(std::string_view path) const override {
        std::error_code ignored;
        // The status is that of a link itself, so a dangling link exists. A path whose status
        // cannot be read counts as existing too, since only a definite "not found" gives false.
        return IsDataPath(path) && fs::symlink_status(_root / path, ignored).type() != fs::file_type::not_found;
    }

    bool IsLink(std::string_view path) const override {
        std::error_code ignored;
        return IsDataPath(path) && fs::is_symlink(fs::symlink_status(_root / path, ignored));
    }

    std::optional<std::string> Read(std::string_view path) const override {
        return IsDataPath(path) ? ReadFile(_root / path) : std::nullopt;
    }

    bool Write(std::string_view path, std::string_view bytes) override {
        const std::error_code error =
            IsDataPath(path) ? Replace(_root / path, bytes) : std::make_error_code(std::errc::invalid_argument);
        if (error) log::Error(fmt::format("Cannot write {} in {}: {}", path, _root.string(), error.message()));
        return !error;
    }

    std::vector<FileEntry> List(std::string_view folder) const override {
        std::vector<FileEntry> entries;
        std::error_code error;
        if (!IsDataPath(folder)) return entries;
        for (fs::directory_iterator entry{_root / folder, error}, end; !error && entry != end; entry.increment(error)) {
            const std::string name = entry->path().filename();
            if (name.starts_with(kDraftPrefix) || !entry->is_regular_file(error)) continue;
            const auto bytes = entry->file_size(error);
            const auto time = entry->last_write_time(error);
            // A file that vanishes between being listed and being measured is left out.
            if (!error) entries.push_back({name, bytes, time.time_since_epoch().count()});
            error.clear();
        }
        return entries;
    }

    void Touch(std::string_view path) override {
        // Null times mean now, and they set the modification time that `List` reports as
        // `lastUsed`.
        if (IsDataPath(path)) utimensat(AT_FDCWD, (_root / path).c_str(), nullptr, 0);
    }

    bool Remove(std::string_view path) override { return IsDataPath(path) && unlink((_root / path).c_str()) == 0; }

private:
    fs::path _root;
};

}  // namespace

bool IsDataPath(std::string_view path) {
    if (path.find('\0') != std::string_view::npos) return false;
    for (;;) {
        // Checks one step at a time: "Gifts/rose.png" passes as "Gifts" and "rose.png", while
        // "/etc", "a//b" and "a/" each yield an empty step and fail.
        const size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        if (step.empty() || step == "." || step == ".." || step.starts_with(kDraftPrefix)) return false;
        if (slash == std::string_view::npos) return true;
        path.remove_prefix(slash + 1);
    }
}

std::unique_ptr<Files> OpenFiles(const std::string& dataFolder) {
    std::error_code error;
    // Only a folder made here gets its permissions set; one that already existed keeps its own.
    if (fs::create_directories(dataFolder, error)) fs::permissions(dataFolder, fs::perms::owner_all, error);
    if (!error && access(dataFolder.c_str(), W_OK | X_OK) != 0) error = LastError();
    if (error) throw std::runtime_error{fmt::format("cannot use the data folder {}: {}", dataFolder, error.message())};
    SweepDrafts(dataFolder);
    // An absolute root keeps its meaning if the working directory changes later.
    return std::make_unique<DataFolder>(fs::absolute(dataFolder));
}

std::optional<std::string> ReadFile(const std::string& path) {
    const Descriptor file{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    struct stat facts {};
    if (!file.IsOpen() || fstat(file.Number(), &facts) != 0) return std::nullopt;

    std::string bytes;
    // The size is only a hint: files under /sys may report more than they hold, so the loop reads
    // until the end.
    if (S_ISREG(facts.st_mode)) bytes.reserve(static_cast<size_t>(facts.st_size));
    std::array<char, 1U << 16U> chunk;
    for (;;) {
        const ssize_t count = read(file.Number(), chunk.data(), chunk.size());
        if (count == 0) return bytes;
        // An error midway discards what was read, so a caller never gets part of a file. A folder
        // opens but fails here.
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(chunk.data(), static_cast<size_t>(count));
    }
}

}  // namespace orvenda::platform
