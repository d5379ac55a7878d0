#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Subject.h"
#include "engine/core/Time.h"

namespace engine {

class RandomGenerator;
class Scene;

struct AppOptions {
    /// Where saves live.
    std::filesystem::path dataDir;
    uint64_t seed = 0;
    /// Seconds since 1970 (UTC) at the start. When set, the wall clock runs on with the frames instead of the system's.
    std::optional<double> startUnixTime;
    /// Seconds east of UTC; when unset, the system's zone.
    std::optional<int> utcOffsetSeconds;
    /// The link that launched the program, if any.
    std::string launchLink;
    /// Looked at before the environment.
    std::map<std::string, std::string> settings;
};

/// The points of a frame at which the engine's systems work, in order.
enum class Phase {
    Input,
    BeforePhysicsStep,  ///< Each step, after the components' step hooks.
    PhysicsStep,        ///< Each step: solve, then contact notices.
    AfterPhysics,       ///< Each frame, however many steps it had.
    Update,             ///< After the components' updates, before routines.
    Tweens,
    Animation,
    LateUpdate,  ///< After the components' late updates.
    Layout,
    Draw,        ///< Only in frames that are drawn.
    EndOfFrame,  ///< After end-of-frame waits, before destruction and scene loads.
    Count,
};

/// One run of the program: its clocks, its scene and its services. There is one at a time.
class Application {
public:
    explicit Application(AppOptions options);
    /// Sends the quit notice, unloads everything, then destroys the services, the last made first.
    ~Application();
    static bool Exists() { return current; }

    /// Loads scene 0 if there is one, then runs the start-up hooks.
    void Start();
    /// One logic frame.
    void Frame(bool draw = false);
    Subject<>& On(Phase phase) { return phases[size_t(phase)]; }

    /// The one `T` of this run, made on first use: engine systems, data assets, long-lived game services.
    template <class T>
    T& Service() {
        T* found = FindService<T>();
        return found ? *found : Provide(std::shared_ptr<T>(new T));
    }
    /// Installs or replaces the service; use it for an interface.
    template <class T>
    T& Provide(std::shared_ptr<T> service) {
        return *static_cast<T*>(Store(ServiceId<T>(), std::move(service)));
    }
    template <class T>
    T* FindService() const {
        const size_t id = ServiceId<T>();
        return id < servicesById.size() ? static_cast<T*>(servicesById[id]) : nullptr;
    }

    const AppOptions& Options() const { return options; }
    const std::filesystem::path& DataDir() const { return options.dataDir; }
    /// From the options or the environment; empty when it is not set.
    std::string Setting(const std::string& name) const;
    /// The wall clock, in seconds since 1970 (UTC).
    double UnixTime() const;
    /// Seconds that local time is ahead of UTC at that moment.
    int UtcOffset(double unixTime) const;

    /// Start-up hooks: run once, after the first scene's creation hooks.
    Subject<> onStarted;
    Subject<bool> onPause;
    Subject<bool> onFocus;
    /// Sent once, while everything is still alive.
    Subject<> onQuit;
    /// A link opened the running program.
    Subject<const std::string&> onLink;
    /// Send their notice when the state changes.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    bool IsPaused() const { return isPaused; }
    void RequestQuit() { isQuitRequested = true; }
    bool IsQuitRequested() const { return isQuitRequested; }
    bool IsQuitting() const { return isQuitting; }

    /// An exception from game code was caught and logged.
    Subject<const std::string&> onCaughtError;
    void NoteCaughtError(const std::string& message);
    int CaughtErrorCount() const { return caughtErrors; }

private:
    friend Application& App();
    friend RandomGenerator& Random();
    friend class Scene;
    friend struct Time;

    template <class T>
    static size_t ServiceId() {
        static const size_t id = NewServiceId();
        return id;
    }
    static size_t NewServiceId();
    void* Store(size_t id, std::shared_ptr<void> service);
    void RunPhysicsSteps();

    static Application* current;

    AppOptions options;
    std::array<Subject<>, size_t(Phase::Count)> phases;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<RandomGenerator> random;
    std::vector<void*> servicesById;
    std::vector<std::pair<size_t, std::shared_ptr<void>>> services;

    int frameCount = 0;
    float timeScale = 1;
    float delta = kFrameSeconds;
    double gameTime = 0;
    double unsteppedTime = 0;
    int caughtErrors = 0;
    bool isReportingError = false;
    bool isPaused = false;
    bool isFocused = true;
    bool isQuitRequested = false;
    bool isQuitting = false;
};

inline Application& App() {
    if (!Application::current) throw std::logic_error("No application is running");
    return *Application::current;
}

inline Subject<>& EveryFrame() { return App().On(Phase::Update); }
inline Subject<>& EveryLateFrame() { return App().On(Phase::LateUpdate); }
inline Subject<>& EveryPhysicsStep() { return App().On(Phase::BeforePhysicsStep); }

}  // namespace engine
