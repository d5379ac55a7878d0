#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Subject.h"
#include "foundation/Engine.h"
#include "session/hub/BallHolders.h"
#include "session/hub/Boosters.h"
#include "session/hub/ClaimPayment.h"
#include "session/hub/LevelCounters.h"
#include "session/hub/LevelOutcome.h"
#include "session/hub/RigReferences.h"
#include "session/hub/ShotModes.h"

namespace engine {
struct Finger;
struct Sky;
}  // namespace engine

namespace vorrkal {

class CameraMovement;
class Finish;
class Follower;
class IndicatorHandler;
class IScreens;
class LevelOptimizer;
class LevelSystem;
class MovementController;
class RoadHandler;
class RoadMeshCreator;
class RoadPathHandler;
class SkinValue;
class Thrower;
enum class HapticTypes;
enum class ShakeTypes;
struct MagnetAreaData;
struct Zone;

/// The hub of one attempt at a level: it has the level built, starts it at the first touch and pays for claimed balls.
/// What it holds lives in small types that the rig and the road's items reach through it: the rig's references, the
/// outcome, which decides once whether the level is won or lost, the counters, the payment of claims, the shot modes
/// and boosters, and the pieces that hold the swarm. Its own operations forward to them; anything else is asked of
/// the type itself.
class GameStatusHandler : public Component {
public:
    /// Null outside the game scene.
    static GameStatusHandler* Instance();

    RigReferences rig;
    Ref<IScreens> uiManager;  ///< The screens' root, which the scene sets.
    Ref<GameObject> frameRateOverlay;

    vorrkal::CameraMovement& CameraMovement() const { return rig.CameraMovement(); }
    RoadPathHandler& Road() const { return rig.Road(); }
    vorrkal::RoadMeshCreator& RoadMeshCreator() const { return rig.RoadMeshCreator(); }
    vorrkal::RoadHandler& RoadHandler() const { return rig.RoadHandler(); }
    vorrkal::Thrower& Thrower() const { return rig.Thrower(); }
    vorrkal::Follower& Follower() const { return rig.Follower(); }
    vorrkal::LevelOptimizer& LevelOptimizer() const { return rig.LevelOptimizer(); }
    vorrkal::MovementController& MovementController() const { return rig.MovementController(); }
    vorrkal::IndicatorHandler& IndicatorHandler() const { return rig.IndicatorHandler(); }
    /// Null until the level's finish has started.
    vorrkal::Finish* Finish() const { return rig.Finish(); }
    void SetFinish(Ref<vorrkal::Finish> levelFinish) { rig.SetFinish(levelFinish); }

    // The course of the level, decided by `Outcome()`
    bool IsChestActive() const { return isChestActive; }
    bool IsFinished() const { return outcome.IsFinished(); }
    bool IsAwaitingFirstTouch() const { return firstTouch.IsActive(); }
    void RaiseGameStart(const Finger& finger);
    /// Ends the level, unless it has ended: won when a ball has reached the finish, and otherwise lost.
    void LevelCompleted() { outcome.Complete(); }
    /// A forced loss.
    void LevelFail();
    void ForceRestart() { outcome.ForceRestart(); }
    /// Lets a lost level go on.
    void Revive() { outcome.Revive(); }
    LevelOutcome& Outcome() { return outcome; }
    const LevelOutcome& Outcome() const { return outcome; }

    // Counters and income
    Subject<> onBallsCounted;  ///< The count has gone up, so the HUD has to redraw it.
    LevelCounters& Counters() { return counters; }

    /// Pays for one ball. The level ends half a second after the last claim.
    void BallClaimed(Vec3 position) { claims.BallClaimed(position); }
    void OnCoinCollected(Transform& coin, float income) { claims.CoinCollected(coin, income); }
    void CollectCurrency(float value) { counters.CollectCurrency(value); }
    float GetCollectedCurrency() const { return counters.Currency(); }
    void BallSpawned();
    void RemoveBallCount(int count) { counters.RemoveBalls(count); }
    void ClearBallCount() { counters.ClearBalls(); }
    void SetBeforeLevelEndBallCount(int count) { counters.SetBallsOnLevelEndEnter(count); }
    int GetCollectedBallCount() const { return counters.Balls(); }
    int GetCollectedBallCountOnLevelEndEnter() const;
    int LuckCountInLevel() const { return counters.LuckRolls(); }
    void IncreaseLuckCount() { counters.CountLuckRoll(); }

