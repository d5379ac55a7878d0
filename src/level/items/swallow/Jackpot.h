#pragma once

#include "engine/text/Json.h"
#include "foundation/scheduling/Run.h"
#include "level/data/ItemContracts.h"
#include "session/balls/Ball.h"

namespace vorrkal {

struct JackpotData {
    int SpawnBallCount = 10;  ///< The prize, added to the balls collected. It is the value the reel stops on.
    float WaitForBallsTime = 3;
    int MaxBallCount = 10;  ///< The door shuts at once when this many are in.

    void Fields(auto& f) {
        f("SpawnBallCount", SpawnBallCount)("WaitForBallsTime", WaitForBallsTime)("MaxBallCount", MaxBallCount);
    }
};

/// Collects balls for a while, shuts its door, pulls its lever and spins its reel, then lets the collected balls out
/// with the prize on top. It tells the combo counter nothing.
class Jackpot : public Component, public ICustomData {
public:
    JackpotData settings;
    float animationTime = 1.5f;  ///< Seconds of the reel's spin.
    int loopCount = 50;          ///< Whole turns of the reel on top.
    float lightsWaitTime = 0.1f;
    std::vector<int> ballCountValues{1, 2, 4, 8, 10, 15, 25, 50, 100};
    std::vector<float> valuesProgresses;  ///< Where on the reel each value stands, from 0 to 1.
    Ref<Transform> spawnPosition;         ///< Balls leave from here, along its forward.
    Ref<Collider> enterCollider;          ///< A trigger that turns solid as the door shuts.
    Ref<Transform> jackpotHandle, cameraTarget;
    Ref<GameObject> vacuum, insideCollider;

    // What the look follows: the reel's turn (0 to 1), the door (0 open, 1 shut) and the lights.
    Subject<float> onReel, onDoor;
    Subject<bool> onGlow;

    std::string GetData() const override { return ToJsonText(settings); }
    void SetData(const std::string& data) override;
    int EnteredBallCount() const { return enteredBallCount; }

private:
    void OnCreate() override;
    void OnBallEnter(Ball& ball);
    void CloseDoor();
    void Spin();
    void SpawnBalls();
    void OnReleased();
    float PrizeProgress() const;
    Routine LightsCoroutine();

    Run closeDoorRun;
    bool firstEnter = true;
    int enteredBallCount = 0;
    float currentProgress = 0;
};

}  // namespace vorrkal
