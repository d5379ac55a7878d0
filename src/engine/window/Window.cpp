/*
 * Runs the game in an SDL window: it opens and sizes the window, then turns a loop that polls
 * events, steps the application and keeps time. Handle passes events to the application or, as
 * text, keys and touches, to Input; touches are scaled by the canvas size of Screen, whose
 * measures the loop refreshes on its way. Draw is subscribed to the application's draw phase
 * rather than called by the loop. A quit event, a hang-up and a lost display all end in
 * RequestQuit.
 */
#include "engine/window/Window.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Assets.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/detail/FramePainter.h"
#include "engine/render/detail/GlSurface.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/window/Desktop.h"
#include "engine/window/FrameLog.h"
#include "engine/window/FramePacer.h"
#include "engine/window/detail/DisplayErrors.h"

namespace engine {
namespace {

// Cannot clash with a real finger, since HandlePointer masks those ids to 0 or above.
constexpr int kMouseFinger = -1;

/// Set by the handler of SIGHUP, which may do little else. SDL itself turns SIGINT and SIGTERM into a quit.
volatile std::sig_atomic_t isHangUpReceived = 0;

/// While it lives, a closed terminal ends the game as quitting does, saving, in place of killing it.
class QuitOnHangUp {
public:
    QuitOnHangUp() {
        // Cleared before the handler is in place, so a hang-up from an earlier run does not end
        // this one at once.
        isHangUpReceived = 0;
        struct sigaction action {};
        action.sa_handler = [](int) { isHangUpReceived = 1; };
        action.sa_flags = SA_RESTART;
        sigaction(SIGHUP, &action, &usual);
    }
    QuitOnHangUp(const QuitOnHangUp&) = delete;
    ~QuitOnHangUp() { sigaction(SIGHUP, &usual, nullptr); }

private:
    struct sigaction usual {};
};

void SetIcon(SDL_Window* window, Bitmap icon) {
    // The surface borrows the pixels of `icon`, four bytes each, so `icon` must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

/// `fromTopLeft` is in fractions of the window.
void Touch(int finger, TouchPhase phase, Vec2 fromTopLeft) {
    // SDL measures y down from the top, the canvas up from the bottom: on a canvas of 1080 by
    // 1920, (0.25, 0.1) becomes (270, 1728).
    Input::Instance().Touch(finger, phase, Vec2{fromTopLeft.x, 1 - fromTopLeft.y} * Screen::Instance().CanvasSize());
}

void HandleWindowChange(int change) {
    if (change == SDL_WINDOWEVENT_FOCUS_GAINED) App().SetFocused(true);
    if (change == SDL_WINDOWEVENT_FOCUS_LOST) App().SetFocused(false);
}

void HandleKey(SDL_Keycode code) {
    constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_RETURN, Key::Enter}, {SDLK_LEFT, Key::Left}, {SDLK_RIGHT, Key::Right}};
    for (const auto& [known, key] : kKeys) {
        if (code == known) Input::Instance().onKey.Emit(key);
    }
}

/// For when the application cannot be ended in order: what its end would save.
void SaveAsQuitting() {
    if (!Application::Exists() || App().IsQuitting()) return;
    // Emitted before the save, so that preferences set by its subscribers are written too.
    App().onQuit.Emit();
    PreferenceStore::Instance().Save();
}

}  // namespace

Window::Window(const std::string& title, const std::string& iconAsset) : surface(OpenSurface()) {
    SDL_SetWindowTitle(surface->Handle(), title.c_str());
    SetIcon(surface->Handle(), Bitmap::FromSvg(ReadAsset(iconAsset), 128));
    FitDesktop();
    SDL_GL_SetSwapInterval(0);  // The loop keeps its own time, whatever the display's rate.
    SDL_ShowWindow(surface->Handle());
    // Some drivers learn the window's size only from a swap.
    gl::Clear({0, 0, 0});
    SDL_GL_SwapWindow(surface->Handle());
}

// Defaulted here, where GlSurface is a complete type, as unique_ptr needs in order to delete it.
Window::~Window() = default;

std::unique_ptr<GlSurface> Window::OpenSurface() {
    detail::CatchDisplayErrors(SaveAsQuitting);
    return std::make_unique<GlSurface>(GlSurface::Kind::Window);
}

void Window::FitDesktop() {
    SDL_Window* window = surface->Handle();
    // These values stand if SDL cannot tell the usable area.
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &desktop);
    int top = 0, left = 0, bottom = 0, right = 0;  // Before it shows, only some window managers know its frame.
    SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
    // As tall as the desktop allows, in the shape of a phone held upright.
    const int height = std::max(std::min(desktop.h - top - bottom, (desktop.w - left - right) * 16 / 9), 320);
    // On a desktop of 1920 by 1040 with borders of 30 above and 10 below, the height is 1000,
    // since the width would allow 3413, and the width is 9000 / 16 = 562.
    const int width = height * 9 / 16;
    SDL_SetWindowMinimumSize(window, 180, 320);
    SDL_SetWindowSize(window, width, height);
    // SDL places the client area, not the frame, so `top` leaves room for the title bar.
    SDL_SetWindowPosition(window, desktop.x + (desktop.w - width) / 2, desktop.y + top);
}

