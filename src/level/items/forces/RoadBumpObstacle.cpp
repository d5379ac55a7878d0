/*
 * Brakes balls piece by piece as they cross a bump, and stops those still on it when aiming
 * starts. At start each piece gets an equal part of the percentage; a piece that is touched
 * changes the ball and lists it with the obstacle. Leaving the main collider undoes the ball's
 * ground ray and gravity changes, and from the first such exit on the aim event does nothing.
 */
#include "level/items/forces/RoadBumpObstacle.h"

#include "foundation/events/GameEvents.h"
#include "level/data/ItemSettings.h"
#include "session/HapticFeedback.h"
#include "session/camera/CameraFeedback.h"
#include "session/hub/GameStatusHandler.h"

namespace vorrkal {

void RoadBumpPiece::Initialize(RoadBumpObstacle& owner, float reduceSpeedPercentage) {
    roadBumpObstacle = owner;
    percentage = reduceSpeedPercentage;
}

void RoadBumpPiece::OnTriggerBall(Ball& ball) {
    if (std::exchange(firstContact, false)) {
        GameStatusHandler::Instance()->PlayHaptic(HapticTypes::MediumImpact);
        GameStatusHandler::Instance()->PlayCameraShake(ShakeTypes::Soft);
    }
    ball.SetRigidbodyConstraints(Constraints::None);
    Bus().Fire<GameEvents::OnCloneRaised>();
    ball.ChangeSpeed(percentage, 1);
    ball.EnableGroundRay();
    // Gravity stays off until OnMainBallColliderExit turns it on again.
    ball.Body().SetUseGravity(false);
    roadBumpObstacle->AddBallToList(ball);
}

std::string RoadBumpObstacle::GetData() const {
    RoadBumpData data{reduceSpeedPercentage};
    for (const auto& piece : roadBumps) data.BumpPieceEnabled.push_back(piece->gameObject.IsActiveSelf());
    return ToJsonText(data);
}

void RoadBumpObstacle::SetData(const std::string& text) {
    const RoadBumpData data = ReadItemSettings(text, RoadBumpData{reduceSpeedPercentage});
    reduceSpeedPercentage = data.ReduceSpeedPercentage;
    // The shorter list sets the bound: three flags for five pieces leave the last two as they
    // were.
    for (size_t i = 0; i < std::min(roadBumps.size(), data.BumpPieceEnabled.size()); ++i)
        roadBumps[i]->gameObject.SetActive(data.BumpPieceEnabled[i]);
}

void RoadBumpObstacle::OnStart() {
    Bus().Subscribe<GameEvents::OnAimBall>(this, &RoadBumpObstacle::OnAimBall);
    // With 50 percent and four pieces, each gets 12.5. The pieces keep a copy, so data set after
    // this does not reach them.
    for (const auto& piece : roadBumps) piece->Initialize(*this, reduceSpeedPercentage / float(roadBumps.size()));
    OnBall(mainBallCollider->TriggerExited(), this, [this](Ball& ball) { OnMainBallColliderExit(ball); });
}

void RoadBumpObstacle::OnMainBallColliderExit(Ball& ball) {
    isBallExit = true;
    ball.DisableGroundRay();
    ball.Hold();
    ball.Body().SetUseGravity(true);
}

void RoadBumpObstacle::OnAimBall() {
    if (isBallExit || balls.empty()) return;
    for (const auto& piece : roadBumps) piece->Disable();
    for (const auto& ball : balls) {
        // A ball listed earlier may be gone by now.
        if (!ball) continue;
        ball->SetRoadBump(false);
        ball->ChangeSpeed(0, 0.1f);
        ball->Sleep();
    }
}

}  // namespace vorrkal
