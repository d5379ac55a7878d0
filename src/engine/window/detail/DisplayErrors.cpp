#include "engine/window/detail/DisplayErrors.h"

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <utility>

#include "engine/core/Log.h"

namespace engine::detail {
namespace {

bool isDisplayLost = false;
void (*lastWords)() = nullptr;

void NoteLoss(std::string_view cause) {
    if (!std::exchange(isDisplayLost, true)) log::Error(fmt::format("The window is gone ({}): quitting", cause));
}

int NoteError(Display* /*display*/, XErrorEvent* error) {
    NoteLoss(fmt::format("X error {}", int(error->error_code)));
    return 0;
}

/// Xlib ends the program once this returns.
int NoteClosedConnection(Display* /*display*/) {
    NoteLoss("the connection to X was closed");
    if (const auto words = std::exchange(lastWords, nullptr)) words();
    return 0;
}

}  // namespace

void CatchDisplayErrors(void (*beforeTheEnd)()) {
    // SDL loads Xlib itself, and only to show the window through X; loaded first, it stays for SDL to find.
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY);
    if (!xlib) return;
    lastWords = beforeTheEnd;
    isDisplayLost = false;
    using SetErrorHandler = XErrorHandler (*)(XErrorHandler);
    using SetIoErrorHandler = XIOErrorHandler (*)(XIOErrorHandler);
    if (const auto set = reinterpret_cast<SetErrorHandler>(dlsym(xlib, "XSetErrorHandler"))) set(NoteError);
    if (const auto set = reinterpret_cast<SetIoErrorHandler>(dlsym(xlib, "XSetIOErrorHandler")))
        set(NoteClosedConnection);
}

bool IsDisplayLost() { return isDisplayLost; }

}  // namespace engine::detail
