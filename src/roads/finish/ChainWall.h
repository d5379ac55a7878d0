#pragma once

#include "engine/core/Template.h"
#include "engine/render/Gradient.h"
#include "foundation/scheduling/Run.h"
#include "level/chain/ChainWallBase.h"

namespace vorrkal {

class Finish;

/// A chain wall with a fixed count: an obstacle on the road, or one of the walls of the finish.
class ChainWall : public ChainWallBase {
public:
    Gradient gradient;              ///< The chain's colour, by the share of `maxCount` that has been counted.
    Gradient levelEndBallGradient;  ///< Used instead while the level-end ball colouring is on.
    Ref<Transform> leftSide;        ///< Carries the highscore flag.
    bool isLevelEnd = false;
    /// A level-end wall shows a rigid likeness of its chain until a ball enters `showRealChainCollider`.
    Ref<GameObject> realChainParent, fakeChainParent;
    Ref<Collider> showRealChainCollider;

    std::string GetData() const override;
    void SetData(const std::string& data) override;
    bool CanRevive() const override { return !IsBroken() && !isLevelEnd; }

    /// A broken wall keeps its count.
    void SetChainValues(Finish& zone, int value);
    void SetMaxCountData(int count);
    /// Each puts a level-end ball just beyond the wall.
    void OpenBallSpawnPoint(const Template& spawnPoint) const;
    /// One of the reachable finish, which pops into `ballCount` balls when it is hit.
    void OpenReachableLevelEndBall(int ballCount) const;
    void SetHighscoreFlag(GameObject* flag) const;

private:
    void OnStart() override;
    void OnBallEntered(Ball& ball) override;
    void Break() override;
    void Explode() override;

    void SetActiveRealChain(bool active);
    int Damage() const;
    void StartWatchdog();
    void RestoreGravity();
    void Push(Ball& ball);
    Vec3 LevelEndBallPosition() const;

    Ref<Finish> finish;
    Run checkFinishRun;
    int damage = 0;
    // Read from the remote settings at start.
    bool pushesBalls = false;
    float pushPower = 0;
};

}  // namespace vorrkal
