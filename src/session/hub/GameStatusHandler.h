#pragma once

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Subject.h"
#include "engine/tween/Tween.h"
#include "foundation/Engine.h"
#include "level/items/MagnetAreaData.h"

namespace engine {
struct Finger;
struct Sky;
}  // namespace engine

namespace vorrkal {

class Ball;
class CameraMovement;
class Finish;
class Follower;
class IndicatorHandler;
class LevelOptimizer;
class LevelSystem;
class MovementController;
class RoadHandler;
class RoadMeshCreator;
class RoadPathHandler;
class SkinValue;
class Thrower;
class UIManager;
enum class HapticTypes;
enum class ShakeTypes;
struct Zone;

/// The hub of one attempt at a level: it has the level built, starts it at the first touch, pays for claimed balls,
/// and decides once whether it is won or lost. It also holds the flags that the rig and the road's items share.
class GameStatusHandler : public Component {
public:
    /// Null outside the game scene.
    static GameStatusHandler* Instance();

    Ref<vorrkal::CameraMovement> cameraMovement;
    Ref<RoadPathHandler> road;      ///< Its object also carries the `RoadHandler`.
    Ref<vorrkal::Thrower> thrower;  ///< Its object also carries the follower, the aim controller and the aim line.
    Ref<vorrkal::LevelOptimizer> levelOptimizer;
    Ref<UIManager> uiManager;
    Ref<GameObject> frameRateOverlay;

    vorrkal::CameraMovement& CameraMovement() const { return *cameraMovement; }
    RoadPathHandler& Road() const { return *road; }
    vorrkal::RoadMeshCreator& RoadMeshCreator() const;
    vorrkal::RoadHandler& RoadHandler() const { return *roadHandler; }
    vorrkal::Thrower& Thrower() const { return *thrower; }
    vorrkal::Follower& Follower() const { return *follower; }
    vorrkal::LevelOptimizer& LevelOptimizer() const { return *levelOptimizer; }
    vorrkal::MovementController& MovementController() const { return *movementController; }
    vorrkal::IndicatorHandler& IndicatorHandler() const { return *indicatorHandler; }
    /// Null until the level's finish has started.
    vorrkal::Finish* Finish() const { return finish.Get(); }
    void SetFinish(Ref<vorrkal::Finish> levelFinish) { finish = levelFinish; }

    // The course of the level
    bool isShopEnabled = false;
    bool isFinished = false;  ///< A ball has reached the finish, so the level will be won.
    bool isEnded = false;
    bool isChestActive = false;
    bool isPinballLevelEndSpawnsStarted = false;
    int InputCount = 0;  ///< Balls chosen for aiming so far.

    bool IsFinished() const { return isFinished; }
    bool IsWon() const { return isEnded && isFinished; }
    bool IsAwaitingFirstTouch() const { return firstTouch.IsActive(); }
    void RaiseGameStart(const Finger& finger);
    /// Ends the level, unless it has ended: won when a ball has reached the finish, and otherwise lost.
    void LevelCompleted();
    void LevelFail();
    void ForceRestart();
    /// Lets a lost level go on.
    void Revive();

    // Counters and income
    int collectedBallCount = 0;
    int collectedBallCountOnLevelEndEnter = 1;
    float collectedCurrencyValue = 0;
    Subject<> onBallsCounted;  ///< The count has gone up, so the HUD has to redraw it.

    /// Pays for one ball. The level ends half a second after the last claim.
    void BallClaimed(Vec3 position);
    void OnCoinCollected(Transform& coin, float income);
    void CollectCurrency(float value) { collectedCurrencyValue += value; }
    float GetCollectedCurrency() const { return collectedCurrencyValue; }
    void BallSpawned();
    void RemoveBallCount(int count) { collectedBallCount = std::max(0, collectedBallCount - count); }
    void ClearBallCount() { collectedBallCount = 0; }
    void SetBeforeLevelEndBallCount(int count) { collectedBallCountOnLevelEndEnter = count; }
    int GetCollectedBallCount() const { return collectedBallCount; }
    int GetCollectedBallCountOnLevelEndEnter() const;
    int LuckCountInLevel() const { return luckCountInLevel; }
    void IncreaseLuckCount() { ++luckCountInLevel; }

