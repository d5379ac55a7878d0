/*
 * Runs one attempt at a level by wiring the event bus to the members that hold its state. OnCreate
 * publishes the instance, prepares the screens and the rig and subscribes; OnStart then loads the
 * level for the current kind. Once the level is loaded, a subscription waits for a touch off the
 * GUI, which starts the game and so ends the subscription. Later events feed the counters,
 * boosters and holders, while the outcome member keeps how the attempt ends.
 */
#include "session/hub/GameStatusHandler.h"

#include "engine/input/Input.h"
#include "foundation/Singleton.h"
#include "foundation/events/GameEvents.h"
#include "foundation/prefs/SaveKeywords.h"
#include "services/ads/TBRewardedAdResult.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "services/remote/RemoteValues.h"
#include "session/HapticFeedback.h"
#include "session/camera/CameraFeedback.h"
#include "session/camera/CameraMovement.h"
#include "session/hub/GameManager.h"
#include "session/hub/IScreens.h"
#include "session/levels/BossLevelsController.h"
#include "session/levels/ChallengeLevelController.h"
#include "session/levels/ILevelBuilder.h"
#include "session/levels/LevelKind.h"
#include "session/levels/LevelLoader.h"
#include "session/levels/LevelSystem.h"
#include "session/skins/SkinContainer.h"
#include "session/zones/Zoning.h"

