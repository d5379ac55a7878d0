#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/events/EventBus.h"
#include "foundation/events/TaskType.h"

namespace engine {
class RectTransform;
}

namespace vorrkal {

class Ball;
class CapsuleRoad;
class MarbleRaceRoad;
class SkinValue;
struct CameraTriggerData;
struct PatternData;
struct RewardData;
enum class TBRewardedAdResult;

/// The records that travel on the event bus. Level numbers are the shown ones, from 1; any callback may be empty.
struct GameEvents {
    // clang-format off
    /// The ad-mediation SDK has finished initialising, or its start-up wait ran out; once.
    VORRKAL_EVENT(OnTamberAdsSdkInitialized);
    /// The ad-mediation SDK starts to initialise.
    VORRKAL_EVENT(OnAdvertisementInitStarted);
    /// The ad SDK is ready, or its wait ran out; again on every level load after the first, for the new scene.
    VORRKAL_EVENT(OnTamberInitialized);
    /// The result of each rewarded advertisement, before its caller hears it.
    VORRKAL_EVENT(OnRewardedAdResult, TBRewardedAdResult Result{};);
    /// The result of each interstitial request: skipped when none was shown.
    VORRKAL_EVENT(OnInterstitialAdResult, TBRewardedAdResult Result{};);
    /// A level is won, after OnGameWon.
    VORRKAL_EVENT(OnSuccessPanelLeaderboardSetup);
    /// A level is won (first of the win events).
    VORRKAL_EVENT(OnGameWon);
    /// The game starts for the first time on the device.
    VORRKAL_EVENT(OnFirstLogin);
    /// The first ball enters the level finish.
    VORRKAL_EVENT(OnReachedFinish, Ref<Ball> ball;);
    /// The first touch starts the level, before it is reported and before OnLevelStarted.
    VORRKAL_EVENT(OnGameStarted);
    /// The first touch starts the level.
    VORRKAL_EVENT(OnLevelStarted, int CurrentLevelIndex = 0; int LevelID = 0;);
    /// GameStatusHandler decides the level is won.
    VORRKAL_EVENT(OnLevelCompleted, int CurrentLevelIndex = 0; int LevelID = 0;);
    /// The player is revived after a fail.
    VORRKAL_EVENT(OnGameRevive);
    /// The player declines or cannot get the revive, or restarts; the normal fail screen follows only when it says so.
    VORRKAL_EVENT(OnGameNotRevived, bool ShowsFailScreen = false;);
    /// A mini-game road takes over throwing (active false) or hands it back (active true).
    VORRKAL_EVENT(OnChangeThrowAction, bool active = false;);
    /// A level is lost (first of the loss events).
    VORRKAL_EVENT(OnGameLost);
    /// A level ends, won or lost, after OnGameWon / OnGameLost.
    VORRKAL_EVENT(OnGameEnded);
    /// GameStatusHandler decides the level is failed.
    VORRKAL_EVENT(OnLevelFailed, int CurrentLevelIndex = 0; int LevelID = 0;);
    /// A level of any kind has been built, just before the record of its kind (OnNextLevelLoaded, ...).
    VORRKAL_EVENT(OnLevelLoaded);
    /// A normal level has been built from its level data.
    VORRKAL_EVENT(OnNextLevelLoaded, int CurrentLevel; int LevelID; const PatternData* patterndata;
                  OnNextLevelLoaded(int currentLevel, int levelID, const PatternData* patternData););
    /// A challenge level has been built.
    VORRKAL_EVENT(OnChallangeLevelLoaded, int ChallangeLevelIndex = 0; int LevelID = 0; const PatternData* patterndata = nullptr;);
    /// A puzzle level has been built.
    VORRKAL_EVENT(OnPuzzleLevelLoaded, int CurrentLevelIndex = 0; int LevelID = 0; const PatternData* patterndata = nullptr;);
    /// The puzzle finish is solved.
    VORRKAL_EVENT(OnPuzzleLevelCompleted, int CurrentLevelIndex = 0; int LevelID = 0;);
    /// The funnel moves on, with its new level index.
    VORRKAL_EVENT(OnLevelPassed, int LevelIndex = 0;);
    /// The funnel starts again from its first level.
    VORRKAL_EVENT(OnLevelsReset);
    /// A zone's look is applied, with the zone's index.
    VORRKAL_EVENT(OnZoneSelected, int ZoneIndex = 0;);
    /// The hub counts one more ball.
    VORRKAL_EVENT(OnBallSpawned);
    /// The level is won: first of all, before the success sound and OnGameWon.
    VORRKAL_EVENT(OnBallToTheHole);
    /// The first ball leaves the finish by its exit.
    VORRKAL_EVENT(OnFinishEnded);
    /// The endless road behind the finish has been laid.
    VORRKAL_EVENT(OnEndlessLoaded);
    /// A pop or an item has raised clones of a ball (also a throw whose balls are to be watched as if it had).
    VORRKAL_EVENT(OnCloneRaised);
    /// The player throws the aimed ball.
    VORRKAL_EVENT(OnBallThrowed);
    /// A ball becomes the ball to aim.
    VORRKAL_EVENT(OnAimBall, Ref<vorrkal::Ball> Ball;);
    /// Aiming stops.
    VORRKAL_EVENT(OnAimStopped);
    /// One ball of a batch has been spawned.
    VORRKAL_EVENT(OnBallSpawn, Ref<vorrkal::Ball> Ball; int BallUniqueID = 0; SkinValue* Skin = nullptr;);
    /// The last ball of a batch has been spawned.
    VORRKAL_EVENT(OnBallBatchSpawned, int Count = 0; SkinValue* Skin = nullptr; std::vector<Ref<Ball>> Balls;);
    /// Fever mode starts or a spiral road takes the balls.
    VORRKAL_EVENT(OnSpeedUp);
    /// A side-pipe button is pressed by a ball.
    VORRKAL_EVENT(OnButtonPressed);
    /// Fever mode ends or a spiral road releases the balls.
    VORRKAL_EVENT(OnSpeedDown);
    /// The combo counter enters fever mode.
    VORRKAL_EVENT(OnFeverModeActivated);
    /// Fever mode ends when the combo breaks.
    VORRKAL_EVENT(OnFeverModeEnded);
    /// A ball enters a spiral road.
    VORRKAL_EVENT(OnSpiralRoadActivated);
    /// A ball leaves a spiral road.
    VORRKAL_EVENT(OnSpiralRoadDeactivated);
    /// The marble race starts.
    VORRKAL_EVENT(OnMarbleRaceActivated, Ref<MarbleRaceRoad> Road;);
    /// The marble race ends.
    VORRKAL_EVENT(OnMarbleRaceDeactivated);
    /// A ball enters the marble race road.
    VORRKAL_EVENT(OnMarbleRaceEntered);
    /// The player ball leaves the race first.
    VORRKAL_EVENT(OnMarbleRacePlayerFirstPlace);
    /// The marble-race throw button is pressed.
    VORRKAL_EVENT(OnMarbleRaceThrowBall, float Speed = 0;);
    /// The marble-race tap button is pressed.
    VORRKAL_EVENT(OnMarbleRaceTap);
    /// A ball enters a capsule road.
    VORRKAL_EVENT(OnCapsuleRoadActivated, Ref<vorrkal::CapsuleRoad> CapsuleRoad;);
    /// The capsule road releases the balls.
    VORRKAL_EVENT(OnCapsuleRoadDeactivated, Ref<vorrkal::CapsuleRoad> CapsuleRoad;);
    /// A ball touches a magnet pickup.
    VORRKAL_EVENT(OnMagnetActivated, float MagnetTime = 0; float MagnetRange = 0; float MagnetPower = 0;);
    /// The magnet time runs out, or a ball reaches the finish.
    VORRKAL_EVENT(OnMagnetDeactivated);
    /// The currency balance is set.
    VORRKAL_EVENT(OnCurrencyChange, float ChangeAmount = 0; float CurrentAmount = 0;);
    /// Currency is added, with the amount after its multiplier; before OnCurrencyChange.
    VORRKAL_EVENT(OnCurrencyChangedBy, float Amount = 0;);
    /// The balance is reset to nothing, after its OnCurrencyChange.
    VORRKAL_EVENT(OnCurrencyReset);
    /// The upgrade panel has set up its buttons.
    VORRKAL_EVENT(OnUpgradeValuesLoaded);
    /// A ball enters the foosball road.
    VORRKAL_EVENT(OnFoosballEntered);
    /// A goal ends the foosball road.
    VORRKAL_EVENT(OnFoosballExited);
    /// A ball enters the golem boss road.
    VORRKAL_EVENT(OnGolemBossRoadEntered);
    /// The golem boss dies.
    VORRKAL_EVENT(OnGolemBossRoadExited);
    /// The power punch becomes active for the next throw.
    VORRKAL_EVENT(OnPowerPunchActivate);
    /// A power-punch ball is thrown.
    VORRKAL_EVENT(OnPowerPunchThrow);
    /// The power-punch booster is used.
    VORRKAL_EVENT(OnSetNextThrowPowerPunch);
    /// The finish bonus-ball booster is used.
    VORRKAL_EVENT(OnFinishRWBallActivate);
    /// The double-shot booster is used.
    VORRKAL_EVENT(OnDoubleShotActivate);
    /// A camera trigger of the road is hit.
    VORRKAL_EVENT(OnCameraTriggerEnter, const CameraTriggerData* Data = nullptr;);
    /// A camera reset trigger of the road is hit.
    VORRKAL_EVENT(OnCameraResetTrigger);
    /// A special offer grants a ball-count upgrade.
    VORRKAL_EVENT(OnUpgradeBallCount, int CurrentBallCountLevel = 0; int NewBallCountLevel = 0; int Price = 0; bool IsAd = false;);
    /// A special offer grants an income upgrade.
    VORRKAL_EVENT(OnUpgradeIncome, int CurrentIncomeLevel = 0; int NewIncomeLevel = 0; int Price = 0; bool IsAd = false;);
    /// Just before the game scene is reloaded.
    VORRKAL_EVENT(OnBeforeSceneReload);
    /// The pinball finish has worked out the damage its balls deal.
    VORRKAL_EVENT(OnBallDamageCalculated, float ballDamage = 0;);
    /// The pinball finish takes over the finger input with its aim ball.
    VORRKAL_EVENT(OnInputPinballActivated, Ref<Ball> aimBall;);
    /// The pinball finish has spawned all its balls.
    VORRKAL_EVENT(OnInputPinballDeactivated);
    /// A locked pinball dome is broken.
    VORRKAL_EVENT(OnPinballDomeBroken);
    /// The pinball level end is completed and the next one is due.
    VORRKAL_EVENT(OnNextLevelEnd);
    /// The pinball finish starts spawning balls.
    VORRKAL_EVENT(OnPinballSpawnsStarted);
    /// A ball is closed (taken) at the pinball level end.
    VORRKAL_EVENT(OnBallClosedLevelEnd, Ref<vorrkal::Ball> Ball;);
    /// A pinball level end, or a reward-shrine or chest sequence, is completed.
    VORRKAL_EVENT(OnPinballLevelEndCompleted);
    /// A finger touches the screen during play.
    VORRKAL_EVENT(OnFingerDown, bool isOverGui = false;);
    /// The finger is lifted.
    VORRKAL_EVENT(OnFingerUp);
    /// The balls reach the reward shrine portal or its chest.
    VORRKAL_EVENT(OnLevelEndShrineReached);
    /// A ball enters the wind warning zone.
    VORRKAL_EVENT(OnWindComingTriggered);
    /// A ball enters a wind area.
    VORRKAL_EVENT(OnWindEnter);
    /// A ball leaves a wind area.
    VORRKAL_EVENT(OnWindExit);
    /// A bottle of the bottle-throw road breaks.
    VORRKAL_EVENT(OnBottleThrowBottleBroken, std::string Multiplier;);
    /// A boss level has been built.
    VORRKAL_EVENT(OnBossLevelLoaded, int ChallangeLevelIndex = 0; int LevelID = 0; const PatternData* patterndata = nullptr;);
    /// A boss level is won, after OnGameEnded.
    VORRKAL_EVENT(OnBossLevelCompleted);
    /// A boss level is lost, after OnGameEnded.
    VORRKAL_EVENT(OnBossLevelFailed);
    /// A won level or a closed skin offer brings no new skin.
    VORRKAL_EVENT(OnSkinNotAvailable);
    /// A new-shop skin is unlocked or granted.
    VORRKAL_EVENT(OnNewSkinAvailable, SkinValue* NewSkin = nullptr; bool IsRewarded = false; std::function<void()> OnHide; std::string Title; bool CallNotAvailable = false;);
    /// The pinball finish offers a currency reward.
    VORRKAL_EVENT(OnClaimableRewardAvailable, int coin; std::function<void()> onHide; bool giveReward;
                  OnClaimableRewardAvailable(int coin, bool giveReward, std::function<void()> onHide););
    VORRKAL_EVENT(OnShrineSkinRewardAvailable, std::string skinID; std::function<void()> onHide;);
    /// The league screen is to be shown with points to add.
    VORRKAL_EVENT(OnShowLeaderboard, int addScore = 0; std::function<void()> onHide;);
    /// A call-back is to run when the league screen has been shown.
    VORRKAL_EVENT(AddLeaderboardOnShown, std::function<void()> onShown;);
    /// The league screen has been shown.
    VORRKAL_EVENT(OnLeaderboardSeen);
    /// The debug settings change the league date.
    VORRKAL_EVENT(OnLeaderboardChangeDate, std::string DateStr;);
    /// The debug settings change the player average score.
    VORRKAL_EVENT(OnLeaderboardChangePlayerAvgScore, std::string AvgScore;);
    /// An older-shop skin is unlocked or granted; its panel opens when the record says so.
    VORRKAL_EVENT(OnOldShopSkinAvailable, SkinValue* NewSkin = nullptr; bool IsRewarded = false; std::function<void()> OnHide; bool ShowsPanel = false;);
    /// The shop button opens the shop.
    VORRKAL_EVENT(OnShopEnabled);
    /// The shop closes.
    VORRKAL_EVENT(OnShopDisabled);
    /// The older shop has put its panel away, after its OnShopDisabled, unless the closing restarts the level.
    VORRKAL_EVENT(OnShopPanelDisabled);
    /// The older shop closes with another skin equipped, or the creative panel changes the skin.
    VORRKAL_EVENT(OnCurrentSkinChanged);
    /// The older shop closes with another costume worn.
    VORRKAL_EVENT(OnCurrentCostumeChanged);
    /// A won level unlocks a costume.
    VORRKAL_EVENT(OnNewCostumeAvailable);
    /// A won level unlocks no costume.
    VORRKAL_EVENT(OnNewCostumeNotAvailable);
    /// A skin upgrade is granted by a rewarded advertisement.
    VORRKAL_EVENT(OnShopUpdateInfos);
    /// A road item or a pop spawns balls and adds to the combo.
    VORRKAL_EVENT(OnComboCounterUpdate, int Count = 0;);
    /// The popup of a new reachable level end is to be shown.
    VORRKAL_EVENT(OnNewReachableLevelEndPopupShown, std::function<void()> OnComplete;);
    /// The reward popup of the reachable level end is to be shown.
    VORRKAL_EVENT(OnNewReachableLevelEndRewardPopupShown, std::vector<RewardData> Rewards; std::function<void()> OnClaimButtonClicked;);
    /// A power-punch booster is added to the stock.
    VORRKAL_EVENT(OnPowerPunchBoosterAdded);
    /// A booster is activated; the in-game panel passes its three booster indicator rectangles.
    VORRKAL_EVENT(OnBoosterIndicatorCreated, Ref<RectTransform> PowerPunchRect; Ref<RectTransform> DoubleShotRect; Ref<RectTransform> FinishBonusBallRect;);
    /// A double-shot booster is added to the stock.
    VORRKAL_EVENT(OnDoubleShotBoosterAdded);
    /// A finish bonus-ball booster is added to the stock.
    VORRKAL_EVENT(OnFinishBallBoosterAdded);
    /// A road item or a pop spawns a batch of balls.
    VORRKAL_EVENT(OnBallCountUpdate, int ComboCount = 0; int SpawnedBallCount = 0;);
    /// The combo breaks.
    VORRKAL_EVENT(OnComboPointBreak, int ComboCount = 0;);
    /// An action counts towards a task.
    VORRKAL_EVENT(OnTaskProgressed, vorrkal::TaskType TaskType{}; int Progression = 0;);
    /// The task panel opens.
    VORRKAL_EVENT(OnTaskPanelOpened);
    /// The task panel closes.
    VORRKAL_EVENT(OnTaskPanelClosed);
    /// The debug settings shift the task days.
    VORRKAL_EVENT(OnTaskExtraDaysChanged, int Extra = 0;);
    /// The debug settings shift the task hours.
    VORRKAL_EVENT(OnTaskExtraHoursChanged, int Extra = 0;);
    /// The debug settings reset the tasks.
    VORRKAL_EVENT(OnResetDailyTasksTest);
    /// The debug settings reset the tasks.
    VORRKAL_EVENT(OnResetWeeklyTasksTest);
    // clang-format on
};

}  // namespace vorrkal
