#pragma once

#include <SDL.h>

#include <string>

namespace engine {

/// An OpenGL ES 3 context and the surface it draws on, current for as long as it lives. One exists at a time.
class GlSurface {
public:
    enum class Kind {
        Window,     ///< Hidden until its owner shows it.
        Offscreen,  ///< Needs no display.
    };

    /// Throws a message of one line when there is no display or no GL.
    explicit GlSurface(Kind kind);
    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;
    ~GlSurface() { Close(); }

    static bool Exists() { return SDL_WasInit(SDL_INIT_VIDEO) && SDL_GL_GetCurrentContext(); }
    SDL_Window* Handle() const { return window; }

private:
    void StartVideo(Kind kind);
    [[noreturn]] void Fail(const std::string& message);
    void Close();

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

}  // namespace engine
