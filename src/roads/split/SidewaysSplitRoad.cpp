/*
 * Drives two road pieces that open when balls reach them. In the split, the entry line counts
 * balls and fills the lamps; reaching the remote target tilts the bars and switches the path,
 * unless the final line has cleared `isOpenable` first. Enabling it restores bar, flag, count and
 * lamps. The bridge opens once, through a single tween sequence, and keeps its rotations in a
 * settings text.
 */
#include "roads/split/SidewaysSplitRoad.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "foundation/BadValues.h"
#include "level/triggers/BallTrigger.h"
#include "services/remote/RemoteValues.h"
#include "session/balls/Ball.h"
#include "session/hub/GameStatusHandler.h"
#include "session/road/RoadMeshCreator.h"

namespace vorrkal {
namespace {

constexpr float kTiltSeconds = 0.5f;
constexpr float kBridgeSeconds = 1, kBridgeCollidersOffAfter = 0.4f;

}  // namespace

void SidewaysSplitRoad::OnStart() {
    OnBall(enterLine->TriggerEntered(), this, [this](Ball&) { OnBallEntered(); });
    OnBall(finalLine->TriggerEntered(), this, [this](Ball&) { FinalLineCrossed(); });
}

void SidewaysSplitRoad::OnEnable() {
    // A tilt still running would go on turning the bar away from the closed rotation set next.
    tween::Kill(*tiltBar);
    tiltBar->SetLocalRotation(Euler(ClosedEuler()));
    isOpenable = true;
    enteredBallCount = 0;
    ResetLights();
}

void SidewaysSplitRoad::OnDisable() {
    // The switched path is held outside this piece, so it has to be reset here; the hub may be
    // null by now.
    if (GameStatusHandler* hub = GameStatusHandler::Instance()) hub->RoadMeshCreator().ResetPathSwitched();
}

void SidewaysSplitRoad::ResetLights() {
    for (const auto& lamp : lights) SetLamp(*lamp, lightInPoint->LocalPosition().y, kUnlitColor);
}

void SidewaysSplitRoad::SetLamp(MeshRenderer& lamp, float height, Color glow) {
    lamp.transform.SetLocalPosition(WithY(lamp.transform.LocalPosition(), height));
    lamp.OwnMaterial().emission = glow;
}

void SidewaysSplitRoad::OnBallEntered() {
    if (!isOpenable) return;
    const int target = RemoteValues::SidewayBallCountForOpen();
    // Counted before the comparison, so the ball that reaches the target also fills the last lamp.
    // A target of 0 or less opens on the first ball.
    SetLights(++enteredBallCount, target);
    if (enteredBallCount < target) return;
    isOpenable = false;
    // Every split road of the level opens together.
    for (SidewaysSplitRoad* split : Scene::Current().FindAll<SidewaysSplitRoad>()) split->OnLeftOpenAnim();
}

void SidewaysSplitRoad::SetLights(int entered, int target) {
    const int count = int(lights.size());
    // No count to reach: every lamp is lit at once.
    const float filled = target <= 0 ? float(count) : float(entered) / float(target) * float(count);
    // With 4 lamps and 3 of 10 balls, `filled` is 1.2: lamp 0 is fully lit and lamp 1 stands a
    // fifth of the way up.
    const int full = int(filled);
    const float rest = std::clamp(filled - float(full), 0.f, 1.f);
    const float low = lightInPoint->LocalPosition().y, high = lightOutPoint->LocalPosition().y;
    for (int i = 0; i < std::min(full, count); ++i) SetLamp(*lights[i], high, kLitColor);
    // Once every lamp is full, or when there are none, `full` is no valid index.
    if (full < count) SetLamp(*lights[full], Lerp(low, high, rest), Lerp(kUnlitColor, kLitColor, rest));
}

void SidewaysSplitRoad::OnLeftOpenAnim() {
    Hub().RoadMeshCreator().SetIsPathSwitched(true);
    tween::LocalRotate(this, *tiltBar, OpenEuler(), kTiltSeconds);
}

void CloseBridgeRoad::OnStart() {
    ballCollider->TriggerEntered().Subscribe(this, [this](Collider& other) {
        const Ball* ball = BallOf(other);
        if (ball && !ball->IsCloneBall() && isClosed) Open();
    });
}

void CloseBridgeRoad::Open() {
    isClosed = false;
    tween::NewSequence(this)
        .Append(tween::LocalRotate(this, *groundModel, groundFinalRotation, kBridgeSeconds).SetEase(Ease::OutBounce))
        .Join(tween::LocalRotate(this, *gearModels, gearsFinalRotation, kBridgeSeconds, RotateMode::LocalAxisAdd)
                  .SetEase(Ease::OutBounce))
        .InsertCallback(kBridgeCollidersOffAfter, [this] {
            // On the usual bounce curve the deck first touches its end at 1/2.75, about 0.36 s
            // into the 1 s swing, so the wall goes just after that.
            ballCollider->gameObject.SetActive(false);
            ballWallCollider->gameObject.SetActive(false);
        });
}

std::string CloseBridgeRoad::GetData() const {
    return ToJsonText(CloseBridgeData{groundModel->Rotation(), gearModels->Rotation(), groundFinalRotation});
}

void CloseBridgeRoad::SetData(const std::string& data) {
    const auto read = TryJson<CloseBridgeData>("close_bridge", data);
    if (!read) return;
    groundModel->SetRotation(read->GroundModelRotation);
    gearModels->SetRotation(read->GearsModelRotation);
    // The gears' added turn is not in the text and stays as the template has it.
    groundFinalRotation = read->GroundFinalRotation;
}

}  // namespace vorrkal
