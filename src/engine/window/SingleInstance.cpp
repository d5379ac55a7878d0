#include "engine/window/SingleInstance.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

/// Throws when there is no lock to hold, since then nothing would keep a second program out.
int OpenLock(const std::filesystem::path& file) {
    const int id = open(file.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0600);
    if (id < 0) throw std::system_error(errno, std::generic_category(), "cannot lock " + file.string());
    return id;
}

}  // namespace

SingleInstance::SingleInstance(const std::filesystem::path& dataDir)
    : mailbox(dataDir / "incoming-link"),
      lockFile(OpenLock(dataDir / ".lock")),
      // Where the file system has no locks, playing matters more.
      isFirst(flock(lockFile, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) {
    std::error_code unused;                                 // What cannot be removed is set aside when it is taken.
    if (isFirst) std::filesystem::remove(mailbox, unused);  // A link left from an earlier run was meant for that run.
}

SingleInstance::~SingleInstance() { close(lockFile); }

void SingleInstance::SendLink(const std::string& link) const { WriteFile(mailbox, link); }

std::optional<std::string> SingleInstance::TakeLink() {
    if (isMailboxBroken) return std::nullopt;
    std::optional<std::string> link;
    try {
        link = ReadFile(mailbox);
    } catch (const std::system_error& error) {
        SetAsideMailbox(error.what());
        return std::nullopt;
    }
    std::error_code error;
    return link && std::filesystem::remove(mailbox, error) ? link : std::nullopt;
}

void SingleInstance::SetAsideMailbox(std::string_view problem) {
    try {
        log::Error(fmt::format("{}; it is set aside as {}", problem, SetAside(mailbox).string()));
    } catch (const std::filesystem::filesystem_error& error) {
        log::Error(fmt::format("{}, and no more links are taken: {}", problem, error.what()));
        isMailboxBroken = true;
    }
}

}  // namespace engine
