/*
 * Sets up the run's special levels, finish and shared assets, then reports the boosters and
 * adjusts their start levels. From then on it works through events: a loaded level reports the
 * booster stock, and an ended one updates the counters and checks the no-ads reward.
 * LoadingManager has to run before it, since it registers the bus and loads the ConfigVars that
 * are used here.
 */
#include "session/startup/GameController.h"

#include "foundation/Singleton.h"
#include "foundation/events/GameEvents.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "level/data/ReachableLevelEnd.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "services/remote/ConfigVars.h"
#include "services/remote/RemoteValues.h"
#include "services/time/TamberTime.h"
#include "session/levels/ChallengeLevelController.h"
#include "session/levels/LevelSystem.h"
#include "session/startup/ScriptableReferences.h"

namespace vorrkal {
namespace {

using Saved = PlayerPrefsController;

// A negative stored level means none was noted yet, so later runs keep the first one.
void NoteFirstLevelOfReturningEconomy() {
    if (RemoteValues::NewShopActive() && RemoteValues::NewShopReturningEconomyActive() &&
        Saved::GetNewShopFirstLevel() < 0)
        Saved::SetNewShopFirstLevel(LevelSystem::GetLevelIndex());
}

void ReportBoosters(const std::string& event, int powerPunch, int doubleShot, int finishBonusBall) {
    Analytics::SendEvent(
        event, {{"powerPunch", powerPunch}, {"doubleShot", doubleShot}, {"finishBonusBall", finishBonusBall}});
}

void ReportBoosterStock() {
    if (!ConfigVars::Instance().CollectableBoostersActive()) return;
    ReportBoosters("booster_inventory_count", Saved::GetPowerPunchBoosterCount(), Saved::GetDoubleShotBoosterCount(),
                   Saved::GetFinishBallBoosterCount());
}

/// A player who is past the boosters' start levels without having met them gets them one after another.
void SetBoostersUnlockLevelForReturningUser(ConfigVars& vars) {
    const int level = LevelSystem::GetLevelIndex();
    // Must come before the calls of postpone, which read this level back. It is stored anew at
    // each start until the power punch popup has been seen; after that the old value stands.
    if (vars.booster_powerPunch && level >= vars.booster_powerPunch_startLevel &&
        Saved::GetPowerPunchPopupSeenCount() <= 0)
        Saved::SetBoostersFirstActivatedLevel(level);

    // Writes through the reference into the shared ConfigVars, so later readers get the moved
    // start level. With a first activated level of 20 and a difference of 5, the double shot
    // starts at 25 and the finish ball at 30. A player exactly on the start level is not
    // postponed.
    const auto postpone = [&](bool isOn, int& startLevel, int timesSeen, double steps) {
        if (!isOn || level <= startLevel || timesSeen > 0) return;
        startLevel = TruncateToInt(Saved::GetBoostersFirstActivatedLevel() +
                                   steps * vars.booster_returning_unlock_level_difference);
    };
    postpone(vars.booster_doubleShot, vars.booster_doubleShot_startLevel, Saved::GetDoubleShotPopupSeenCount(), 1);
    postpone(vars.booster_finishBonusBall, vars.booster_finishBonusBall_startLevel,
             Saved::GetFinishRWBallPopupSeenCount(), 2);
}

void SetUpBoosters() {
    ConfigVars& vars = ConfigVars::Instance();
    if (!vars.CollectableBoostersActive()) return;
    // As 0 and 1, since an event carries no flags.
    ReportBoosters("booster_collectable_active", vars.booster_powerPunch, vars.booster_doubleShot,
                   vars.booster_finishBonusBall);
    SetBoostersUnlockLevelForReturningUser(vars);
}

void EndExpiredNoAdsReward() {
    const DateTime end = Saved::GetNoAdsRewardEndTime();
    const DateTime now = TamberTime::Instance().NowDateTime().AddSeconds(Time::RealNow());
    // A default date counts as no end time, so the reward is switched off then too.
    if (end == DateTime() || now > end) Saved::SetNoAdsRewardActive(false);
}

}  // namespace

GameController* GameController::Instance() { return InstanceSlot<GameController>().Get(); }

void GameController::OnCreate() {
    // A later copy leaves here, so the counters and subscriptions stay with the first instance.
    if (!KeepFirstInstance(*this)) return;
    challangeLevelController->Initialize();
    ReachableLevelEnd::Instance().Init();
    scriptableReferences->Initialize();

    Bus().Subscribe<GameEvents::OnNextLevelLoaded>(this, ReportBoosterStock);
    Bus().Subscribe<GameEvents::OnGameWon>(this, [this] { ++sessionTotalLevelCompleteCount; });
    Bus().Subscribe<GameEvents::OnGameEnded>(this, [this] {
        ++sessionTotalLevelEndCount;
        EndExpiredNoAdsReward();
    });
    NoteFirstLevelOfReturningEconomy();
    SetUpBoosters();
}

}  // namespace vorrkal
