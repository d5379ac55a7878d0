/*
 * Keeps the in-game screen in step with the game. On creation the handler subscribes to the bus
 * and to its buttons, then draws the level number, the balance and the challenge button for the
 * first time. From there, bus records switch the panels, presses flip the settings and tell the
 * scene through the notices, and each frame compares the balance with the one last drawn. A
 * restart has the strictest order: it settles the collected coins first and then leaves by a
 * rewarded ad or through an interstitial.
 */
#include "ui/hud/UIHandler.h"

#include "engine/text/Numbers.h"
#include "foundation/events/GameEvents.h"
#include "services/analytics/Quillbex.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "services/remote/ConfigVars.h"
#include "services/remote/RemoteValues.h"
#include "session/HapticFeedback.h"
#include "session/hub/Currency.h"
#include "session/hub/GameStatusHandler.h"
#include "session/levels/BossLevelsController.h"
#include "session/levels/ChallengeLevelController.h"
#include "session/levels/LevelKind.h"
#include "session/levels/LevelLoader.h"
#include "session/levels/LevelSystem.h"
#include "session/sound/SFXPlayer.h"
#include "ui/challenge/ChallengeLevelInGamePanel.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/CollectedBallUI.h"
#include "ui/hud/PopUpMessage.h"
#include "ui/hud/StartPanel.h"
#include "ui/hud/UIEventHandler.h"

