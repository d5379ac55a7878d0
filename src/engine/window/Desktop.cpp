/*
 * Finds the folder for a user's data, and hands web pages and clipboard text to the system through
 * SDL. `hasWindow` decides how far a request goes: until `Window::Run` sets it, a page is only
 * noted and the clipboard is a plain string kept here.
 */
#include "engine/window/Desktop.h"

#include <SDL.h>

#include "engine/core/Application.h"

namespace engine {

Desktop& Desktop::Instance() { return App().Service<Desktop>(); }

int Desktop::SystemMemoryMegabytes() { return SDL_GetSystemRAM(); }

std::filesystem::path Desktop::DataDirFor(const std::string& program) {
    const char *data = std::getenv("XDG_DATA_HOME"), *home = std::getenv("HOME");
    // A relative XDG_DATA_HOME is passed over for HOME, so HOME=/home/ann gives
    // /home/ann/.local/share and then the program's name.
    if (data && *data == '/') return std::filesystem::path(data) / program;
    if (home && *home) return std::filesystem::path(home) / ".local/share" / program;
    throw std::runtime_error("no folder to save in: neither XDG_DATA_HOME nor HOME is set");
}

bool Desktop::OpenPage(const std::string& url) {
    // Addresses come from servers, and the system would just as soon open a local file or program.
    const bool isPage = url.starts_with("https://") || url.starts_with("http://");
    if (!isPage || (hasWindow && SDL_OpenURL(url.c_str()) != 0)) {
        log::Warning("Cannot open " + url);
        return false;
    }
    lastOpenedPage = url;
    return true;
}

void Desktop::SetClipboardText(const std::string& text) {
    clipboard = text;
    if (hasWindow && SDL_SetClipboardText(text.c_str()) != 0) log::Warning(std::string("clipboard: ") + SDL_GetError());
}

std::string Desktop::ClipboardText() const {
    if (!hasWindow || !SDL_HasClipboardText()) return clipboard;
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    // SDL returns a buffer that the caller has to free, hence the copy first.
    SDL_free(text);
    return copy;
}

}  // namespace engine
