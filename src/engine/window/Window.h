#pragma once

#include <memory>
#include <string>

union SDL_Event;

namespace engine {

class Application;
class GlSurface;

/// A portrait window that fits the desktop. Open it before the application is made, and close it after.
class Window {
public:
    /// `iconAsset` is an SVG. Throws a message of one line when there is no display or no GL.
    Window(const std::string& title, const std::string& iconAsset);
    ~Window();

    /// Starts the application and plays it until the window is closed or destroyed, SIGINT, SIGTERM or SIGHUP arrives,
    /// or it asks to quit.
    void Run(Application& app);

private:
    static std::unique_ptr<GlSurface> OpenSurface();
    void FitDesktop();
    void MeasureScreen();
    void Draw();
    void Handle(const SDL_Event& event);
    void HandlePointer(const SDL_Event& event);

    std::unique_ptr<GlSurface> surface;
};

}  // namespace engine
