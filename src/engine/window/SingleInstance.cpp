#include "engine/window/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/storage/Files.h"

namespace engine {

SingleInstance::SingleInstance(const std::filesystem::path& dataDir)
    : mailbox(dataDir / "incoming-link"),
      lockFile(open((dataDir / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)),
      // Where the file system has no locks, playing matters more.
      isFirst(flock(lockFile, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) {}

SingleInstance::~SingleInstance() { close(lockFile); }

void SingleInstance::SendLink(const std::string& link) const { WriteFile(mailbox, link); }

std::optional<std::string> SingleInstance::TakeLink() const {
    const std::optional<std::string> link = ReadFile(mailbox);
    std::error_code error;
    return link && std::filesystem::remove(mailbox, error) ? link : std::nullopt;
}

}  // namespace engine