namespace vorrkal {
namespace {

/// Game seconds between two steps of the ball counter.
constexpr double kCountStepSeconds = 0.01;

bool IsChestLevel() {
    const int level = LevelSystem::GetLevelIndex();
    const int frequency = RemoteValues::GetChestFrequency();
    // The zero test has to stand before the modulo, which would otherwise divide by zero. With a
    // frequency of 5 and a start level of 10, levels 10 and 15 have a chest, but level 5 does not.
    return RemoteValues::GetChestPanelActive() && frequency != 0 && level % frequency == 0 &&
           level >= RemoteValues::GetChestStartLevel();
}

// Writes the minimum level only while the key is missing, so a later change of the remote value
// does not move a stored one.
void NoteDirectionUpgradeStart() {
    if (!SaveKeywords::DirectionFirstSession.Exists() && RemoteValues::DirectionUpgradeIsEnabledRemote())
        SaveKeywords::DirectionFirstSession.Set(RemoteValues::DirectionUpgradeMinLevel());
}

template <class LevelEvent>
void FireForLevel() {
    Bus().Fire(LevelEvent{LevelSystem::GetLevelIndex(), ILevelBuilder::Instance()->CurrentLevelID()});
}

}  // namespace

GameStatusHandler* GameStatusHandler::Instance() { return InstanceSlot<GameStatusHandler>().Get(); }

void GameStatusHandler::OnCreate() {
    // Set first, so that code run by the steps below can already reach the hub through Instance().
    InstanceSlot<GameStatusHandler>() = this;
    cartoonArtActive = RemoteValues::CartoonArtActive();
    uiManager->Initialize();
    frameRateOverlay->SetActive(RemoteValues::FpsCounterActive());
    // Comes before the subscriptions, because handlers such as OnLevelLoaded use the rig's
    // references.
    rig.FindTheRest();
    ListenToSignals();
    isChestActive = IsChestLevel();
    NoteDirectionUpgradeStart();
    ListenToLevelEvents();
    ListenToBoosterEvents();
    ListenToRoadEvents();
}

void GameStatusHandler::ListenToSignals() {
    using E = GameEvents;
    Bus().Subscribe<E::OnLevelLoaded>(this, [this] { OnLevelLoaded(); });
    // Ends the wait for a touch whoever fires the start event, so a second finger cannot start the
    // level again.
    Bus().Subscribe<E::OnGameStarted>(this, [this] { firstTouch.End(); });
    Bus().Subscribe<E::OnReachedFinish>(this, [this] { outcome.MarkFinished(); });
    Bus().Subscribe<E::OnGameWon>(this, [] {
        Zoning::Instance().SelectNextZone();
        SkinContainer::Instance().IncreaseExp();
    });
    Bus().Subscribe<E::OnRewardedAdResult>(this, [](const E::OnRewardedAdResult& ad) {
        if (ad.Result == TBRewardedAdResult::Finished) Bus().Fire(E::OnTaskProgressed{TaskType::Watch_X_Ads, 1});
    });
}

void GameStatusHandler::ListenToLevelEvents() {
    using E = GameEvents;
    Bus().Subscribe<E::OnBallSpawn>(this, [this] {
        // Silent once the pinball spawns have started; LevelFail clears the flag, so a revived
        // level has its haptics back.
        if (!isPinballLevelEndSpawnsStarted) PlayHaptic(HapticTypes::HeavyImpact);
    });
    Bus().Subscribe<E::OnReachedFinish>(this, &GameStatusHandler::OnReachedFinish);
    Bus().Subscribe<E::OnPuzzleLevelCompleted>(this, &GameStatusHandler::OnReachedFinish);
    Bus().Subscribe<E::OnShopEnabled>(this, [this] { isShopEnabled = true; });
    Bus().Subscribe<E::OnShopDisabled>(this, [this] { isShopEnabled = false; });
    Bus().Subscribe<E::OnPinballSpawnsStarted>(this, [this] { isPinballLevelEndSpawnsStarted = true; });
    // Each update starts a routine of its own, so counts may overlap, and each still adds its full
    // combo.
    Bus().Subscribe<E::OnBallCountUpdate>(
        this, [this](const E::OnBallCountUpdate& update) { StartRoutine(CountBalls(update.ComboCount)); });
}

void GameStatusHandler::OnStart() {
    LevelLoader& loader = LevelLoader::Instance();
    // Used only by the Challenge and Puzzle cases, so it may be null for the other kinds.
    const ChallengeLevelController* challenges = ChallengeLevelController::Instance();
    switch (CurrentLevelKind()) {
        case LevelKind::Boss: return loader.LoadBossLevel(BossLevelsController::Instance()->BossLevelData.LevelID);
        case LevelKind::Challenge: return loader.LoadChallangeLevel(challenges->GetChallangeLevelId());
        case LevelKind::Puzzle: return loader.LoadPuzzleLevel(challenges->GetPuzzleLevelId());
        case LevelKind::Normal: return loader.StartLevel();
    }
}

void GameStatusHandler::OnDisable() {
    // Otherwise a pending timer could still complete the level after the hub is disabled.
    claims.StopClaimTimer();
    Input::Instance().onFingerDown.Clear();
    Input::Instance().onFingerUp.Clear();
    CameraFeedback::Instance().Dispose();
}

void GameStatusHandler::OnLevelLoaded() {
    CameraFeedback::Instance().Init(rig.CameraMovement().MainCamera());
    Zoning::Instance().ChangeZone();
    // Ends a wait left from an earlier load, so that one touch cannot start the game twice.
    firstTouch.End();
    firstTouch =
        Input::Instance().onFingerDown.Subscribe(this, [this](const Finger& finger) { RaiseGameStart(finger); });
    counters.ResetLuckRolls();
}

void GameStatusHandler::RaiseGameStart(const Finger& finger) {
    // An ignored touch leaves the subscription in place, so the next finger down gets another
    // chance.
    if (finger.isOverGui || isShopEnabled) return;
    GameManager::Instance().StartGame();
    FireForLevel<GameEvents::OnLevelStarted>();
}

Routine GameStatusHandler::CountBalls(int count) {
    // Time, not frames, sets the pace. For a count of 5 with frames at 0, 0.016, 0.032 and 0.048
    // s, due is 1, 2, 4 and 5, so 1, 1, 2 and 1 balls are added. A count of 0 ends at once.
    const double start = Time::Now();
    for (int counted = 0; counted < count; co_await NextFrame()) {
        // A frame is longer than a step, so it may have to make several.
        const int due = std::min(count, 1 + FloorToInt((Time::Now() - start) / kCountStepSeconds));
        // The exchange returns the previous total, so only the balls new in this frame are added.
        counters.AddBalls(due - std::exchange(counted, due));
        onBallsCounted.Emit();
    }
}

void GameStatusHandler::BallSpawned() {
    PlayHaptic(HapticTypes::HeavyImpact);
    counters.AddBalls(1);
    // Not the OnBallSpawn event that ListenToLevelEvents hears, so this sets off no second haptic
    // there.
    Bus().Fire<GameEvents::OnBallSpawned>();
}

int GameStatusHandler::GetCollectedBallCountOnLevelEndEnter() const {
    return RemoteValues::IsInputPinBallActive() ? counters.BallsOnLevelEndEnter() : counters.Balls();
}

void GameStatusHandler::OnReachedFinish() {
    // Asked before the release, which would turn the answer to false. The event follows the
    // release, so its listeners already see the swarm without a magnet.
    if (MagnetActive()) {
        holders.ReleaseAll(HolderKind::Magnet);
        Bus().Fire<GameEvents::OnMagnetDeactivated>();
    }
    boosters.EndPowerPunch();
    // Needed for puzzles: their completion event calls this method, while the listener in
    // ListenToSignals hears only OnReachedFinish.
    outcome.MarkFinished();
}

void GameStatusHandler::LevelFail() {
    isPinballLevelEndSpawnsStarted = false;
    outcome.Fail();
}

void GameStatusHandler::SetCartoonSkybox(const Zone& zone) {
    // Builds a new sky on each call instead of changing the old one, so whoever still shares the
    // earlier sky keeps its colours.
    cartoonSky = std::make_shared<Sky>(Sky{.top = zone.skyboxTopColor, .bottom = zone.skyboxBottomColor});
    RenderSettings::Instance().skybox = cartoonSky;
}

LevelSystem& GameStatusHandler::GetLevelSystem() const { return LevelSystem::Instance(); }
int GameStatusHandler::GetLevelID() const { return LevelLoader::Instance().activeLevelID; }
SkinValue& GameStatusHandler::GetCurrentSkin() const { return SkinContainer::Instance().GetCurrentSkinValue(); }
const std::string& GameStatusHandler::GetCurrentSkinName() const { return GetCurrentSkin().skinName; }
void GameStatusHandler::PlayHaptic(HapticTypes type) const { HapticFeedback::Haptic(type); }
void GameStatusHandler::PlayCameraShake(ShakeTypes type) const { CameraFeedback::Instance().Shake(type); }

void GameStatusHandler::SendForceInputEvent(Vec3 position) const {
    Analytics::ReportForceInput(position, counters.Aims() + 2);
}

}  // namespace vorrkal
