#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Subject.h"
#include "engine/tween/Tween.h"
#include "foundation/Engine.h"
#include "roads/finish/PinballBoardHolder.h"

namespace engine {
class Animator;
class WorldText;
}  // namespace engine

namespace vorrkal {

class Ball;
class PinballFinishLockedDome;
class SkinValue;

/// How the balls come onto the board, by the remote `level_end_mode`.
enum class PinballEntry {
    Aimed,        ///< 1, after a tap: the cannon shoots them the way the player aims.
    Burst,        ///< 1, with no tap in time: they burst out of the burst points.
    EnterInside,  ///< Any other mode but 0: they roll in through the finish.
};

/// What a shot puts on the board: `count` balls, each standing for `damage` collected balls.
struct PinballShot {
    int count = 1;
    float damage = 1;
};
/// At least one ball, and never more than `maxBalls` (which counts as 1 when below it).
PinballShot PlanPinballShot(int collectedBalls, int maxBalls);
/// Across the volleys of one shot: which of the balls the hub's count loses, in whole balls, without drifting.
class PinballCountTaker {
public:
    explicit PinballCountTaker(float perBall) : perBall(perBall) {}
    /// What the next ball takes.
    int Take();

private:
    float perBall;
    double total = 0;
    int removed = 0;
};
/// Where the balls of a volley stand across the aim, in units of their spacing: 0, -1, 1, -2, 2 ... for an odd count,
/// and -0.5, 0.5, -1.5, 1.5 ... for an even one.
std::vector<float> PinballVolleyOffsets(int count);

/// A dome's prize: coins, or a skin that the player does not own yet.
struct PinballReward {
    int coins = 0;
    SkinValue* skin = nullptr;
    int paidCoinEntries = 0;  ///< What the stored count of paid coin entries becomes.
};
/// Walks the reward list: each coin entry is paid once, in order, and a skin that stands before the next unpaid one is
/// the prize until it is owned. `unownedSkin` gives the catalogue's skin of an id, or null when unknown or owned.
PinballReward ChoosePinballReward(const std::vector<std::string>& list, int paidCoinEntries,
                                  const std::function<SkinValue*(const std::string&)>& unownedSkin);

/// Runs the pinball board at the finish: it takes over the swarm at the first entry, shoots or lets in the balls,
/// pulls them along the board, closes them at the end, and ends the level through the hub once none is left. A dome
/// that breaks pays its prize first.
class PinballFinishManager : public Component {
public:
    Ref<Ball> aimBall;  ///< Shown at the cannon while aiming; the shot starts from it.
    Ref<Transform> canonPivot;
    Ref<Animator> canon;  ///< With the states "Idle" and "Canon_MultipleShoot".
    Ref<Transform> pinBallCameraPoint;
    std::vector<Ref<Transform>> burstPoints;
    Ref<GameObject> closeEntranceCollider, topColliders;
    Ref<GameObject> inputTutorialContent;  ///< The "tap" hint.
    Ref<WorldText> countdownText;          ///< The seconds left to tap.
    Ref<GameObject> tutorialHighlightBG;
    Ref<Transform> tutorialHighlightObj;
    /// The older shop shows a rewarded skin.
    Subject<> onNewSkinAvailable;

    static constexpr const char* IDLE = "Idle";
    static constexpr const char* SHOOT = "Canon_MultipleShoot";

    static bool IsPinballTutorialCompleted();
    static int RewardedCoinAmount();

    void Initialize(Transform& pullDirection, float pull);
    /// The first ball has entered the finish; `finishBalls` is the finish's own list, which outlives the board's run.
    void SetLevelEndStarted(std::vector<Lease<Ball>>& finishBalls);

    bool IsAllSpawned() const { return isAllSpawned; }
    bool IsLevelEndStarted() const { return isLevelEndStarted; }
    bool IsWaitingInput() const { return isWaitingInput; }
    bool IsPinballDomeBroken() const { return isPinballDomeBroken; }
    float CurrentBallDamage() const { return currentBallDamage; }
    float ForceMultiplier() const { return forceMultiplier; }
    PinballBoardHolder& Holder() { return holder; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

    void HideBoardParts();
    void StartFirstTutorial();
    void StartInputWait();
    void OnFingerDown();
    void HideInputWait();
    void InputWaitExpired();
    void StartShot(PinballEntry entry);
    void StopShot();
    void StartCountdown();
    int CalculateBallCount();
    Ball* ShootBall(Vec3 from, Vec3 direction);
    Routine AimedRoutine();
    Routine BurstRoutine();
    void OnBallsSpawnCompleted();
    void CheckTutorial();
    void ShowCountdown();
    void DriveBalls();
    void GrowPull();
    void CloseAllBalls();
    Routine CloseAllBallsRoutine();
    void OnPinballDomeBroken();
    bool AnyBallInPlay() const;
    bool IsRunOver() const;
    void EndRun();
    void LevelComplete();
    void GiveReward();
    void CompleteLevel();

    PinballBoardHolder holder;
    Ref<Transform> forceDirection;
    float force = 50;
    std::vector<Lease<Ball>>* balls = nullptr;
    Ref<PinballFinishLockedDome> dome;
    bool isAllSpawned = false;
    bool isLevelEndStarted = false;
    bool isWaitingInput = false;
    bool isPinballDomeBroken = false;
    bool hasSeenBalls = false;
    PinballEntry entry = PinballEntry::EnterInside;
    float forceMultiplier = 1;
    float forceIncreaseDelay = 5;
    float currentBallDamage = 0;
    double inputWaitStartedTime = 0, startTime = 0;
    int startBallCount = 0;
    Tween inputWaitCooldown;
    RoutineHandle ballSpawnRoutine, countdownRoutine, closeAllBallsRoutine;
    std::vector<Subscription> listening;
};

}  // namespace vorrkal
