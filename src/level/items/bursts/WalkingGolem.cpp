/*
 * Trades a figure for balls at the first entry of a ball that is not a clone. The settings text
 * sets the path, the walk switch and the reward, then shows the figure and starts the walk if
 * wanted. The hit stops the patrol, hides the figure, plays the feedback and only then gives the
 * reward.
 */
#include "level/items/bursts/WalkingGolem.h"

#include "foundation/events/GameEvents.h"
#include "level/data/ItemSettings.h"
#include "level/triggers/BallTrigger.h"
#include "session/HapticFeedback.h"
#include "session/balls/BallPooling.h"
#include "session/sound/SFXPlayer.h"

namespace vorrkal {

void WalkingGolem::SetData(const std::string& data) {
    // The present values go in as defaults, but the default path is empty.
    const auto settings = ReadItemSettings(data, WalkingGolemData{{}, isAnim, spawnAmount});
    isAnim = settings.isAnim;
    spawnAmount = settings.spawnAmount;
    patrol->SetPoints(settings.positions);
    // This comes last, as the walk needs the new points and the new `isAnim`.
    Initialize();
}

std::string WalkingGolem::GetData() const {
    return ToJsonText(WalkingGolemData{patrol->GetPoints(), isAnim, spawnAmount});
}

void WalkingGolem::Initialize() {
    animator->gameObject.SetActive(true);
    animator->SetBool("isRunning", isAnim);
    if (isAnim) patrol->PlayRun();
}

void WalkingGolem::OnTriggerEnter(Collider& other) {
    Ball* ball = BallOf(other);
    if (!ball || ball->IsCloneBall() || std::exchange(isUsed, true)) return;
    patrol->Stop();
    baseCollider->SetEnabled(false);
    // Only the figure's object is switched off here, not the item's own, so `isUsed` still has to
    // bar a second reward.
    animator->gameObject.SetActive(false);
    explosionEffect->Play();
    HapticFeedback::Haptic(HapticTypes::MediumImpact);
    SFXPlayer::Instance()->PlayImpact();
    GiveReward(*ball);
}

// The counters are not told of the balls that a power punch adds.
void WalkingGolem::GiveReward(Ball& ball) {
    OnStopBehaviour.Emit();
    Bus().Fire(GameEvents::OnBallCountUpdate{spawnAmount, spawnAmount});
    BallPooling::Instance()->SpawnBallsAtPosition(BurstSize(spawnAmount).Punched().balls, ball, spawnPoint->Position(),
                                                  true);
    Bus().Fire(GameEvents::OnComboCounterUpdate{spawnAmount});
}

}  // namespace vorrkal
