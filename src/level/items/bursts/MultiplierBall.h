#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/WorldText.h"
#include "engine/tween/Tween.h"
#include "level/data/ItemContracts.h"
#include "level/data/ObstacleItem.h"

namespace vorrkal {

class Ball;
class CameraBillboard;
struct MultiplierBallData;

/// A big ball whose multiplier swells and shrinks. The first moving ball bursts it into that many times its count.
class MultiplierBall : public ObstacleItem, public ICustomData, public ILevelBall {
public:
    /// One step of the cycle.
    struct BallMultiplier {
        engine::Ease Ease = engine::Ease::Linear;  ///< Of the way into this step,
        float Value = 1;
        float Duration = 1;  ///< which takes this many seconds.
        float WaitTime = 0;
        float Size = 1;  ///< The model's scale, and the label's height.
        engine::Color Color;
        void Fields(auto& f) {
            f("Ease", Ease)("Value", Value)("Duration", Duration)("WaitTime", WaitTime)("Size", Size)("Color", Color);
        }
    };

    int ballCount = 0;
    std::vector<BallMultiplier> multipliers;  ///< One at least. A level can change all but their number and colours.
    Ref<Transform> modelParent;               ///< Its first child is the ball.
    Ref<MeshRenderer> ballRenderer;
    Ref<Transform> spawnPoint;  ///< Looks the way that the balls leave.
    Ref<WorldText> multiplierText;
    std::vector<Ref<CameraBillboard>> billboards;
    Ref<GameObject> nukeEffect;
    Subject<> onBurst;

    void SetData(const std::string& data) override;
    std::string GetData() const override;

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& collision) override;
    void SetMultipliers(const MultiplierBallData& data);
    void StartChangeSequence();
    void AppendStep(const BallMultiplier& step);
    void UpdateText();
    void SpawnBalls(Ball& targetBall);
    void ShowBurst();

    float multiplierValue = 0;
    bool isUsed = false;
    Sequence changeSequence;
};

struct MultiplierBallData {
    std::vector<MultiplierBall::BallMultiplier> ballMultipliers;
    int ballCount = 0;
    Vec3 SpawnPointForward;  ///< In the world.
    void Fields(auto& f) {
        f("ballMultipliers", ballMultipliers)("ballCount", ballCount)("SpawnPointForward", SpawnPointForward);
    }
};

}  // namespace vorrkal
