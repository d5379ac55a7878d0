/*
 * Turns the first touch of a ball that is no clone into a burst of new balls and a mud overlay on
 * the camera. The touch fires the count events around the spawn, takes an overlay from the pool,
 * and swaps the models for a particle splash. The overlay must be initialized before it is
 * animated, since that is where it finds its camera; it returns itself to the pool when its fade
 * ends.
 */
#include "level/items/swallow/MudBall.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "foundation/events/GameEvents.h"
#include "level/triggers/BallTrigger.h"
#include "services/remote/RemoteValues.h"
#include "session/balls/BallBatch.h"
#include "session/balls/BallPooling.h"
#include "session/balls/GamePoolManager.h"
#include "session/effects/CameraBillboard.h"

namespace vorrkal {
namespace {

constexpr float kOverlayDistance = 0.5f;
constexpr float kHideSeconds = 5;

}  // namespace

void MudBallPlane::Initialize() {
    cam = Camera::Main();
    for (const auto& billboard : cameraBillboards) {
        billboard->Initialize(cam.Get());
        billboard->StartBillboard();
    }
    isInitialized = true;
}

// A pooled overlay may come back with an old sequence and old opacity, so both are reset. The
// first enabling comes before Initialize and leaves the planes alone.
void MudBallPlane::OnEnable() {
    sequence.Kill();
    if (!isInitialized) return;
    plane1->SetOpacity(0);
    plane2->SetOpacity(0);
}

void MudBallPlane::StartAnimation() {
    if (cam) transform.SetParent(cam->transform);
    transform.SetLocalPosition({0, 0, kOverlayDistance});
    transform.SetLocalRotation({});
    // Each splat at its own turn about the view.
    for (const auto& plane : {plane1, plane2}) plane->transform.SetLocalEulerAngles({0, 0, Random().Range(0.f, 180.f)});
    const auto fade = [this](Ref<MeshRenderer> plane, float from, float to, float seconds) {
        return tween::Value<float>(this, from, to, seconds, [plane](float cover) {
            if (plane) plane->SetOpacity(cover);
        });
    };
    // With a random part of 0.1 the second plane starts at 0.475 and is full at 0.975. The hold
    // counts from there, so with a hold of 2 seconds the fade-out runs from 2.975 to 3.975.
    constexpr float kStart = 0.375f, kFadeIn = 0.5f;
    const float secondStart = kStart + Random().Range(0.075f, 0.125f);
    sequence = tween::NewSequence(this)
                   .Insert(kStart, fade(plane1, 0, 1, kFadeIn).SetEase(Ease::OutExpo))
                   .Insert(secondStart, fade(plane2, 0, 1, kFadeIn).SetEase(Ease::OutExpo))
                   .AppendInterval(RemoteValues::MudBallTime())
                   .Append(fade(plane1, 1, 0, 1).SetEase(Ease::InCubic))
                   .Join(fade(plane2, 1, 0, 1).SetEase(Ease::InCubic))
                   .OnComplete([this] { GamePoolManager::Instance()->DespawnObj(*this); });
}

void MudBall::OnStart() {
    if (Camera* main = Camera::Main()) cam = main->transform;
}

void MudBall::OnTriggerEnter(Collider& other) {
    Ball* ball = BallOf(other);
    if (ball && !ball->IsCloneBall() && !isUsed) SpawnBalls(*ball);
}

void MudBall::SpawnBalls(Ball& targetBall) {
    // Set before anything spawns, so that another touch cannot start a second burst.
    isUsed = true;
    Bus().Fire<GameEvents::OnCloneRaised>();
    const BurstSize size = BurstSize::OfUpgrade().Punched();
    Bus().Fire(GameEvents::OnBallCountUpdate{size.combo, size.balls});
    // The burst stays at this object's place on the road but takes its height from the ball that
    // touched it.
    const Vec3 at = WithY(transform.Position(), targetBall.GetDownPosition());
    BallPooling::Instance()->SpawnBallsAtPositionExplotion(size.balls, at, true, true);
    Bus().Fire(GameEvents::OnComboCounterUpdate{size.combo});

    MudBallPlane& overlay = GamePoolManager::Instance()->SpawnObj<MudBallPlane>(mudPlanePrefab);
    overlay.Initialize();
    overlay.StartAnimation();
    mudParticle->Play();
    startBillboard = true;
    models->SetActive(false);
    // The models vanish at once, but the object stays active for 5 seconds so that the splash can
    // play.
    tween::DelayedCall(this, kHideSeconds, [this] { gameObject.SetActive(false); });
}

void MudBall::OnLateUpdate() {
    if (startBillboard && cam)
        mudParticle->transform.SetRotation(LookRotation(cam->Position() - mudParticle->transform.Position()));
}

}  // namespace vorrkal
