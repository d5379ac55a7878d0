/*
 * Leads the player through a boss level: an invitation, a countdown during play, and then either a
 * fail panel with a revive for an ad or a success panel with a prize. The level's time and reward
 * come from the shared BossLevelsController. The countdown panel owns the remaining time, and the
 * fail panel reads it through BossLevelPanelController to quote the seconds a revive would add.
 * Both endings close the boss level before the level scene is loaded again.
 */
#include "ui/boss/BossLevelScreens.h"

#include "engine/core/Time.h"
#include "engine/text/Strings.h"
#include "foundation/BadValues.h"
#include "foundation/events/GameEvents.h"
#include "foundation/scheduling/Run.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "services/remote/ConfigVars.h"
#include "services/remote/RemoteValues.h"
#include "session/camera/Follower.h"
#include "session/hub/GameStatusHandler.h"
#include "session/levels/BossLevelsController.h"
#include "session/levels/LevelLoader.h"
#include "session/levels/WonLevel.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UICurrencyMovement.h"
#include "ui/preview/UICameraRenderer.h"

namespace vorrkal {
namespace {

BossLevelsController& Bosses() { return *Ref(BossLevelsController::Instance()); }
void Reload() { LevelLoader::Instance().LoadLevelScene(); }

// Keeps the results usable as divisors: a configured 0 is reported and becomes 1, where it would
// otherwise divide by zero.
int Ratio(std::string_view key, int value) {
    if (value >= 1) return value;
    ReportBadValue(key, "a ratio below 1 counts as 1");
    return 1;
}

// Lets the controller show a panel that its screen may not have; a missing one is passed over.
template <class Panel>
void ShowIfAny(Panel* panel) {
    if (panel) panel->Show();
}

}  // namespace

int BossLevelReviveSeconds(float remainingSeconds, int levelSeconds) {
    const ConfigVars& vars = ConfigVars::Instance();
    const int checkRatio = Ratio("BossLevelTimeRwCheckRatio", vars.BossLevelTimeRwCheckRatio);
    const int ratio = Ratio("BossLevelTimeRwRatio", vars.BossLevelTimeRwRatio);
    // Extra time is given only when little is left. For a 60 second level with a check ratio of 4
    // and a ratio of 2, the limit is 15 seconds: 12 left gives 30 more, while exactly 15 gives
    // none. The limit is a float division but the grant is a whole one, so a 45 second level with
    // a ratio of 2 grants 22.
    return remainingSeconds < float(levelSeconds) / float(checkRatio) ? levelSeconds / ratio : 0;
}

// The invitation

void BossLevelPopupPanel::Initialize(UIManager& manager, PopupPanelController& controller) {
    TamberPopupPanel::Initialize(manager, controller);
    acceptButton->onClick.Subscribe(this, [this] { OnAcceptButtonClicked(); });
    rejectButton->onClick.Subscribe(this, [this] { OnRejectButtonClicked(); });
    Bus().Subscribe<GameEvents::OnNextLevelLoaded>(this, [this] { OnNextLevelLoaded(); });
    Bus().Subscribe<GameEvents::OnTamberInitialized>(this, [this] { OnNextLevelLoaded(); });
}

void BossLevelPopupPanel::OnNextLevelLoaded() {
    // Two events lead here, and whichever comes first makes the check; the flag is set in the same
    // step, so the other one does nothing.
    if (!std::exchange(isChecked, true)) CheckBossLevel();
}

void BossLevelPopupPanel::CheckBossLevel() {
    // No invitation is made while a boss level is already being loaded.
    if (Bosses().IsLoadingBossLevel || !Bosses().CheckShowBossLevel()) return;
    const BossLevelData& boss = Bosses().BossLevelData;
    rewardText->text = std::to_string(boss.Reward);
    levelsImage->sprite = _bossLevelsLevelDataList.ImageOf(boss.LevelID, levelsImageDefault);
    UIManager::Instance()->ShowPopup<BossLevelPopupPanel>(OpenType::forced_open);
}

void BossLevelPopupPanel::OnShown() {
    TamberPopupPanel::OnShown();
    Analytics::ReportBossLevelPopupSeen();
}

void BossLevelPopupPanel::OnAcceptButtonClicked() {
    Analytics::ReportBossLevelAcceptClicked();
    Bosses().SetGameForBossLevel();
}

void BossLevelPopupPanel::OnRejectButtonClicked() {
    Analytics::ReportBossLevelRejectClicked();
    HidePopup();
}

// The countdown

void BossLevelIngamePanel::Initialize(UIManager& manager, TamberPanelController& controller) {
    TamberPanel::Initialize(manager, controller);
    // The panel may be initialized more than once, but its handlers must be added only once. A
    // second set would, for example, add the extra seconds twice on a single revive.
    if (std::exchange(isSubscribed, true)) return;
    EventBus& bus = Bus();
    bus.Subscribe<GameEvents::OnBossLevelFailed>(this, [this] { Hide(); });
    bus.Subscribe<GameEvents::OnBossLevelCompleted>(this, [this] { Hide(); });
    bus.Subscribe<GameEvents::OnBossLevelLoaded>(this, [this] { OnBossLevelLoaded(); });
    bus.Subscribe<GameEvents::OnLevelStarted>(this, [this] { isLevelStarted = true; });
    bus.Subscribe<GameEvents::OnReachedFinish>(this, [this] { OnReachedFinish(); });
    bus.Subscribe<GameEvents::OnGameRevive>(this, [this] { OnGameRevive(); });
}

void BossLevelIngamePanel::OnBossLevelLoaded() {
    // RemainingTime runs down, while totalTime keeps the full length that revives are calculated
    // from.
    totalTime = RemainingTime = float(Bosses().BossLevelData.TimeInSeconds);
    WriteTime();
}

void BossLevelIngamePanel::OnPhysicsStep() {
    // The clock stands still until the level starts, and again after the finish is reached or the
    // time runs out.
    if (!isLevelStarted) return;
    RemainingTime -= kPhysicsStepSeconds;
    if (RemainingTime < 0) {
        // Set back to exactly 0, so that the display, the fail panel and a revive do not work from
        // a slightly negative time. The flag is cleared before the level is failed, so later steps
        // cannot fail it again.
        RemainingTime = 0;
        isLevelStarted = false;
        Hub().LevelFail();
    }
    WriteTime();
}

// A ball in the finish wins by the finish's rules, however late.
void BossLevelIngamePanel::OnReachedFinish() {
    isLevelStarted = false;
    timeContent->SetActive(false);
}

void BossLevelIngamePanel::OnGameRevive() {
    // Revives in normal levels raise the same event and must not bring up the countdown.
    if (!Bosses().IsLoadingBossLevel) return;
    // Based on the level's original length, so a second revive does not grant more than the first.
    // With enough time left this adds 0, and the clock simply resumes.
    RemainingTime += float(BossLevelReviveSeconds(RemainingTime, int(totalTime)));
    // A failed boss level has hidden this panel, so it has to be shown again.
    Show();
    isLevelStarted = true;
    timeContent->SetActive(true);
    WriteTime();
}

std::string BossLevelIngamePanel::FormatTime(float seconds) {
    // Fractions are cut off, not rounded: 75.9 seconds reads 1:15, and the last part of a second
    // already reads 0:00.
    const int whole = std::max(0, int(seconds));
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

void BossLevelIngamePanel::WriteTime() { remainingTimeText->text = FormatTime(RemainingTime); }

// The fail panel

void BossLevelFailPanel::Initialize(UIManager& manager, TamberPanelController& controller) {
    TamberPanel::Initialize(manager, controller);
    _retryRWButton->onClick.Subscribe(this, [this] { OnRetryRWButtonClicked(); });
    loss.continueButton->onClick.Subscribe(this, [this] { OnContinueButtonClicked(); });
}

void BossLevelFailPanel::OnShown() {
    _retryRWButton->gameObject.SetActive(true);
    // The panel can appear again after a revive, so the ad state of the earlier showing is
    // cleared.
    ads.Reset();
    loss.Show(*this);
    // The cast holds because BossLevelPanelController initializes this panel with itself as the
    // controller; under any other controller type it would be invalid.
    const auto& controller = static_cast<const BossLevelPanelController&>(*panelController);
    // Uses the same calculation as the countdown's OnGameRevive, so the promised seconds match
    // those added. When it yields 0 the label offers a plain revive.
    const int extra = BossLevelReviveSeconds(controller.GetRemainingTime(), Bosses().BossLevelData.TimeInSeconds);
    _timeText->text = extra > 0 ? "+" + std::to_string(extra) + " SEC" : "REVIVE";
}

void BossLevelFailPanel::OnRetryRWButtonClicked() {
    if (ads.IsBusy()) return;
    Analytics::ReportBossLevelReviveRWClicked();
    ads.ShowRewarded(
        {RewardedAdCategory::Level, RewardedAdSource::SpecialLevel, "boss_level_revive"},
        [this](TBRewardedAdResult result) {
            // Anything but a finished ad gives up the boss level, so a skip and a failure are
            // treated alike.
            result == TBRewardedAdResult::Finished ? OnReviveRewardedFinished() : OnReplayRewardedSkippedOrFailed();
        },
        [this] { OnContinueButtonClicked(); });
}

void BossLevelFailPanel::OnReviveRewardedFinished() {
    Analytics::ReportReviveButton(TBRewardedAdResult::Finished);
    Hide();
    Hub().Revive();
}

// The boss level's own fail screen follows, not the normal one.
void BossLevelFailPanel::OnReplayRewardedSkippedOrFailed() {
    Bus().Fire<GameEvents::OnGameNotRevived>();
    OnContinueButtonClicked();
}

void BossLevelFailPanel::OnContinueButtonClicked() {
    // Reached from an ad's result as well as from the button, so it relies on the ad flow no
    // longer being busy when a result is delivered.
    if (ads.IsBusy()) return;
    Analytics::ReportBossLevelFailContinue();
    Bosses().CloseBossLevel();
    // The reload is handed over as the step that follows the interstitial, so it must not also be
    // called here.
    ads.LeaveThrough(Interstitial::Success, Reload);
}

// The success panel

void BossLevelSuccessPanel::Initialize(UIManager& manager, TamberPanelController& controller) {
    TamberPanel::Initialize(manager, controller);
    isClaimed = false;
    claimButton->onClick.Subscribe(this, [this] { OnClaimButtonClicked(); });
}

void BossLevelSuccessPanel::OnShown() {
    completeContent->SetActive(true);
    // Kept in the panel, so the amount paid out later is the one shown, whatever happens to the
    // boss data in the meantime.
    _prize = Bosses().BossLevelData.Reward;
    currencyText->text = std::to_string(_prize);
}

void BossLevelSuccessPanel::OnClaimButtonClicked() {
    // Set before the interstitial, because the reward is paid only afterwards, and a second tap in
    // between would pay it twice. Only Initialize clears it.
    if (std::exchange(isClaimed, true)) return;
    ads.LeaveThrough(Interstitial::Success, [this] { ClaimReward(); });
}

void BossLevelSuccessPanel::ClaimReward() {
    WonLevel::Claim(_prize);
    Analytics::ReportCurrencyTransaction(_prize, "boss_level_currency_claimed");
    Analytics::ReportBossLevelRewardClaimed();
    Bosses().CloseBossLevel();
    UICurrencyMovement::Instance()->AddCurrency(Hub().Follower().transform.Position(), 100);
    // Puts a short gap between starting the currency movement and reloading the scene, which would
    // otherwise follow at once.
    tween::DelayedCall(this, 0.2f, Reload);
}

// The controller

void BossLevelPanelController::Initialize(UIManager& manager, int activeIndex) {
    TamberPanelController::Initialize(manager, activeIndex);
    // The casts give the list a single element type, as the loop needs. A panel that is absent
    // from the screen is null and is skipped.
    for (TamberPanel* panel : {static_cast<TamberPanel*>(GetPanel<BossLevelIngamePanel>()),
                               static_cast<TamberPanel*>(GetPanel<BossLevelSuccessPanel>()),
                               static_cast<TamberPanel*>(GetPanel<BossLevelFailPanel>())}) {
        if (panel) panel->Initialize(manager, *this);
    }
}

void BossLevelPanelController::ShowInGamePanel() { ShowIfAny(GetPanel<BossLevelIngamePanel>()); }
void BossLevelPanelController::ShowSuccessPanel() { ShowIfAny(GetPanel<BossLevelSuccessPanel>()); }
void BossLevelPanelController::ShowFailPanel() { ShowIfAny(GetPanel<BossLevelFailPanel>()); }

float BossLevelPanelController::GetRemainingTime() const {
    const auto* panel = GetPanel<BossLevelIngamePanel>();
    // Without a countdown panel this is 0, which BossLevelReviveSeconds treats as time run out.
    return panel ? panel->RemainingTime : 0;
}

}  // namespace vorrkal
