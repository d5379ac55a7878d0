/*
 * Blows balls along a road with a repeating script of gusts, and swaps a small storm for a big one
 * while it does. The first ball that is no clone starts the wind: a routine then sets the force
 * and direction of each gust, and the physics step pushes the listed balls with them. The wind
 * ends for good when a ball reaches the exit or the swarm stalls. isActive and isExit carry this
 * state between the triggers, the routine and the physics step, and neither is reset here.
 */
#include "level/items/weather/WindArea.h"

#include "engine/render/Camera.h"
#include "foundation/events/GameEvents.h"
#include "foundation/log/TamberLogger.h"
#include "foundation/scheduling/Run.h"
#include "level/data/ItemSettings.h"
#include "level/triggers/BallTrigger.h"
#include "session/camera/CameraMovement.h"
#include "session/hub/GameStatusHandler.h"

namespace vorrkal {
namespace {

/// The length of the entry box, in the template's units, stands for 75 units of road.
constexpr float kUnitsPerBoxLength = 75;
// Hiding comes half a second after a storm's fade is over, so a storm does not vanish while still
// visible.
constexpr float kStormSeconds = 1, kHideAfter = 1.5f;
constexpr float kWindFov = 90;
constexpr float kForceScale = 100;
/// Units along the road, and seconds, below and after which a swarm counts as held by the wind.
constexpr float kStallHeadway = 1, kStallSeconds = 2;
/// A gust's force at which the storm shows in full.
constexpr float kFullStormForce = 15;

}  // namespace

// The storm

void StormManager::Initialize() {
    // A second pass would list each renderer twice, and two fades would then drive one opacity.
    // Until the first pass the strength setters do nothing.
    if (std::exchange(initialized, true)) return;
    for (const auto& renderer : renderers) materials.push_back({renderer, {}});
    for (const auto& renderer : windParticles) windMaterials.push_back({renderer, {}});
}

void StormManager::Fade(std::vector<Faded>& parts, float value, float time) {
    for (Faded& part : parts) {
        // The old fade must stop before the new one starts, or both would write the same opacity.
        // The new one sets out from the present opacity, so an interrupted fade does not jump.
        part.fade.Kill();
        if (!part.renderer) continue;
        part.fade = tween::Value<float>(part.renderer, part.renderer->Opacity(), value, time,
                                        [renderer = part.renderer](float strength) { renderer->SetOpacity(strength); });
    }
}

void StormManager::SetStormStrenght(float value, float time) {
    if (initialized) Fade(materials, value, time);
}

void StormManager::SetWindMatStrenght(float value, float time) {
    if (initialized) Fade(windMaterials, value, time);
}

void StormManager::SetAllStormStrenght(float value, float time) {
    SetStormStrenght(value, time);
    SetWindMatStrenght(value, time);
}

void StormManager::SetParticleSize(float size) {
    for (const auto& particle : {windParticle, leavesParticle}) {
        if (!particle) continue;
        particle->settings.box = {size, 10, 1};
    }
    // Rates grow with the area to keep the density even: a size of 90 gives 2.7 for the wind, 18
    // for the leaves, and a radius of 14 and a rate of 35 for the clouds.
    if (windParticle) windParticle->settings.rate = size * 0.03f;
    if (leavesParticle) leavesParticle->settings.rate = size * 0.2f;
    if (!cloudParticle) return;
    cloudParticle->settings.radius = size * 14 / 90;
    cloudParticle->settings.rate = size * 35 / 90;
}

void StormManager::RotateDirection(float direction) {
    tween::LocalRotate(this, *particlesParent, {0, direction, 0}, 0.05f).SetDelay(0.45f);
}

// The wind area

std::string WindArea::GetData() const {
    return ToJsonText(WindAreaData{areaSize, windAreaForces, windComingCollider->transform.LocalPosition()});
}

void WindArea::SetData(const std::string& text) {
    const WindAreaData data = ReadItemSettings(text, FromJsonText<WindAreaData>(GetData()));
    areaSize = data.AreaSize > 0 ? data.AreaSize : 75;
    windAreaForces = data.WindAreaForces;
    windComingCollider->transform.SetLocalPosition(data.WindComingColliderPos);
    windIndicator->gameObject.SetActive(false);
    SetSizes();
}

void WindArea::SetSizes() {
    // An area of 150 gives a length of 2: the entry box spans 0 to 2 around its center at 1. An
    // exit box 0.4 long is centered at 2.2, so it begins exactly where the entry ends. The storms
    // stand in the middle, at 1.
    const float length = areaSize / kUnitsPerBoxLength;
    enterCollider->SetSize({1, 1, length});
    enterCollider->SetCenter({0, 0.5f, length / 2});
    const float exitLength = exitCollider->Size().z;
    exitCollider->SetCenter({0, 0.5f, length / 2 + length / 2 + exitLength / 2});
    for (const auto& storm : {smallStormManager, bigStormManager}) {
        storm->SetParticleSize(areaSize);
        storm->transform.Parent()->SetLocalPosition({0, 0, length / 2});
    }
    windIndicator->SetLocalEulerAngles({0, windDirection, 0});
    for (const auto& storm : {smallStormManager, bigStormManager}) storm->RotateDirection(windDirection);
}

void WindArea::OnStart() {
    // The next aim begins a new throw: the balls that were blown are forgotten.
    Bus().Subscribe<GameEvents::OnAimBall>(this, [this] { enteredBalls.clear(); });
    stormCameraEffectMat->SetOpacity(0);
    OnBall(enterCollider->TriggerEntered(), this, [this](Ball& ball) { OnBallEnter(ball); });
    OnBall(exitCollider->TriggerEntered(), this, [this](Ball& ball) { OnBallExit(ball); });
    OnBall(windComingCollider->TriggerEntered(), this, [this](Ball& ball) {
        // The clone test comes first, so a clone does not use up the one notice.
        if (ball.IsCloneBall() || std::exchange(windComingTriggered, true)) return;
        Bus().Fire<GameEvents::OnWindComingTriggered>();
    });
    for (const auto& storm : {smallStormManager, bigStormManager}) storm->Initialize();
    smallStormManager->SetAllStormStrenght(1, 0.1f);
    bigStormManager->SetAllStormStrenght(0, 0.1f);
}

void WindArea::OnBallEnter(Ball& ball) {
    // A ball listed twice would be pushed twice in each step.
    if (ball.IsCloneBall() || isExit || IsListed(enteredBalls, ball)) return;
    if (!isActive) StartWind();
    enteredBalls.emplace_back(ball);
}

void WindArea::StartWind() {
    // Must precede the routine, whose loop runs only while isActive is true.
    isActive = true;
    directionCoroutine = StartRoutine(DirectionChangeCoroutine());
    smallStormManager->SetAllStormStrenght(0, kStormSeconds);
    Run::After(this, kHideAfter, [this] { smallStormManager->gameObject.SetActive(false); });
    bigStormManager->gameObject.SetActive(true);
    bigStormManager->SetAllStormStrenght(1, kStormSeconds);
    Hub().CameraMovement().SetFOV(kWindFov, kStormSeconds, Ease::InOutSine);
    if (Camera* camera = Camera::Main()) {
        Transform& overlay = stormCameraEffect->transform;
        // The parent comes first, since the local values below are meant relative to the camera.
        overlay.SetParent(camera->transform);
        overlay.SetLocalPosition({});
        overlay.SetLocalScale(Vec3{1});
        overlay.SetLocalRotation({});
    }
    stormCameraEffect->SetActive(true);
    BlendOverlay(1, kStormSeconds);
    Bus().Fire<GameEvents::OnWindEnter>();
}

void WindArea::BlendOverlay(float to, float seconds) {
    overlayBlend.Kill();
    overlayBlend = tween::Value<float>(this, stormCameraEffectMat->Opacity(), to, seconds, [this](float blend) {
        if (stormCameraEffectMat) stormCameraEffectMat->SetOpacity(blend);
    });
}

void WindArea::OnPhysicsStep() {
    if (!isActive || isExit) return;
    // A force of 5 with a step of 0.02 seconds gives a push of 10.
    const Vec3 push = windIndicator->Forward() * force * kForceScale * kPhysicsStepSeconds;
    // With no ball listed this value goes into headway, so the first ball of the next throw counts
    // as progress at any distance.
    float farthest = -INFINITY;
    for (const auto& ball : enteredBalls) {
        if (!ball) continue;
        ball->Body().AddForce(push);
        farthest = std::max(farthest, ball->distance);
    }
    // A swarm that the gusts hold inside would never come to rest, and the throw would never end: the storm gives up
    // once the farthest blown ball has made no headway for a while. Between throws no ball is blown, and none stalls.
    if (enteredBalls.empty() || farthest > headway + kStallHeadway) {
        headway = farthest;
        stalledSeconds = 0;
    } else {
        stalledSeconds += kPhysicsStepSeconds;
    }
    if (stalledSeconds > kStallSeconds) {
        TamberLogger::Log("The swarm has stalled in the wind, so the wind drops", LogEnvironment::Development);
        // Set before EndWind, so that a ball reaching the exit later does not end the wind a
        // second time.
        isExit = true;
        EndWind();
        CalmStorm();
    }
}

Routine WindArea::DirectionChangeCoroutine() {
    // Without this return the loop below would never suspend and would hang the game.
    if (windAreaForces.empty()) {
        TamberLogger::Log("A wind area has no gusts, so it does not blow", LogEnvironment::Production);
        co_return;
    }
    while (isActive && !isExit) {
        for (const WindAreaForces& gust : windAreaForces) {
            // The force changes at once, but the push follows windIndicator, which turns only
            // between 0.45 and 0.5 seconds. Until then the new force blows the old way. The big
            // storm's wind fades out over that same half second, so the turn happens while it is
            // faint.
            force = gust.Force;
            windDirection = gust.YDirection;
            const float strength = gust.Force / kFullStormForce;
            bigStormManager->SetWindMatStrenght(0, 0.5f);
            Run::After(this, 0.5f, [this, strength] {
                bigStormManager->SetWindMatStrenght(strength > 0 ? 1 : strength, 0.25f);
                BlendOverlay(strength > 0 ? 1 : strength, 0.25f);
            });
            tween::LocalRotate(this, *windIndicator, {0, gust.YDirection, 0}, 0.05f).SetDelay(0.45f);
            bigStormManager->RotateDirection(gust.YDirection);
            if (gust.Duration > 0) {
                co_await Seconds(gust.Duration);
            } else {
                co_await NextFrame();  // A script of gusts without time must not hold up the game.
            }
            if (!isActive || isExit) co_return;
        }
    }
}

void WindArea::OnBallExit(Ball& ball) {
    if (ball.IsCloneBall()) return;
    // Leases whose ball is gone are dropped along with the leaving ball. The first ball out ends
    // the wind for those still inside too.
    std::erase_if(enteredBalls, [&](const Lease<Ball>& entered) { return !entered || entered.Get() == &ball; });
    if (!std::exchange(isExit, true)) EndWind();
    CalmStorm();
}

void WindArea::CalmStorm() {
    smallStormManager->gameObject.SetActive(true);
    // Only the storm materials return; the small storm's wind materials stay faded, as StartWind
    // left them.
    smallStormManager->SetStormStrenght(1, kStormSeconds);
    bigStormManager->SetAllStormStrenght(0, kStormSeconds);
    Run::After(this, kHideAfter, [this] { bigStormManager->gameObject.SetActive(false); });
}

void WindArea::EndWind() {
    // Stopped first, so that no new gust sets the storm and overlay going again while they fade.
    directionCoroutine.Stop();
    Hub().CameraMovement().SetOriginalFOV(kStormSeconds, Ease::InOutSine);
    BlendOverlay(0, kStormSeconds);
    Run::After(this, kStormSeconds, [this] { stormCameraEffect->SetActive(false); });
    Bus().Fire<GameEvents::OnWindExit>();
}

}  // namespace vorrkal
