#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files. Failures throw std::system_error, whose message names the file and the cause.
namespace engine {

/// Nothing when the file does not exist. Throws, without waiting, for a folder, a FIFO, a device or a socket in its
/// place, and for a file of more than 16 MiB.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Creates missing folders. Whatever happens, a crash included, the file holds either its old or its new content.
/// Whatever stood in the file's place is replaced, except a folder, which makes it throw.
void WriteFile(const std::filesystem::path& path, std::string_view content);

/// Renames a damaged file to a name not yet in use, and returns that name.
std::filesystem::path SetAside(const std::filesystem::path& path);

}  // namespace engine
