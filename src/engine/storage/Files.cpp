#include "engine/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Far more than any saved file needs, and little enough to hold in memory.
constexpr size_t kMostBytes = size_t(16) << 20;

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : id(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (id >= 0) close(id);
    }

    const int id;
};

[[noreturn]] void Fail(int cause, std::string_view action, const fs::path& path, std::string_view detail = "") {
    throw std::system_error(cause, std::generic_category(),
                            fmt::format("cannot {} {}{}", action, path.string(), detail));
}

bool WriteAndSync(const fs::path& path, std::string_view content) {
    unlink(path.c_str());  // Whatever is in its place, a FIFO too, would otherwise be opened and written into.
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL);
    if (file.id < 0) return false;
    while (!content.empty()) {
        const ssize_t written = write(file.id, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return fsync(file.id) == 0;
}

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    return "a device";
}

/// Throws unless the file is a regular one of a size that can be read whole.
void CheckReadable(int file, const fs::path& path) {
    struct stat status {};
    if (fstat(file, &status) != 0) Fail(errno, "read", path);
    if (!S_ISREG(status.st_mode)) Fail(EINVAL, "read", path, fmt::format(", which is {}", KindOf(status.st_mode)));
    if (size_t(status.st_size) > kMostBytes) Fail(EFBIG, "read", path);
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    // Without O_NONBLOCK a FIFO in the file's place would hold the open until someone wrote to it.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    if (file.id < 0 && errno == ENOENT) return std::nullopt;
    if (file.id < 0) Fail(errno, "read", path);
    CheckReadable(file.id, path);
    std::string content;
    char buffer[16384];
    for (ssize_t count; (count = read(file.id, buffer, sizeof buffer)) != 0;) {
        if (count < 0 && errno != EINTR) Fail(errno, "read", path);
        if (count > 0) content.append(buffer, count);
        if (content.size() > kMostBytes) Fail(EFBIG, "read", path);  // It grew while it was read.
    }
    return content;
}

void WriteFile(const fs::path& path, std::string_view content) {
    const fs::path folderPath = fs::absolute(path).parent_path();
    std::error_code ignored;  // Opening the folder reports it.
    fs::create_directories(folderPath, ignored);
    const Descriptor folder(folderPath, O_RDONLY | O_DIRECTORY);
    if (folder.id < 0) Fail(errno, "write", path);
    flock(folder.id, LOCK_EX);  // Two running copies of the program share the temporary name.

    const fs::path temporary = path.string() + ".tmp";
    if (!WriteAndSync(temporary, content) || rename(temporary.c_str(), path.c_str()) != 0) {
        const int cause = errno;
        unlink(temporary.c_str());
        Fail(cause, "write", path);
    }
    fsync(folder.id);
}

fs::path SetAside(const fs::path& path) {
    for (int number = 1;; ++number) {
        const fs::path aside = fmt::format("{}.damaged-{}", path.string(), number);
        if (std::error_code unused; fs::exists(fs::symlink_status(aside, unused))) continue;
        fs::rename(path, aside);
        return aside;
    }
}

}  // namespace engine