void Window::Run(Application& app) {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    // Set before the application starts, as is the screen's size, so that code run by Start
    // already finds both.
    Desktop::Instance().hasWindow = true;
    MeasureScreen();
    app.On(Phase::Draw).Subscribe(Owner::None(), [this] { Draw(); });
    Audio::Instance().OpenDevice();
    app.Start();

    const QuitOnHangUp hangUp;
    FrameLog frameLog(app.Setting("VORRKAL_FRAME_LOG"));
    std::string loadedScene;
    const Subscription sceneLoads =
        Scene::Current().onLoaded.Subscribe(Owner::None(), [&] { loadedScene = Scene::Current().Name(); });
    FramePacer pacer;
    const auto start = Clock::now();
    while (!app.IsQuitRequested()) {
        // Each wake-up is counted from `start`, so a late one does not push back those after it.
        std::this_thread::sleep_until(start + Seconds(pacer.NextFrameTime()));
        frameLog.BeginPicture();
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        // Checked right after polling and before any frame, so this loop runs no more frames once
        // the display is lost.
        if (isHangUpReceived || detail::IsDisplayLost()) return app.RequestQuit();
        MeasureScreen();
        app.SetPaused(SDL_GetWindowFlags(surface->Handle()) & SDL_WINDOW_MINIMIZED);
        // Taken even while paused, so the frames of a long pause are dropped rather than run in a
        // burst afterwards. With 3 taken and the clock at 0.11 s, floor(6.6) + 1 - 3 = 4 are due.
        const int due = pacer.TakeDueFrames(Seconds(Clock::now() - start).count());
        // With 3 due, `frames` is 2, 1 and 0 inside the loop, so only the last call passes true. A
        // pause that begins in one of them drops the rest.
        for (int frames = due; frames-- > 0 && !app.IsPaused();) app.Frame(frames == 0);
        // The name is cleared as it is logged, so one load shows on one line.
        if (due > 0) frameLog.EndPicture(due, std::exchange(loadedScene, {}));
    }
    sceneLoads.End();
}

void Window::MeasureScreen() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(surface->Handle(), &width, &height);
    Screen::Instance().width = std::max(width, 1);
    Screen::Instance().height = std::max(height, 1);
    float diagonalDpi = 0;
    const int display = SDL_GetWindowDisplayIndex(surface->Handle());
    // A density of 0 stands for unknown.
    Screen::Instance().dpi = SDL_GetDisplayDPI(display, &diagonalDpi, nullptr, nullptr) == 0 ? diagonalDpi : 0;
}

void Window::Draw() {
    App().Service<FramePainter>().Paint().CopyToWindow();
    SDL_GL_SwapWindow(surface->Handle());
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return App().RequestQuit();
        case SDL_WINDOWEVENT: return HandleWindowChange(event.window.event);
        // Typed characters come this way, with keyboard layout and input method applied; HandleKey
        // only deals with editing keys.
        case SDL_TEXTINPUT: return Input::Instance().onText.Emit(event.text.text);
        case SDL_KEYDOWN: return HandleKey(event.key.keysym.sym);
        default: return HandlePointer(event);
    }
}

void Window::HandlePointer(const SDL_Event& event) {
    const auto mouse = [&](TouchPhase phase, int x, int y) {
        glm::ivec2 size;
        SDL_GetWindowSize(surface->Handle(), &size.x, &size.y);
        // Half a unit is added to aim at the middle of the pixel: x = 0 in a width of 100 gives
        // 0.005. Mouse positions are in window units, which can differ from drawable pixels, so
        // the window's size divides them.
        Touch(kMouseFinger, phase, (Vec2{x, y} + 0.5f) / Vec2(size));
    };
    const auto button = [&](TouchPhase phase) {
        if (event.button.button == SDL_BUTTON_LEFT) mouse(phase, event.button.x, event.button.y);
    };
    const auto finger = [&](TouchPhase phase) {
        // SDL's ids have 64 bits; the mask keeps the low 31, so the result fits an int and is not
        // negative.
        Touch(int(event.tfinger.fingerId & INT32_MAX), phase, {event.tfinger.x, event.tfinger.y});
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: return button(TouchPhase::Down);
        case SDL_MOUSEBUTTONUP: return button(TouchPhase::Up);
        case SDL_MOUSEMOTION: return mouse(TouchPhase::Move, event.motion.x, event.motion.y);
        case SDL_FINGERDOWN: return finger(TouchPhase::Down);
        case SDL_FINGERUP: return finger(TouchPhase::Up);
        case SDL_FINGERMOTION: return finger(TouchPhase::Move);
    }
}

}  // namespace engine