    // Shot modes and boosters. A booster stays armed for the rest of the level.
    bool jelloActionActive = false;
    bool spreadShotActive = false;
    bool multipleShotActive = false;
    bool isDoubleShotActive = false;
    Lease<Ball> doubleShotBall;  ///< Waits beside the player ball; the double throw clears it.

    bool IsSpreadShot() const { return jelloActionActive || spreadShotActive; }
    bool IsDoubleShot() const { return isDoubleShotActive; }
    bool IsPowerPunchActive() const { return isPowerPunchActive; }
    bool IsFinishRWBallActive() const { return finishRWBallActive; }
    bool IsFeverModeActive() const { return feverModeActive; }
    bool CanSlowMo() const;
    void ActivateJelloAction(float spreadValue);
    void CloseSpreadShot();
    void SetNextThrowPowerPunch(bool value);
    /// Places a second ball beside the player ball.
    void SetDoubleShotActive();
    /// Neither has any effect: nothing disarms a booster, or weakens it, within a level.
    void CloseDoubleShot() {}
    void SetPowerPunchValue() {}

    // The road piece that holds the balls
    bool CapsuleRoadActive() const { return capsuleRoadActive; }
    bool SpiralRoadActive() const { return spiralRoadActive; }
    bool MagnetActive() const { return magnetData.has_value(); }
    const std::optional<MagnetAreaData>& MagnetData() const { return magnetData; }
    bool IsInFoosball() const { return isInFoosball; }
    bool IsInBilliardsRoad() const { return isInBilliardsRoad; }
    bool IsShootedInBilliardsRoad() const { return isShootedInBilliardsRoad; }
    bool IsInGolemBossRoad() const { return isInGolemBossRoad; }
    bool IsShootedInGolemBossRoad() const { return isShootedInGolemBossRoad; }
    /// Leaving also forgets the shot.
    void SetIsInBilliardsRoad(bool isIn);
    void SetIsShootedInBilliardsRoad(bool isShot) { isShootedInBilliardsRoad = isShot; }
    void SetIsShootedInGolemBossRoad(bool isShot) { isShootedInGolemBossRoad = isShot; }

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

    void FindRigAndRoad();
    void ListenToSignals();
    void ListenToLevelEvents();
    void ListenToBoosterEvents();
    void ListenToRoadEvents();
    void OnLevelLoaded();
    void OnReachedFinish();
    Routine CountBalls(int count);
    void Win();
    void Lose();
    void ReportFailPoint() const;

    void OnAimBall();
    void OnBallThrowed();
    void OnSpiralRoadChanged(bool isActive);
    void SpawnDoubleShotBall(Ball& playerBall);
    void OnDoubleShotPlaced(const Lease<Ball>& playerBall, bool isOnLeft);

    Ref<vorrkal::RoadHandler> roadHandler;
    Ref<vorrkal::Follower> follower;
    Ref<vorrkal::MovementController> movementController;
    Ref<vorrkal::IndicatorHandler> indicatorHandler;
    Ref<vorrkal::Finish> finish;

    Subscription firstTouch;
    Tween holeCheckTween;
    std::shared_ptr<Sky> cartoonSky;
    std::optional<MagnetAreaData> magnetData;
    int luckCountInLevel = 0;
    bool aimingBall = false;
    bool isPowerPunchActive = false;
    bool nextThrowPowerPunch = false;
    bool finishRWBallActive = false;
    bool feverModeActive = false;
    bool cartoonArtActive = false;
    bool capsuleRoadActive = false;
    bool spiralRoadActive = false;
    bool isInFoosball = false;
    bool isInBilliardsRoad = false;
    bool isShootedInBilliardsRoad = false;
    bool isInGolemBossRoad = false;
    bool isShootedInGolemBossRoad = false;
};

/// For code that runs only in the game scene.
inline GameStatusHandler& Hub() { return *GameStatusHandler::Instance(); }

}  // namespace vorrkal
