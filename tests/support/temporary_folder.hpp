#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace orvenda {

/// A new, empty folder that is removed with all its contents at the end of the scope.
class TemporaryFolder {
public:
    TemporaryFolder() {
        if (!mkdtemp(_path.data())) throw std::runtime_error{"cannot make " + _path};
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return _path; }
    std::string operator/(const std::string& name) const { return _path + "/" + name; }

private:
    std::string _path = std::filesystem::temp_directory_path() / "orvenda-test-XXXXXX";
};

}  // namespace orvenda
