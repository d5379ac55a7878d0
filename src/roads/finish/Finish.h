#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Subject.h"
#include "foundation/Engine.h"
#include "foundation/scheduling/Run.h"
#include "level/data/ItemContracts.h"

namespace vorrkal {

class Ball;
class ChainWall;
class EndlessFinishCreator;
class PinballFinishManager;

/// The zone at the end of a level: it takes over the balls that enter, and pulls them against the level-end walls.
class Finish : public Component, public IBoardFinish {
public:
    using Objects = std::vector<Ref<GameObject>>;

    Ref<GameObject> PinBallContent;  ///< Shown in the pinball modes,
    Ref<GameObject> OtherContents;   ///< and this in the chain-wall mode.
    float force = 50;                ///< The pull on each ball.
    Ref<Collider> enterCollider, exitCollider, showCollider;
    Ref<Transform> cameraPoint;     ///< What the camera follows once a ball has reached the exit.
    Ref<Transform> forceDirection;  ///< Pulls along its forward axis.
    Ref<GameObject> lavaFinish, vortexFinish;
    Objects finishObjectList;  ///< Ends of the endless road; at most one is shown.
    Ref<GameObject> highscoreFlag;
    Objects reachableABModels, defaultModels;  ///< Shown while the reachable finish is on, and off.
    Subject<> onShowElements, onHideElements;
    /// The balls have been stopped in front of that wall.
    Subject<ChainWall&> onBallsStopped;
    Ref<EndlessFinishCreator> endlessFinishCreator;
    Ref<Transform> finishObject;                     ///< Moved to the end of the built road.
    Ref<PinballFinishManager> pinballFinishManager;  ///< Runs the board in the pinball modes.

    void SubscribeChain(ChainWall& chain);
    void SetLastBrokenChain(ChainWall& chain);
    void StopBalls();
    /// Ends the pull, the entrance and the exit.
    void Dispose();
    void SetHighscore();
    /// Lengthens the endless road for the balls that have come in.
    void SetRoad();

    /// In order of arrival; an entry is empty once its ball has gone back to the pool.
    std::vector<Lease<Ball>>& Balls() { return balls; }
    Transform& CameraPoint() const { return *cameraPoint; }
    Transform& BoardContent() const override { return PinBallContent->transform; }
    int CollectedFinishBallCount() const { return collectedFinishBallCount; }
    /// How many balls each one on the road stands for; 1 while there is none.
    float LevelEndBallPowerToChain() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void ListenToTriggers();
    void BuildEndlessRoad();
    void OnBallEntered(Ball& ball);
    void OnFirstEntry(Ball& ball);
    void OnBallExited(Ball& ball);
    void Pull();
    void OnBallSpawned(Ball& ball);
    void LimitVisibleBalls(int spawnedCount);
    void OnChainValueChanged(ChainWall& chain);
    /// Returns whether the ball is new to the list.
    bool List(Ball& ball);

    std::vector<Lease<Ball>> balls;
    bool enterUsed = false;
    bool exitUsed = false;
    int collectedFinishBallCount = 0;
    int removedBallCount = 0;
    Ref<ChainWall> lastTouchedChain, lastBrokenChain;
    Run pendingStop;
    Subscription entrance, exit, pull;
};

}  // namespace vorrkal
