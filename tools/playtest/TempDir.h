/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it, contents
 * included, on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

namespace vorrkal::playtest {

/// An empty folder that is removed with this object.
class TempDir {
public:
    TempDir() {
        std::string name = std::filesystem::temp_directory_path() / "vorrkal-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make a temporary folder");
        path = name;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    TempDir(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace vorrkal::playtest
