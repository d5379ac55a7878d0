/*
 * Counts sunk balls down until a gate opens. SetData puts the table in its starting state; the
 * entry trigger then marks it as occupied and turns the camera to it, and the hole triggers pass
 * rolling balls to OnBallHit. That takes the ball out of play, lowers the score and, at zero, ends
 * the hold and opens the gate. The ball's fall and the hiding of the board run on as a tween and a
 * delayed call after those methods have returned.
 */
#include "roads/rooms/BilliardsRoad.h"

#include "foundation/BadValues.h"
#include "foundation/events/GameEvents.h"
#include "foundation/scheduling/Run.h"
#include "level/data/ItemSettings.h"
#include "level/triggers/BallTrigger.h"
#include "services/remote/ConfigVars.h"
#include "session/balls/BallContainer.h"
#include "session/camera/CameraMovement.h"
#include "session/hub/GameStatusHandler.h"

namespace vorrkal {
namespace {

constexpr float kLongestFinishWait = 10;

float FinishWait() {
    return WithinOr("billiards_road_finish_wait", ConfigVars::Instance().billiards_road_finish_wait, 0.f,
                    kLongestFinishWait, 1.15f);
}

}  // namespace

std::string BilliardsRoad::GetData() const {
    BilliardsRoadData data{.scoreLimit = scoreLimit};
    for (const auto& hole : holes) data.holeLocalPositions.push_back(hole->LocalPosition());
    return ToJsonText(data);
}

void BilliardsRoad::SetData(const std::string& text) {
    // Text that yields no settings falls back to the present limit and no hole positions, so the
    // holes stay where they are.
    const BilliardsRoadData data = TryJson("billiards settings", text, BilliardsRoadData{.scoreLimit = scoreLimit})
                                       .value_or(BilliardsRoadData{.scoreLimit = scoreLimit});
    for (size_t i = 0; i < holes.size() && i < data.holeLocalPositions.size(); ++i)
        holes[i]->SetLocalPosition(data.holeLocalPositions[i]);
    isInside = isDoorOpen = false;
    currentScore = scoreLimit = PositiveOr("billiards scoreLimit", data.scoreLimit, kDefaultScoreLimit);
    doorCollider->SetEnabled(true);
    scoreBoard->SetActive(true);
    scoreBoardText->gameObject.SetActive(true);
    UpdateScore();
    doorAnimator->Play(kIdle);
}

void BilliardsRoad::OnRoadEntered() {
    if (std::exchange(isInside, true)) return;
    Hub().SetIsInBilliardsRoad(*this, true);
    Hub().CameraMovement().SyncForceTarget(*cameraPoint, cameraMoveDuration);
}

void BilliardsRoad::OnBallHit(Ball& ball, Vec3 holePosition) {
    // A ball counts once, however often it touches a hole.
    if (IsListed(sunk, ball)) return;
    ListOnce(sunk, ball);
    DropIntoHole(ball, holePosition);
    // A sunk ball is the table's progress, as a pop is the road's: the throw that sank it is judged after its rest.
    Bus().Fire<GameEvents::OnCloneRaised>();
    // More balls may sink after the gate has opened; the score then stays at 0, and isDoorOpen
    // keeps the opening from running twice.
    currentScore = std::max(currentScore - 1, 0);
    UpdateScore();
    if (!isDoorOpen && currentScore == 0) {
        isDoorOpen = true;
        OnScoreLimitReached();
    }
    // The last ball in play is gone: no rest will come to end the level.
    BallContainer::Instance().WatchEmptyRoad();
}

void BilliardsRoad::DropIntoHole(Ball& ball, Vec3 holePosition) {
    // The speed is read while the ball still moves under physics. At 9 the drop takes 4.5 / 9 =
    // 0.5 seconds; at 3 the 1.5 seconds are cut to 1.
    const float seconds = DropSeconds(ball.GetSpeed());
    ball.RemoveFromList(false);
    ball.SetFree(true);
    ball.SetIsKinematic(true);
    const Vec3 at = ball.transform.Position();
    const Vec3 over{holePosition.x + Random().Range(-kDropScatter, kDropScatter), at.y,
                    holePosition.z + Random().Range(-kDropScatter, kDropScatter)};
    // The ball may be gone before the tween ends, so the callback holds a lease and tests it.
    const Lease<Ball> dropped(ball);
    tween::Path(this, ball.transform, {over, over - kUp * kDropDepth}, seconds)
        .SetEase(Ease::Linear)
        .OnComplete([dropped] {
            if (dropped) BallContainer::Instance().ForceRemoveBall(dropped.Get());
        });
}

void BilliardsRoad::UpdateScore() { scoreBoardText->text = fmt::format("{}/{}", currentScore, scoreLimit); }

void BilliardsRoad::OnScoreLimitReached() {
    Hub().SetIsInBilliardsRoad(*this, false);
    doorAnimator->Play(kGateOpen);
    doorCollider->SetEnabled(false);
    completedVfx->Play();
    // The gate opens at once, while the camera and the board stay for the wait.
    Run::After(this, FinishWait(), [this] {
        Hub().CameraMovement().DisableForceTarget();
        scoreBoard->SetActive(false);
        scoreBoardText->gameObject.SetActive(false);
    });
}

void BilliardsEnterTrigger::OnTriggerEnter(Collider& other) {
    if (billiardsRoad && RollingBallOf(other)) billiardsRoad->OnRoadEntered();
}

void BilliardsHoleTrigger::OnTriggerEnter(Collider& other) {
    Ball* ball = RollingBallOf(other);
    // A dropping ball is kinematic, so a hole it touches on its way down ignores it.
    if (billiardsRoad && ball && !ball->Body().IsKinematic()) billiardsRoad->OnBallHit(*ball, transform.Position());
}

}  // namespace vorrkal
