/*
 * Answers a lost level according to its kind. Boss, challenge and puzzle levels go to their own
 * fail panels, while a normal level gets an offer to revive through a rewarded ad, either here
 * with a timer or in `NewRevivePanel`. The timer, the buttons and the ad's result lead to a
 * revive, a restart or `MakeLossFinal`, whose event announces that the loss stands.
 * `RevivePanelSelector` decides which panel listens for losses.
 */
#include "ui/results/RevivePanel.h"

#include "engine/text/Strings.h"
#include "foundation/events/GameEvents.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "services/remote/ConfigVars.h"
#include "services/remote/RemoteValues.h"
#include "session/GameConfigs.h"
#include "session/hub/GameStatusHandler.h"
#include "session/levels/ChallengeLevelController.h"
#include "session/levels/LevelKind.h"
#include "session/levels/LevelLoader.h"
#include "ui/framework/UIManager.h"
#include "ui/preview/UICameraRenderer.h"

namespace vorrkal {

namespace {

void MakeLossFinal() { Bus().Fire(GameEvents::OnGameNotRevived{.ShowsFailScreen = true}); }

/// A level whose prize has been claimed stays won.
ChallengeLevelStatusData AfterLoss(ChallengeLevelStatusData status) {
    status.Success = status.RewardClaimed;
    status.Failed = !status.RewardClaimed;
    return status;
}

}  // namespace

void RevivePanel::Init() {
    Bus().Subscribe<GameEvents::OnGameLost>(this, [this] { Show(); });
    // A timer left running would end in `CloseButtonClicked` and make the loss final after play
    // has gone on.
    Bus().Subscribe<GameEvents::OnGameRevive>(this, [this] { progressTween.Kill(); });
}

void RevivePanel::Show() {
    using Stored = PlayerPrefsController;
    const ChallengeLevelController& special = *ChallengeLevelController::Instance();
    switch (CurrentLevelKind()) {
        case LevelKind::Normal: return RemoteValues::GetNewLevelFailUIActive() ? newFailPanel->Show() : Offer();
        case LevelKind::Boss: return UIManager::Instance()->ShowBossLevelFailPanel();
        case LevelKind::Challenge:
            Stored::SetChallengeLevelStatus(
                AfterLoss(Stored::GetChallengeLevelStatusData(special.GetChallangeLevelIndex())));
            return UIManager::Instance()->ShowChallengeLevelFailPanel();
        case LevelKind::Puzzle:
            Stored::SetPuzzleLevelStatus(AfterLoss(Stored::GetPuzzleLevelStatusData(special.GetPuzzleLevelIndex())));
            return UIManager::Instance()->ShowChallengeLevelFailPanel();
    }
}

void RevivePanel::Offer() {
    const bool isLocked = RemoteValues::RevivePanelIsLocked();
    ads.Reset();
    // The offer is marked as used even on a locked panel. Unlocked, the first loss opens the panel
    // and the second is final at once; locked, it opens again after a later loss, with restart in
    // place of close.
    if (std::exchange(reLifeUsed, true) && !isLocked) return MakeLossFinal();
    OpenClosePanel(true);
    UICameraRenderer::Instance()->ShowRevive();
    PlayProgressTween();
    closeButton->SetActive(!isLocked);
    restartButton->SetActive(isLocked);
}

void RevivePanel::PlayProgressTween() {
    const auto show = [this](float left) {
        progressBar->SetFillAmount(left);
        adIcons.Refresh();
    };
    show(1);
    progressTween.Kill();
    progressTween = tween::Value(this, 1.f, 0, GameConfigs::Instance().reviveProgressDuration, show)
                        .SetEase(Ease::Linear)
                        .OnComplete([this] { CloseButtonClicked(); });
}

void RevivePanel::ReviveButtonClicked() {
    // Stopped first, so that the time can't run out while the ad is on.
    progressTween.Kill();
    ads.ShowRewarded(
        {RewardedAdCategory::Level, RewardedAdSource::NormalLevel, "revive"},
        [this](TBRewardedAdResult result) { OnAdResult(result); }, [this] { OnRwNotAvailable(); });
}

void RevivePanel::OnAdResult(TBRewardedAdResult result) {
    Analytics::ReportReviveButton(result);
    // An ad that was not watched to its end counts as a refusal of the offer.
    if (result != TBRewardedAdResult::Finished) return MakeLossFinal();
    UICameraRenderer::Instance()->DisableModels();
    GameStatusHandler::Instance()->Revive();
}

void RevivePanel::CloseButtonClicked() {
    if (ads.IsBusy()) return;
    progressTween.Kill();
    MakeLossFinal();
}

void RevivePanel::RestartButtonClicked() {
    progressTween.Kill();
    ads.LeaveThrough(Interstitial::Fail, [this] { RestartLevel(); });
}

void RevivePanel::RestartLevel() {
    MakeLossFinal();
    LevelLoader::Instance().RestartLevel();
}

void NewRevivePanel::Show() {
    const std::vector<std::string> texts = Split(RemoteValues::GetFailPanelMotivationText(), '*');
    motivationText->text = Random().Pick(texts);
    OpenClosePanel(true);
    ads.Reset();
    UICameraRenderer::Instance()->ShowRevive();
    // A loop from an earlier loss ends when it finds `main` inactive. If the panel reopened during
    // that loop's wait, two loops would go on side by side.
    StopAllRoutines();
    StartRoutine(CheckIcons());
    restartButton->SetActive(true);
}

Routine NewRevivePanel::CheckIcons() {
    for (; main->IsActive(); co_await Seconds(waitBetweenCheck)) adIcons.Refresh();
}

void NewRevivePanel::RestartLevel() {
    // Leaves `ShowsFailScreen` at its default, where the timed panel sets it to true.
    Bus().Fire<GameEvents::OnGameNotRevived>();
    LevelLoader::Instance().RestartLevel();
}

void RevivePanelSelector::Init() {
    // The chosen panel alone gets `Init` here; if both subscribed, a loss would be answered twice.
    const bool isAnimated = ConfigVars::Instance().is_level_end_skin_animations_active;
    AnimatedSkinsRevivePanel->gameObject.SetActive(isAnimated);
    DefaultRevivePanel->gameObject.SetActive(!isAnimated);
    (isAnimated ? AnimatedSkinsRevivePanel : DefaultRevivePanel)->Init();
}

}  // namespace vorrkal
