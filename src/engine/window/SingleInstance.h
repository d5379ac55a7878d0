#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Keeps two running programs from writing one saved game: the later one hands its link to the first instead.
class SingleInstance {
public:
    /// Claims the folder, which must exist, unless another has. Throws when its lock file cannot be opened.
    explicit SingleInstance(const std::filesystem::path& dataDir);
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    ~SingleInstance();

    bool IsFirst() const { return isFirst; }
    /// Throws when the folder cannot be written.
    void SendLink(const std::string& link) const;
    /// The link that was last sent, once. Anything but a file in its place is set aside, with one line in the log.
    std::optional<std::string> TakeLink();

private:
    void SetAsideMailbox(std::string_view problem);

    std::filesystem::path mailbox;
    int lockFile;  ///< Not the folder itself, which every write locks.
    bool isFirst;
    bool isMailboxBroken = false;  ///< It could not be set aside either, so reading it again would only fail again.
};

}  // namespace engine
