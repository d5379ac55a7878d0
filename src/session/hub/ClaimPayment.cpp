/*
 * Pays for finish claims and road coins, with the same haptic and sound for both. Finish claims
 * also drive the timer that completes the level, while road coins leave it alone.
 */
#include "session/hub/ClaimPayment.h"

#include "services/remote/ConfigVars.h"
#include "session/HapticFeedback.h"
#include "session/effects/PoolingSystem.h"
#include "session/effects/UIHudSpawner.h"
#include "session/hub/Currency.h"
#include "session/hub/IncomeDisplay.h"
#include "session/hub/LevelCounters.h"
#include "session/hub/LevelOutcome.h"
#include "session/sound/SFXPlayer.h"
#include "session/upgrades/UpgradeConfigs.h"

namespace vorrkal {
namespace {

/// Real seconds without a claim after which the level ends.
constexpr float kClaimQuietSeconds = 0.5f;
constexpr int kCoinsPerClaim = 2;

void PlayClaimFeedback() {
    HapticFeedback::Haptic(HapticTypes::HeavyImpact);
    SFXPlayer::Instance()->PlayClaim();
}

float Income() { return UpgradeConfigs::Instance().Income().GetValue(); }

}  // namespace

void ClaimPayment::BallClaimed(Vec3 position) {
    // Killed before the check, so that no timer outlives a level that has ended by other means.
    holeCheckTween.Kill();
    if (outcome.IsEnded()) return;
    PlayClaimFeedback();
    PoolingSystem::Instance()->InstantiateItem("MoneyClaimFX", position);
    Currency::Instance().AddCurrency(Income());
    ICoinFlight::Instance()->AddCurrency(position, kCoinsPerClaim);
    // Each claim starts the wait afresh: claims at 0, 0.3 and 0.6 s complete the level at 1.1 s.
    holeCheckTween = tween::DelayedCall(&owner, kClaimQuietSeconds, [this] { outcome.Complete(); });
}

void ClaimPayment::CoinCollected(Transform& coin, float income) {
    PlayClaimFeedback();
    counters.CollectCurrency(Income());
    // With the new economy on, the coin adds nothing to the balance here and shows only in the
    // counter and the HUD.
    if (!ConfigVars::Instance().is_new_economy_remotes_on) Currency::Instance().AddCurrency(income);
    UIHudSpawner::Instance()->SpawnIncome(coin, income);
}

}  // namespace vorrkal
