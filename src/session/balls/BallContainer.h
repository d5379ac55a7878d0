#pragma once

#include "session/balls/Ball.h"

namespace engine {
class VertexPath;
}

namespace vorrkal {

class IResettableItem;
class RoadPathHandler;

/// The registry of the balls in play. It measures them along the road, holds them on it and drops those left behind.
///
/// A level is lost when a hazard takes the last ball. When anything else takes it before the finish, the level is lost
/// half a second later, unless balls are promised: by a batch under way, the piece that holds the swarm, or
/// `PromiseBalls`.
class BallContainer : public Object {
public:
    /// An entry is false once its ball has gone back to its pool.
    using BallList = std::vector<Lease<Ball>>;

    static BallContainer& Instance();

    Template BallTrail, MagnetTrail, BallGrassMaskTrail, PowerPunchModel, PowerPunchTrail;
    Template JellySparkParticle, LavaBurnParticle, LevelEndBallParticle;
    PhysicsMaterial noBounceMaterial;

    // The looks of a ball's special states.
    const Template& GetJellyParticle() const { return JellySparkParticle; }
    const Template& GetLavaParticle() const { return LavaBurnParticle; }
    static std::shared_ptr<Material> GetLavaMaterial();
    static std::shared_ptr<Material> GetMagnetMaterial();
    static std::shared_ptr<Material> GetJelloMat(bool isNoNoise);

    /// Begins a level.
    void Init(RoadPathHandler& levelRoad);

    /// The live list: copy it before a loop that adds or removes balls.
    const BallList& Balls() const { return balls; }
    /// The waiting balls.
    const BallList& Clones() const { return clones; }
    bool Contains(const Ball& ball) const;
    BallList GetAllBallsExceptFarthest() const;
    /// As of the last update; null when there is none.
    Ball* GetFarthestBall() const { return farthestBall.Get(); }
    /// Stays set after that ball has gone back to its pool, where it keeps its last position.
    Ball* GetPlayerBall() const { return playerBall.Get(); }
    /// How far along the road the farthest ball was last known to be, in units.
    float GetLastPercentPoint() const { return lastPercentPoint; }

    /// Lists it once, with its shadow and costume. `isReward`: it earns income.
    void AddBall(Ball& ball, bool isReward);
    void AddBallToList(Ball& ball);
    void AddShadowOnly(Ball& ball, Transform* parent = nullptr);
    void SetClones(BallList waiting);
    void AddClone(Ball& ball);
    void RemoveClone(Ball& ball);
    /// It becomes kinematic unless `dontSleep`.
    void SetPlayerBall(Ball* ball, bool dontSleep);
    void SetFarhestBall(Ball& ball);
    /// Marks and returns the listed ball that was farthest when last measured; null when there is none.
    Ball* SortFarthestBall() { return FindFarthestBall(balls); }
    Ball* FindFarthestBall(BallList& list);

    /// These two leave a ball on the "ThrowBall" layer alone. `isFail`: a hazard took it, and the level is lost when
    /// that was the last ball and none are promised.
    void RemoveBall(Ball* ball, bool isFail);
    void RemoveBallFromList(Ball* ball, bool isFail);
    /// Back to its pool, listed or not. It never ends the level.
    void ForceRemoveBall(Ball* ball);
    /// Applies the rule of the last ball, for an item that has taken one by `ForceRemoveBall`.
    void WatchEmptyRoad();
    /// Freezes and unlists the others; they stay in the scene.
    void RemoveAllBallsExcept(const std::vector<Ball*>& exceptBalls = {});
    void DestroyUseless();
    void DestroyCloneBalls();
    void DestroyBallIfUseless(Ball* ball);
    /// Stops the throw watcher and has the level decided.
    void EmptyBallContainer();
    void LoseUnlessPromised();

    /// For a road piece that swallows balls, or will release some: an empty road is no loss until it calls
    /// `EndPromise`, is destroyed or goes back to its pool. Promising twice is promising once.
    void PromiseBalls(Component& piece);
    void EndPromise(Component& piece);

    void SetBallValues(Ball& ball);
    /// Picks the farthest ball, then measures every ball.
    void ReUpdateValues();
    /// Puts held balls at the road's height, damps slow balls and limits fast ones.
    void ReUpdatePositions();
    void UpdateCostumeMovements();

    /// `excludePlayerBall` spares the farthest ball.
    void SleepBalls(bool excludePlayerBall);
    void SleepBalls(const Ball* excludeBall);
    void ChangeBallsSpeedByRatio(float ratio, bool excludePlayerBall);
    void ChangeBallPhysicMaterialNoBounce(Ball& ball) const { ball.ChangePhysicMaterial(noBounceMaterial); }

    // The road. Closest points are searched near the swarm only, except by `GetDirection(position)`.
    float GetClosestDistance(Vec3 position) const;
    float GetTargetDistance(Vec3 position) const { return GetClosestDistance(position); }
    Vec3 GetPointAtDistance(float distance) const;
    Vec3 GetPosition(Vec3 position) const { return GetPointAtDistance(GetClosestDistance(position)); }
    /// The height of a ball's centre on the road there.
    float GetDownPosition(Vec3 position) const { return GetPosition(position).y + Ball::kRadius; }
    /// The same, and the distance along the road.
    float GetTargetDistanceAndDownPosition(Vec3 position, float& distance) const;
    Vec3 GetDirection(const Ball& ball) const { return GetDirectionAtDistance(ball.distance); }
    Vec3 GetDirection(Vec3 position) const;
    Vec3 GetDirectionAtDistance(float distance) const;
    Quat GetRotationAtDistance(float distance) const;

    void OnGameRevive(const std::function<void()>& onComplete = {});
    /// Puts the player ball at the nearest item that can revive.
    void FindResettableItemAndReset();
    void ShowRewardCurrency(Ball& ball);

private:
    const VertexPath& Path() const;
    void Listen();
    void OnFeverModeActivated();
    void OnGameEnded();
    template <class Action>
    void ForEachBall(Action action, const Ball* except = nullptr);
    bool Unlist(Ball& ball);
    void Release(Ball& ball);
    void NoteProgress();
    static void Measure(Ball& ball, const VertexPath& path, bool isOptimized);
    /// Balls before this distance are left behind.
    float DropLine() const;
    bool IsEmpty() const;
    void ReviveAt(Vec3 point);
    float SpeedLimit() const;
    bool AreBallsPromised() const;
    Routine LoseUnlessBallsReturn();
    IResettableItem* NearestRevivingItem(Vec3 position) const;

    BallList balls, clones;
    Lease<Ball> farthestBall;
    Ref<Ball> playerBall;
    Ref<RoadPathHandler> road;
    std::vector<Lease<Component>> promisers;
    RoutineHandle emptyRoadWatch;
    float lastPercentPoint = 0;
    float clampVelocity = 0;
    bool isListening = false;
};

}  // namespace vorrkal
