/*
 * Makes the camera follow a target from behind and above, with an optional secondary target that
 * goes before it. OnLateUpdate chooses the subject each frame, and Approach closes part of the gap
 * to it. Force and ForceBehind take the camera over with tweens and switch the following off.
 * Whether something has been passed is judged by its distance along the road path.
 */
#include "session/camera/CameraMovement.h"

#include "engine/Core.h"
#include "foundation/events/GameEvents.h"
#include "services/remote/RemoteValues.h"
#include "session/GameConfigs.h"
#include "session/Layers.h"
#include "session/hub/GameStatusHandler.h"
#include "session/road/RoadPathHandler.h"

namespace vorrkal {
namespace {

const CameraSettings& Settings() { return GameConfigs::Instance().camera; }
// In the target's own axes for following: a height of 8 and a distance of 10 give (0, 8, -10).
Vec3 FollowOffset() { return {0, Settings().height, -Settings().distance}; }

}  // namespace

void CameraMovement::OnCreate() {
    originalFOV = camera->fieldOfView;
    camera->layerCullDistances[layer::kGrass] = 100;
    JumpIntoPlace();
    Listen();
}

void CameraMovement::Listen() {
    // The older shop shows its skins on the balls of the road.
    Bus().Subscribe<GameEvents::OnShopEnabled>(this, [this] {
        if (!RemoteValues::NewShopActive()) JumpIntoPlace();
    });
    Bus().Subscribe<GameEvents::OnShopPanelDisabled>(this, [this] { JumpIntoPlace(); });
    Bus().Subscribe<GameEvents::OnSpeedUp>(this, [this] { speedShader->SetActive(true); });
    Bus().Subscribe<GameEvents::OnSpeedDown>(this, [this] { speedShader->SetActive(false); });
    Bus().Subscribe<GameEvents::OnButtonPressed>(this, [this] {
        SetFOV(90, 1, Ease::InOutSine);
        // Counted from the press, so the view is wide after 1 second, starts back at 2.5 and is at
        // 70 again at 3.5.
        tween::DelayedCall(this, 2.5f, [this] { SetFOV(70, 1, Ease::InOutSine); });
    });
}

void CameraMovement::JumpIntoPlace() {
    transform.SetPosition(target->TransformPoint(FollowOffset()));
    transform.LookAt(target->Position(), target->Up());
}

void CameraMovement::SetFOV(float degrees, float duration, Ease ease) {
    if (duration == 0) return SetCameraFOV(degrees);
    tween::Field(this, *camera, &Camera::fieldOfView, degrees, duration).SetEase(ease);
}

bool CameraMovement::IsBehindTarget(const Transform& object) const {
    const VertexPath& path = GameStatusHandler::Instance()->Road().path();
    // Distances along the path hold in bends too: an object at 12 is behind a target at 15.
    // Without a target, everything counts as behind.
    return !target ||
           path.GetClosestDistanceAlongPath(object.Position()) < path.GetClosestDistanceAlongPath(target->Position());
}

void CameraMovement::SetSecondaryTarget(Transform& object, bool ifBallFurtherSetTargetBall, bool checkTargetDistance,
                                        float time) {
    if (checkTargetDistance && IsBehindTarget(object)) return SetSecondaryTargetNull();
    secondaryTargetEnabled = true;
    if (time <= 0) {
        secondaryTarget = object;
        dropsSecondaryWhenPassed = ifBallFurtherSetTargetBall;
        return;
    }

    // Without a target to start from, the stand-in starts where it is going.
    const Transform& from = target ? *target : object;
    Transform& standIn = GameObject::Create("cameraTemp").transform;
    standIn.SetPose(from.Position(), from.Rotation());
    secondaryTarget = standIn;
    tween::Move(this, standIn, object.Position(), time).SetEase(Ease::Linear);
    tween::Rotate(this, standIn, object.EulerAngles(), time)
        .SetEase(Ease::Linear)
        .OnComplete([this, next = Ref(object)] { secondaryTarget = next; });
}

void CameraMovement::SetSecondaryTargetNull() {
    secondaryTarget = nullptr;
    secondaryTargetEnabled = dropsSecondaryWhenPassed = false;
}

void CameraMovement::ForceBehind(const Transform& object, Vec3 up, float moveTime) {
    // The offset is added along the world's axes here, not turned with the object. Its negative
    // points from the camera back to the object.
    Force(object.Position() + FollowOffset(), LookRotation(-FollowOffset(), up), moveTime);
}

void CameraMovement::Force(Vec3 position, Quat rotation, float moveTime) {
    // Keeps OnLateUpdate from pulling the camera back while the tweens move it.
    isForced = true;
    tween::Move(this, transform, position, moveTime).SetEase(Ease::InOutSine);
    tween::Rotate(this, transform, rotation, moveTime).SetEase(Ease::InOutSine);
}

void CameraMovement::OnLateUpdate() {
    if (Time::Scale() <= 0 || isForced) return;
    if (secondaryTarget && secondaryTargetEnabled) {
        // This frame still approaches the secondary target, and the next one turns to the main
        // target.
        if (dropsSecondaryWhenPassed && IsBehindTarget(*secondaryTarget))
            secondaryTargetEnabled = dropsSecondaryWhenPassed = false;
        // Sits 3 lower and 7 further forward than usual: (0, 8, -10) becomes (0, 5, -3).
        Approach(*secondaryTarget, FollowOffset() + Vec3{0, -3, 7});
    } else if (target) {
        Approach(*target, FollowOffset());
    }
}

void CameraMovement::Approach(const Transform& subject, Vec3 offset) {
    // Real time keeps the camera's pace in slow motion. A delta of 0.02, a damping of 5 and a
    // speed of 1 close a tenth of the gap.
    const Vec3 position =
        Lerp(transform.Position(), subject.TransformPoint(offset), Time::RealDelta() * Settings().damping * speed);
    // Looks from the new position, so that the aim fits the place the camera is about to take.
    const Quat rotation = LookRotation(subject.Position() - position, subject.Up());
    transform.SetPose(position, Slerp(transform.Rotation(), rotation, Time::RealDelta() * Settings().rotationDamping));
}

}  // namespace vorrkal
