#pragma once

#include "foundation/scheduling/Run.h"
#include "level/data/ItemContracts.h"
#include "roads/rooms/RoomHolders.h"
#include "session/balls/Ball.h"

namespace engine {
class ParticleSystem;
class WorldText;
}  // namespace engine

namespace vorrkal {

class CameraBillboard;
class CameraResetTrigger;
class CameraTrigger;
class CustomBall;
class SkinValue;

/// A skin for each of `count` rivals, drawn from `skins` without repeats while any are left, then again from all.
std::vector<SkinValue*> DealSkins(const std::vector<SkinValue*>& skins, size_t count);

/// The remote tuning of the race, shared by the road and its panel. A value that the race cannot use is logged and
/// replaced by its default; equal lowest and highest speeds are allowed, and leave nothing to fall or fill.
struct MarbleRaceTuning {
    float throwSpeedMax = 25, throwSpeedMid = 17.5f, throwSpeedMin = 10;  ///< Units a second.
    float tapAddSpeed = 1;                                                ///< Per tap, units a second.
    float tapDecreaseWait = 0.06f;      ///< Seconds after a tap before the speed starts to fall.
    float tapDecreaseDuration = 1.35f;  ///< Seconds of a fall from the highest speed to the lowest.
    float aiMinSpeed = 15, aiMaxSpeed = 23;
    float midAreaShare = 0.3f, maxAreaShare = 0.1f;  ///< Of the throw bar: the grey band, and the green inside it.

    static MarbleRaceTuning Read();
    /// Where a speed lies from the lowest throw speed (0) to the highest (1), unclamped; 0 when the two are equal.
    float SpeedShare(float speed) const;
    /// The lowest, middle or highest speed, for a needle in neither band, the grey one or the green one.
    float ThrowSpeed(bool isInGrey, bool isInGreen) const;
};

/// The settings text of the race: a prize for each finishing place, the first first, and the nested settings text of
/// its camera trigger.
struct MarbleRaceRoadData {
    std::vector<int> Prizes;
    std::string CameraTriggerData;

    void Fields(auto& f) { f("Prizes", Prizes)("CameraTriggerData", CameraTriggerData); }
};

/// A walled race track. The first ball in becomes the racer: it is parked on the start line beside the rivals, the
/// panel chooses its start speed, and taps keep it up. The place in which it crosses the finish picks how many prize
/// balls are let out; the race is over once every racer is in.
class MarbleRaceRoad : public Component, public ICustomData, public MarbleRaceHolder {
public:
    static constexpr float kToStartSeconds = 1.1f;
    static constexpr float kTapTweenSeconds = 0.05f;
    static constexpr float kInputBackSeconds = 1;
    static constexpr float kCrownHeight = 2;
    static constexpr float kPrizeMaxAngularVelocity = 1;  ///< Radians a second.

    std::vector<int> prizes;         ///< By finishing place; from the settings text.
    Ref<Transform> playerBallPoint;  ///< Its forward is the race's direction.
    std::vector<Ref<Transform>> aiPlayerPoints;
    Ref<Collider> ballEnterCollider, ballExitCollider;
    Ref<Transform> cameraPoint;  ///< Framed while the racer waits at the start.
    Ref<CameraTrigger> cameraTrigger;
    Ref<CameraResetTrigger> cameraResetTrigger;
    std::vector<Ref<ParticleSystem>> confettis;
    Ref<Transform> ballSpawnPoint;  ///< Where the prizes come out, and which way.
    Ref<Transform> crownTransform;  ///< Over the leading ball while the race runs; carries a CameraBillboard.
    /// The prize of each place, on the board by the finish; as many as there are places, or none.
    std::vector<Ref<WorldText>> prizeTexts;

    std::string GetData() const override;
    void SetData(const std::string& data) override;

    float CurrentPlayerSpeedClamp() const { return playerClampSpeed; }
    bool IsRaceActive() const { return isActive; }
    bool IsRacing() const { return ballThrowed; }
    int ExitedBallCount() const { return exitedBallCount; }
    Ball* PlayerBall() const { return playerBall.Get(); }
    const std::vector<Lease<Ball>>& AiBalls() const { return aiBalls; }
    /// The prize of a finishing place, counted from 0.
    int PrizeFor(int place) const;

    Ball* FollowedBall() const override { return ballThrowed ? playerBall.Get() : nullptr; }

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnLateUpdate() override;

    void SpawnAiBalls();
    void OnEnter(Collider& other);
    void WakeAiBalls();
    void TakeRacer(Ball& ball);
    void OnRacerAtStart();
    void OnThrow(float speed);
    void PrepareForRace(Ball& ball);
    void OnTap();
    void RescheduleSpeedFall();
    void StartSpeedFall();
    void OnExit(Collider& other);
    void FinishRacer(Ball& racer);
    void ReleasePrizes();
    void FinishAiBall(Ball& ball);
    void ShowPrizes();
    bool IsRacer(const Ball& ball) const;

    MarbleRaceTuning tuning;
    MarbleRaceRoadData data;
    Lease<Ball> playerBall;
    std::vector<Lease<Ball>> aiBalls;
    std::vector<Lease<CustomBall>> customBalls;
    Ref<CameraBillboard> crownBillboard;
    Tween playerSpeedIncreaseTween;
    Run clampSpeedDecreaseWaitRun;
    Subscription throwHeard, tapHeard;
    float currentBallDrag = 0, currentBallAngularDrag = 0;
    float playerClampSpeed = 0;
    int exitedBallCount = 0;
    bool isActive = false;
    bool ballThrowed = false;
};

}  // namespace vorrkal