namespace vorrkal {
namespace {

bool IsBossLevel() { return BossLevelsController::Instance()->IsLoadingBossLevel; }
void RestartLevel() { LevelLoader::Instance().RestartLevel(); }

}  // namespace

void UIHandler::OnCreate() {
    ListenToGame();
    ListenToButtons();
    ShowChallengeButton(RemoteValues::ChallengeLevelActive());
    collectedBallUI->Initialize();
    UpdateLevelText();
    UpdateCoinText();
    restartRW->SetActive(IsBossLevel());
}

void UIHandler::ListenToGame() {
    using Events = GameEvents;
    EventBus& bus = Bus();
    bus.Subscribe<Events::OnGameWon>(this, [this] { inGamePanel->SetActive(false); });
    bus.Subscribe<Events::OnChallangeLevelLoaded>(this, [this] { startPanel->SetForChallangeLevel(); });
    bus.Subscribe<Events::OnPuzzleLevelLoaded>(this, [this] { startPanel->SetForPuzzleLevel(); });
    bus.Subscribe<Events::OnBossLevelLoaded>(this, [this] { startPanel->SetForBossLevel(); });
    bus.Subscribe<Events::OnLevelCompleted>(this, &UIHandler::CheckPopUps);
    // The challenge button gives way to the shop. On the shop's closing the remote value is read
    // again, so a button that is switched off remotely does not come back.
    bus.Subscribe<Events::OnShopEnabled>(this, [this] { ShowChallengeButton(false); });
    bus.Subscribe<Events::OnShopDisabled>(this, [this] { ShowChallengeButton(RemoteValues::ChallengeLevelActive()); });
    bus.Subscribe<Events::OnReachedFinish>(this, &UIHandler::OnReachedFinish);
    bus.Subscribe<Events::OnInputPinballDeactivated>(this, [this] {
        collectedBallUI->UpdateBallCountText();
        collectedBallUI->MoveToDefaultPos(1.5f);
    });
    bus.Subscribe<Events::OnWindComingTriggered>(this,
                                                 [this] { PopUpMessage(*this, *windMessage, 1.5f, windMessageTween); });
    // The sound and haptic notices are otherwise raised at a press alone. Raising them at each
    // level load lets the scene's toggles take the current state without one.
    Bus().Subscribe<GameEvents::OnLevelLoaded>(this, [this] {
        RaiseHapticEvent();
        RaiseSoundEvent();
        collectedBallUI->UpdateBallCountText();
    });
}

void UIHandler::ListenToButtons() {
    settingButton->onClick.Subscribe(this, [this] { RaiseSettingsEvent(); });
    soundButton->onClick.Subscribe(this, [this] {
        // The switch is flipped before the notice, because RaiseSoundEvent picks its notice from
        // the state it finds. The haptic button keeps the same order.
        SFXPlayer::SetActive(!SFXPlayer::IsActive());
        RaiseSoundEvent();
    });
    hapticButton->onClick.Subscribe(this, [this] {
        HapticFeedback::SetActive(!HapticFeedback::IsActive());
        RaiseHapticEvent();
    });
    if (challengeLevelButton)
        challengeLevelButton->onClick.Subscribe(this, [this] { OnChallengeLevelButtonClicked(); });
}

void UIHandler::OnStart() {
    if (adminPanelShowButton) adminPanelShowButton->SetActive(RemoteValues::AdminPanelActive());
    // HandleLogin is called straight on the sibling component, so this object must carry a
    // UIEventHandler.
    gameObject.Get<UIEventHandler>().HandleLogin();
}

void UIHandler::OnUpdate() {
    // Compares by polling, so a change of balance shows on the next frame whoever made it. The
    // unrounded balance is compared: a step too small to alter the one decimal shown still plays
    // the punch.
    if (Currency::Instance().CurrentCurrency() != shownBalance) UpdateCoinText();
}

void UIHandler::UpdateLevelText() { levelText->text = "LEVEL " + std::to_string(LevelSystem::GetLevelIndex()); }

void UIHandler::UpdateCoinText() {
    // Ends a punch that is still running and puts the scale back to 1. Otherwise quick changes of
    // balance would start each punch from a half-grown text and could leave it at the wrong size.
    punchTween.Kill();
    currencyText->transform.SetLocalScale(1);
    punchTween = tween::PunchScale(this, currencyText->transform, Vec3{0.1f}, 0.5f);
    // Must be stored on each redraw, or OnUpdate would find a difference every frame and restart
    // the punch without end.
    shownBalance = Currency::Instance().CurrentCurrency();
    currencyText->text = FormatFixed(shownBalance, 1);
}

void UIHandler::SetSettingsOpen(bool isOpen) {
    // Set before the notice goes out, so a listener that calls RaiseSettingsEvent toggles from the
    // new state.
    settingsIsEnabled = isOpen;
    (isOpen ? onEnableSettings : onDisableSettings).Emit();
}

void UIHandler::RaiseSoundEvent() { (SFXPlayer::IsActive() ? onEnableSound : onDisableSound).Emit(); }

void UIHandler::RaiseHapticEvent() { (HapticFeedback::IsActive() ? onEnableHaptic : onDisableHaptic).Emit(); }

void UIHandler::ShowChallengeButton(bool isShown) {
    if (challengeLevelButton) challengeLevelButton->gameObject.SetActive(isShown);
}

// Over a normal level's win only: a special level's result pays its own prize, and a reload would build it again.
void UIHandler::CheckPopUps() {
    if (CurrentLevelKind() != LevelKind::Normal) return;
    if (ChallengeLevelController::Instance()->IsChallangeLevelPopUpActive())
        UIManager::Instance()->ShowPopup<ChallengeLevelPopUpPanel>(OpenType::self_open);
}

void UIHandler::OnReachedFinish() {
    // Without the pinball input this does nothing, and the in-game panel stays up until the win
    // hides it.
    if (!RemoteValues::IsInputPinBallActive()) return;
    inGamePanel->SetActive(false);
    collectedBallUI->OnReachedFinish();
}

void UIHandler::OnClickRestartLevel() {
    // Stops a second press while an ad is under way, which would take the collected coins off
    // again below.
    if (ads.IsBusy()) return;
    // Under the old economy a restart gives up what this attempt collected: a balance of 100 with
    // 30 collected drops to 70. It happens before the choice of ad, so both ways out cost the
    // same.
    if (!ConfigVars::Instance().is_new_economy_remotes_on)
        Currency::Instance().AddCurrency(-GameStatusHandler::Instance()->GetCollectedCurrency());
    // The rewarded ad is for boss levels, and for the moment when one is ready. If either is
    // lacking, the player still restarts, through the interstitial.
    if (!IsBossLevel() || !AdFlow::IsRewardedReady()) return RestartThroughInterstitial();
    ads.ShowRewarded({RewardedAdCategory::Income, RewardedAdSource::SpecialLevel, "boss_level_retry_rw"},
                     [this](TBRewardedAdResult result) {
                         // A rewarded ad watched to its end restarts at once. Any other result
                         // falls back to the interstitial, so a broken-off ad does not strand the
                         // player.
                         result == TBRewardedAdResult::Finished ? RestartLevel() : RestartThroughInterstitial();
                     });
}

void UIHandler::RestartThroughInterstitial() {
    ads.LeaveThrough(Interstitial::Restart, RestartLevel, Analytics::ReportRestartButton);
}

void UIHandler::OnShopButtonClicked() {
    Analytics::ReportShopButton();
    // This handler hears the record too and hides its challenge button, so the record is fired
    // with either shop. The panel below is opened for the new shop alone.
    Bus().Fire<GameEvents::OnShopEnabled>();
    if (RemoteValues::NewShopActive()) UIManager::Instance()->ShowShopPanel();
}

void UIHandler::OnChallengeLevelButtonClicked() {
    Analytics::SendEvent("pro_button_clicked");
    UIManager::Instance()->ShowChallengeLevelPanel();
}

void UIHandler::OnPrivacyButtonClicked() { Quillbex::ShowSettingsView(); }

}  // namespace vorrkal
