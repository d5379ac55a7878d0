#pragma once

#include "engine/core/Pools.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/WorldText.h"
#include "level/data/ItemContracts.h"

namespace vorrkal {

class Ball;

enum class WallMultiplierType { Add, Multiply };

/// The settings of a multiplier wall, on the road or at the level end.
struct WallMultiplierData {
    int value = 0;
    WallMultiplierType wallType = WallMultiplierType::Add;
    bool isDirectional = false;  ///< New balls follow the way that the touching ball took.
    float ballThrowForce = 0;    ///< An impulse for the touching ball and, when directional, for each new one.
    void Fields(auto& f) {
        f("value", value)("wallType", wallType)("isDirectional", isDirectional)("ballThrowForce", ballThrowForce);
    }
};

/// Pushes each of the first five balls that touch it, of whatever type, and adds balls where they did.
class WallMultiplier : public Component,
                       public ICustomData,
                       public IMultiplierWall,
                       public IPoolable,
                       public WallMultiplierData {
public:
    Ref<WorldText> wallText;
    Ref<Transform> pushTransform;  ///< Looks the way of the push.
    Ref<ParticleSystem> multiplyParticle;
    size_t maxTriggerBallCount = 5;
    float delayBetweenBalls = 0.2f;  ///< Real seconds, for a directional wall;
    float firstDelay = 0.2f;         ///< and how long it watches the ball before it begins.
    int spawnAmount = 0;             ///< For each ball that touches it; see `SetValues`.
    /// It was set up, or has acted on a ball.
    Subject<> onValuesSet, onHit;

    void SetData(const std::string& data) override;
    std::string GetData() const override;
    void SetValues();
    int BallsPerTouch() const override { return spawnAmount; }
    size_t HitsLeft() const { return spawnAmount < 1 ? 0 : maxTriggerBallCount - triggeredBalls.size(); }
    void OnSpawn() override;

    /// Balls that earn nothing and are not announced. An empty or unknown `skinName` is the current skin.
    static void SpawnWallMultiplierBallsAtPosition(int count, const std::string& skinName, Vec3 position,
                                                   Vec3 forceDirection, float forcePower, float delayBetween,
                                                   float firstDelay);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnBallTriggered(Ball& ball);
    void SetNormalSpawn(Ball& ball);
    void SetDirectionalSpawn(Ball& ball);

    std::vector<Lease<Ball>> triggeredBalls;
};

}  // namespace vorrkal
