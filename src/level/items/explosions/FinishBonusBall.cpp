/*
 * Decides at the start whether the bonus ball appears and whether it is live, then bursts it at
 * the touch of a ball that is not a clone. `SetLive` keeps the flag, the two looks and the
 * collider in step, both at the start and when the activation event comes. A burst clears the
 * flag, reports the counts around the spawn and hides the object.
 */
#include "level/items/explosions/FinishBonusBall.h"

#include "foundation/BadValues.h"
#include "foundation/events/GameEvents.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "level/triggers/BallTrigger.h"
#include "services/remote/ConfigVars.h"
#include "session/balls/BallBatch.h"
#include "session/balls/BallPooling.h"
#include "session/levels/BossLevelsController.h"
#include "session/levels/ChallengeLevelController.h"
#include "session/levels/LevelSystem.h"

namespace vorrkal {

void FinishBonusBall::OnCreate() {
    Bus().Subscribe<GameEvents::OnFinishRWBallActivate>(this, [this] { SetLive(true); });
}

bool FinishBonusBall::IsWanted() {
    const ConfigVars& vars = ConfigVars::Instance();
    const ChallengeLevelController* challenge = ChallengeLevelController::Instance();
    const BossLevelsController* boss = BossLevelsController::Instance();
    // The start level itself counts: with a start of 10, index 9 is refused and 10 passes. A
    // controller that does not exist counts as one that is not loading its level.
    return vars.booster_finishBonusBall && LevelSystem::GetLevelIndex() >= vars.booster_finishBonusBall_startLevel &&
           !(challenge && challenge->IsLoadingChallangeLevel()) && !(boss && boss->IsLoadingBossLevel);
}

void FinishBonusBall::OnStart() {
    if (!IsWanted()) return gameObject.SetActive(false);
    // Read before it is written, or no ball would ever be the first. The mark is spent when the
    // item starts, even if no ball reaches it.
    const bool isFirst = !PlayerPrefsController::IsFinishRWBallSeen();
    if (isFirst) PlayerPrefsController::SetFinishRWBallSeen();
    SetLive(isFirst);
}

void FinishBonusBall::SetLive(bool live) {
    isLive = live;
    interactableObject->SetActive(live);
    // Without the transparency setting, a dormant ball shows neither look.
    uninteractableObject->SetActive(!live && ConfigVars::Instance().booster_finishBonusBall_transparency);
    collider->SetEnabled(live);
}

void FinishBonusBall::OnTriggerEnter(Collider& other) {
    const Ball* ball = BallOf(other);
    if (isLive && ball && !ball->IsCloneBall()) SpawnBalls(ball->transform.Position());
}

void FinishBonusBall::SpawnBalls(Vec3 at) {
    // Cleared before the events and the spawn, so another ball that enters meanwhile does not
    // burst it again.
    isLive = false;
    const float multiplier = ConfigVars::Instance().booster_finishBonusBall_multiplier;
    // The 3 is the fallback for a remote multiplier that is not positive.
    const BurstSize size = BurstSize::OfUpgrade(PositiveOr("booster_finishBonusBall_multiplier", multiplier, 3.f));
    Bus().Fire(GameEvents::OnBallCountUpdate{size.combo, size.balls});
    BallPooling::Instance()->SpawnBallsAtPositionExplotion(size.balls, at, true, false);
    Bus().Fire(GameEvents::OnComboCounterUpdate{size.combo});
    Bus().Fire(GameEvents::OnTaskProgressed{TaskType::Hit_X_Speacial_Ball, 1});
    onBurst.Emit();
    gameObject.SetActive(false);
}

}  // namespace vorrkal