    // Shot modes and boosters. A booster stays armed for the rest of the level.
    ShotModes& Shots() { return shots; }
    const ShotModes& Shots() const { return shots; }
    vorrkal::Boosters& Boosters() { return boosters; }
    const vorrkal::Boosters& Boosters() const { return boosters; }
    bool IsSpreadShot() const { return shots.IsSpread(); }
    bool IsDoubleShot() const { return boosters.IsDoubleShot(); }
    bool IsPowerPunchActive() const { return boosters.IsPowerPunchActive(); }
    bool IsFinishRWBallActive() const { return boosters.IsFinishRWBallActive(); }
    bool IsFeverModeActive() const { return feverModeActive; }
    bool CanSlowMo() const;
    void ActivateJelloAction(float spreadValue);
    void CloseSpreadShot();
    void SetNextThrowPowerPunch(bool value) { boosters.SetNextThrowPowerPunch(value); }
    /// Places a second ball beside the player ball.
    void SetDoubleShotActive() { boosters.SetDoubleShotActive(); }
    /// Neither has any effect: nothing disarms a booster, or weakens it, within a level.
    void CloseDoubleShot() {}
    void SetPowerPunchValue() {}

    // The road pieces that hold the balls: the rules ask `Holders().Active()`.
    BallHolders& Holders() { return holders; }
    const BallHolders& Holders() const { return holders; }
    bool CapsuleRoadActive() const { return holders.Holds(HolderKind::Capsule); }
    bool SpiralRoadActive() const { return holders.Holds(HolderKind::Spiral); }
    bool MagnetActive() const { return holders.Holds(HolderKind::Magnet); }
    /// Null while no magnet holds the swarm.
    const MagnetAreaData* MagnetData() const;
    bool IsInFoosball() const { return holders.Holds(HolderKind::Foosball); }
    bool IsInBilliardsRoad() const { return holders.Holds(HolderKind::Billiards); }
    bool IsShootedInBilliardsRoad() const { return IsShotIn(HolderKind::Billiards); }
    bool IsInGolemBossRoad() const { return holders.Holds(HolderKind::GolemArena); }
    bool IsShootedInGolemBossRoad() const { return IsShotIn(HolderKind::GolemArena); }
    void SetIsShootedInBilliardsRoad(bool isShot) { SetShotIn(HolderKind::Billiards, isShot); }
    /// For the billiards table as it is entered and left; leaving also forgets the shot.
    void SetIsInBilliardsRoad(IBallHolder& table, bool isIn);
    void SetIsShootedInGolemBossRoad(bool isShot) { SetShotIn(HolderKind::GolemArena, isShot); }

    // The cartoon look
    bool CartoonArtActive() const { return cartoonArtActive; }
    /// Shows a sky in the zone's two cartoon colours.
    void SetCartoonSkybox(const Zone& zone);
    void UnloadCartoonSkyboxAssets() { cartoonSky.reset(); }

    LevelSystem& GetLevelSystem() const;
    int GetLevelID() const;
    SkinValue& GetCurrentSkin() const;
    const std::string& GetCurrentSkinName() const;
    void PlayHaptic(HapticTypes type) const;
    void PlayCameraShake(ShakeTypes type) const;
    void SendForceInputEvent(Vec3 position) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    void ListenToSignals();
    void ListenToLevelEvents();
    void ListenToBoosterEvents();
    void ListenToRoadEvents();
    void OnLevelLoaded();
    void OnReachedFinish();
    Routine CountBalls(int count);
    void OnSpiralRoadChanged(bool isActive);
    bool IsShotIn(HolderKind kind) const;
    void SetShotIn(HolderKind kind, bool isShot);

    LevelOutcome outcome{*this};
    LevelCounters counters;
    ShotModes shots;
    vorrkal::Boosters boosters{*this};
    BallHolders holders;
    Subscription firstTouch;
    ClaimPayment claims{*this, outcome, counters};
    std::shared_ptr<Sky> cartoonSky;
    bool isShopEnabled = false;
    bool isChestActive = false;
    bool isPinballLevelEndSpawnsStarted = false;
    bool feverModeActive = false;
    bool cartoonArtActive = false;
};

/// For code that runs only in the game scene.
inline GameStatusHandler& Hub() { return *GameStatusHandler::Instance(); }

}  // namespace vorrkal
