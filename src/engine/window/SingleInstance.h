#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// Keeps two running programs from writing one saved game: the later one hands its link to the first instead.
class SingleInstance {
public:
    /// Claims the folder, which must exist, unless another has.
    explicit SingleInstance(const std::filesystem::path& dataDir);
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    ~SingleInstance();

    bool IsFirst() const { return isFirst; }
    /// Throws when the folder cannot be written.
    void SendLink(const std::string& link) const;
    /// The link that was last sent, once.
    std::optional<std::string> TakeLink() const;

private:
    std::filesystem::path mailbox;
    int lockFile;  ///< Not the folder itself, which every write locks.
    bool isFirst;
};

}  // namespace engine
