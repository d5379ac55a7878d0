#include "engine/render/detail/GlSurface.h"

#include "engine/render/detail/Gl.h"

#ifdef __SANITIZE_ADDRESS__
/// What the GL driver leaves behind is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:_dri.so"; }
#endif

namespace engine {
namespace {

constexpr std::pair<SDL_GLattr, int> kContextAttributes[] = {
    {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
    {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
    {SDL_GL_CONTEXT_MINOR_VERSION, 0},
    {SDL_GL_RED_SIZE, 8},
    {SDL_GL_GREEN_SIZE, 8},
    {SDL_GL_BLUE_SIZE, 8},
    {SDL_GL_DEPTH_SIZE, 0},
};

/// The drivers to try for a window. Left to itself, SDL would settle for one that shows nothing.
const char* DisplayDrivers() { return SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11"; }

}  // namespace

GlSurface::GlSurface(Kind kind) {
    StartVideo(kind);
    for (const auto& [attribute, value] : kContextAttributes) SDL_GL_SetAttribute(attribute, value);
    window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 64, 64,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) Fail("OpenGL ES 3.0 is not available");
}

void GlSurface::StartVideo(Kind kind) {
    const bool isWindow = kind == Kind::Window;
    // In a window, SDL turns SIGINT and SIGTERM into a request to quit; offscreen nobody would be there to read it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isWindow ? "0" : "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Through GLX, a missing driver ends the process from inside Xlib instead of failing a call.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_setenv("EGL_LOG_LEVEL", "fatal", 0);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isWindow ? DisplayDrivers() : "offscreen",
                            isWindow ? SDL_HINT_NORMAL : SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display to open a window on");
}

void GlSurface::Fail(const std::string& message) {
    const std::string reason = SDL_GetError();
    Close();
    throw std::runtime_error(fmt::format("{} ({})", message, reason));
}

void GlSurface::Close() {
    gl::ForgetContext();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine
