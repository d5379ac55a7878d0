/*
 * Runs the glass plate through a cycle that each aim starts afresh. A ball entering the trigger
 * starts the break timer, the break drops the balls listed on the plate, and each drop keeps a
 * delayed removal that hands its ball to the container. The next aim cancels the timer, settles
 * the pending drops and restores the plate. Clone balls neither start the timer nor drop.
 */
#include "roads/glass/BreakableGlassHole.h"

#include "foundation/events/GameEvents.h"
#include "level/data/ItemSettings.h"
#include "level/triggers/BallTrigger.h"
#include "session/Layers.h"
#include "session/balls/BallContainer.h"

namespace vorrkal {

std::string BreakableGlassHole::GetData() const { return ToJsonText(BreakableGlassHoleData{breakTime}); }

void BreakableGlassHole::SetData(const std::string& text) {
    // The present time is the fallback for the reading, and a negative time is raised to 0.
    breakTime = std::max(ReadItemSettings(text, BreakableGlassHoleData{breakTime}).BreakTime, 0.f);
}

void BreakableGlassHole::OnStart() {
    Bus().Subscribe<GameEvents::OnAimBall>(this, [this] { OnAimBall(); });
    Bus().Subscribe<GameEvents::OnBallThrowed>(this, [this] {
        isAiming = false;
        // A reset leaves the plate ignoring balls; the next throw ends that.
        revived = false;
    });
    Bus().Subscribe<GameEvents::OnGameEnded>(this, [this] { OnGameEnded(); });
    OnBall(checkBallCollider->TriggerEntered(), this, [this](Ball& ball) { OnBallEnter(ball); });
    OnBall(checkBallCollider->TriggerExited(), this, [this](Ball& ball) { OnBallExit(ball); });
}

void BreakableGlassHole::OnBallEnter(Ball& ball) {
    if (ball.IsCloneBall() || revived) return;
    if (isBroke) return DropBall(ball);
    // During aiming a ball is listed but starts no timer, and `firstTime` stays set for the first
    // ball that enters after the throw.
    if (firstTime && !isAiming) {
        firstTime = false;
        breakRun = Run::After(this, breakTime, [this] { Break(); });
    }
    if (std::ranges::find(enteredBalls, Lease<Ball>(ball)) == enteredBalls.end()) enteredBalls.emplace_back(ball);
}

void BreakableGlassHole::OnBallExit(Ball& ball) {
    if (!ball.IsCloneBall()) std::erase(enteredBalls, Lease<Ball>(ball));
}

void BreakableGlassHole::Break() {
    isBroke = true;
    breakGlass->SetActive(false);
    if (breakGlassParticle) breakGlassParticle->Play();
    // Walks a copy, so that an exit reported during a drop can erase from `enteredBalls` without
    // upsetting the loop.
    for (const auto& ball : std::vector(enteredBalls)) {
        if (ball) DropBall(*ball);
    }
}

void BreakableGlassHole::DropBall(Ball& ball) {
    // A ball that touches the open hole again gets no second impulse and no second removal.
    if (std::ranges::any_of(drops, [&](const Drop& drop) { return drop.ball == &ball; })) return;
    ball.gameObject.SetLayer(layer::kObstacle);
    ball.SetFree(true);
    ball.SetRigidbodyConstraints(Constraints::None);
    ball.ControlCollider(false);
    ball.SetIsKinematic(false);
    // A drop is a loss: when it takes the last ball the level ends.
    ball.RemoveFromList(true);
    ball.body->AddForce(-kUp * kDropImpulse, ForceMode::Impulse);
    const Lease<Ball> lease(ball);
    drops.push_back({lease, Run::After(this, kRemoveSeconds, [this, lease] {
                         if (lease) BallContainer::Instance().ForceRemoveBall(lease.Get());
                         std::erase_if(drops, [&](const Drop& drop) { return drop.ball == lease; });
                     })});
}

void BreakableGlassHole::OnAimBall() {
    isAiming = true;
    breakRun.Abort();
    PoolDroppedBalls();
    MakeWhole();
}

void BreakableGlassHole::OnGameEnded() {
    AbortDrops();
    breakRun.Abort();
}

void BreakableGlassHole::PoolDroppedBalls() {
    // The list is emptied first and each timer is stopped before its ball is removed, so no ball
    // is removed a second time by its own timer.
    std::vector<Drop> pending = std::exchange(drops, {});
    for (Drop& drop : pending) {
        drop.removal.Abort();
        if (drop.ball) BallContainer::Instance().ForceRemoveBall(drop.ball.Get());
    }
}

void BreakableGlassHole::AbortDrops() {
    // The removals are cancelled, not brought forward: unlike PoolDroppedBalls, this leaves the
    // falling balls where they are.
    for (Drop& drop : drops) drop.removal.Abort();
    drops.clear();
}

void BreakableGlassHole::MakeWhole() {
    firstTime = true;
    isBroke = false;
    enteredBalls.clear();
    breakGlass->SetActive(true);
}

void BreakableGlassHole::ResetItem() {
    breakRun.Abort();
    // Only the balls still in play: one that went back to its pool is not pooled twice.
    for (const auto& ball : std::vector(enteredBalls)) {
        if (ball) BallContainer::Instance().ForceRemoveBall(ball.Get());
    }
    PoolDroppedBalls();
    MakeWhole();
    revived = true;
}

}  // namespace vorrkal
