/*
 * Owns the clocks, the scene and the services of a run, and drives each frame through its phases
 * in a fixed order. Frames advance game time by a sixtieth of a second times the time scale, and
 * physics catches up in steps of fixed length. Destruction and scene loads wait for the end of the
 * frame, after the hooks and phases.
 */
#include "engine/core/Application.h"

#include <chrono>
#include <ctime>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"

namespace engine {

Application* Application::current = nullptr;

Application::Application(AppOptions appOptions)
    : options(std::move(appOptions)),
      scene(std::make_unique<Scene>()),
      random(std::make_unique<RandomGenerator>(options.seed)) {
    // When this throws, the destructor does not run, so `current` still points to the running
    // application.
    if (current) throw std::logic_error("Another application is still running");
    current = this;
}

Application::~Application() {
    isQuitting = true;
    onQuit.Emit();
    scene->Unload(true);
    // Each service leaves the list before it is destroyed, and the list is tested anew each time,
    // so one that is made during shutdown is destroyed too.
    while (!services.empty()) {
        auto [id, service] = std::move(services.back());
        services.pop_back();
        // A replaced service is still in the list, but the slot no longer points to it.
        if (servicesById[id] == service.get()) servicesById[id] = nullptr;
    }
    current = nullptr;
}

void Application::Start() {
    if (!scene->scenes.empty()) scene->Load(0);
    scene->LoadRequested();
    onStarted.Emit();
}

void Application::Frame(bool draw) {
    auto& routines = Service<detail::RoutineRunner>();
    ++frameCount;
    delta = kFrameSeconds * timeScale;
    // Added up as a double, so that the rounding of the float delta does not build up.
    gameTime += double(timeScale) / 60;
    unsteppedTime += double(timeScale) / 60;

    On(Phase::Input).Emit();
    RunPhysicsSteps();
    On(Phase::AfterPhysics).Emit();
    scene->RunStartHooks();
    scene->RunHooks(Hook::Update);
    On(Phase::Update).Emit();
    routines.Resume(Wait::Point::Frame);
    On(Phase::Tweens).Emit();
    On(Phase::Animation).Emit();
    scene->RunHooks(Hook::LateUpdate);
    On(Phase::LateUpdate).Emit();
    On(Phase::Layout).Emit();
    if (draw) On(Phase::Draw).Emit();
    routines.Resume(Wait::Point::EndOfFrame);
    On(Phase::EndOfFrame).Emit();
    scene->DestroyDoomed();
    scene->LoadRequested();
}

void Application::RunPhysicsSteps() {
    // During the steps, Time::Delta() gives the length of a step.
    const float frameDelta = std::exchange(delta, kPhysicsStepSeconds);
    // The tolerance lets a step run when rounding leaves the sum a hair short. What remains
    // carries over to the next frame.
    while (unsteppedTime >= kPhysicsStepSeconds - kTimeTolerance) {
        unsteppedTime -= kPhysicsStepSeconds;
        scene->RunHooks(Hook::PhysicsStep);
        On(Phase::BeforePhysicsStep).Emit();
        On(Phase::PhysicsStep).Emit();
        Service<detail::RoutineRunner>().Resume(Wait::Point::PhysicsStep);
    }
    delta = frameDelta;
}

size_t Application::NewServiceId() {
    static size_t next = 0;
    return next++;
}

void* Application::Store(size_t id, std::shared_ptr<void> service) {
    if (id >= servicesById.size()) servicesById.resize(id + 1);
    // A service that this one replaces stays owned until shutdown, so references to it remain
    // valid.
    return servicesById[id] = services.emplace_back(id, std::move(service)).second.get();
}

std::string Application::Setting(const std::string& name) const {
    // An option that is set but empty still hides the environment variable.
    if (const auto found = options.settings.find(name); found != options.settings.end()) return found->second;
    const char* value = std::getenv(name.c_str());
    return value ? value : "";
}

double Application::UnixTime() const {
    // Counts frames, so the time scale does not affect it.
    if (options.startUnixTime) return *options.startUnixTime + Time::RealNow();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int Application::UtcOffset(double unixTime) const {
    if (options.utcOffsetSeconds) return *options.utcOffsetSeconds;
    const auto moment = std::time_t(unixTime);
    std::tm local{};
    return localtime_r(&moment, &local) ? int(local.tm_gmtoff) : 0;
}

void Application::SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) != paused) onPause.Emit(paused);
}

void Application::SetFocused(bool focused) {
    if (std::exchange(isFocused, focused) != focused) onFocus.Emit(focused);
}

void Application::NoteCaughtError(const std::string& message) {
    ++caughtErrors;
    // Nested errors are counted but not announced, which would otherwise recurse.
    if (std::exchange(isReportingError, true)) return;  // A listener failed in its turn.
    onCaughtError.Emit(message);
    isReportingError = false;
}

Scene& Scene::Current() { return *App().scene; }
RandomGenerator& Random() { return *App().random; }

float Time::Delta() { return App().delta; }
double Time::Now() { return App().gameTime; }
double Time::RealNow() { return App().frameCount / 60.0; }
int Time::FrameCount() { return App().frameCount; }
float Time::Scale() { return App().timeScale; }
// Negative numbers and NaN both become 0.
void Time::SetScale(float scale) { App().timeScale = scale > 0 ? scale : 0; }
float Time::StepFraction() { return Clamp01(float(App().unsteppedTime / kPhysicsStepSeconds)); }

}  // namespace engine
