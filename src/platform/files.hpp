#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvenda::platform {

/// A file as its folder lists it.
struct FileEntry {
    std::string name;  ///< Without the folder's path.
    std::uintmax_t bytes = 0;
    std::int64_t lastUsed = 0;  ///< Greater is later. Only entries of one `Files` compare.
};

/// Whole files in the data folder, which only their owner may read. Safe on any thread.
///
/// A path is relative, such as "Gifts/rose.png". One that is not (see `IsDataPath`) names no file: it cannot be read
/// or written.
class Files {
public:
    virtual ~Files() = default;

    /// Whether anything stands at the path: a file, or a folder or link in the way of one.
    virtual bool Exists(std::string_view path) const = 0;
    /// Whether a symbolic link stands at the path, which `Read` would follow wherever it leads.
    virtual bool IsLink(std::string_view path) const = 0;
    /// Nothing when the file is missing or cannot be read.
    virtual std::optional<std::string> Read(std::string_view path) const = 0;
    /// Replaces the file in one step, so that a crash leaves the old bytes or the new, and makes missing folders.
    /// A failure is logged and gives false.
    virtual bool Write(std::string_view path, std::string_view bytes) = 0;

    /// The files directly in a folder; nothing when it is missing.
    virtual std::vector<FileEntry> List(std::string_view folder) const = 0;
    /// Notes that the file has been used now. Writing it does so too.
    virtual void Touch(std::string_view path) = 0;
    /// False when no file was there, or it cannot be removed.
    virtual bool Remove(std::string_view path) = 0;
};

/// A file being written is first a draft of this name and a few letters, in the file's own folder.
inline constexpr std::string_view kDraftPrefix = ".draft-";

/// Whether `path` stays inside the data folder and is not one of its drafts: it has no NUL, no step that is empty, "."
/// or "..", and none that begins with `kDraftPrefix`.
bool IsDataPath(std::string_view path);

/// Opens the data folder, and makes it when it is missing; removes the drafts of files whose writing a crash cut short.
/// Throws `std::runtime_error` when that fails.
std::unique_ptr<Files> OpenFiles(const std::string& dataFolder);

/// The bytes of any file on the machine; nothing when it cannot be read. Safe on any thread.
std::optional<std::string> ReadFile(const std::string& path);

}  // namespace orvenda::platform
