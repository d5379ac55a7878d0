#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// What the system around the game offers. Without a window nothing leaves the program, and requests are only noted.
class Desktop {
public:
    static Desktop& Instance();
    /// Where a user's data for the program of that name belongs. Throws when there is no home folder.
    static std::filesystem::path DataDirFor(const std::string& program);

    /// Shows an http or https address in the browser. False, with a line in the log, for any other or on failure.
    bool OpenPage(const std::string& url);

    const std::string& LastOpenedPage() const { return lastOpenedPage; }

    /// The system's clipboard with a window; without one, a clipboard of this program's own.
    void SetClipboardText(const std::string& text);
    std::string ClipboardText() const;

    int memoryMegabytes = SystemMemoryMegabytes();

private:
    friend class Window;
    static int SystemMemoryMegabytes();

    bool hasWindow = false;
    std::string lastOpenedPage;
    std::string clipboard;
};

}  // namespace engine
