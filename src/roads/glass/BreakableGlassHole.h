#pragma once

#include "engine/particles/ParticleSystem.h"
#include "foundation/scheduling/Run.h"
#include "level/data/ItemContracts.h"
#include "session/balls/Ball.h"

namespace vorrkal {

struct BreakableGlassHoleData {
    float BreakTime = 1;
    void Fields(auto& f) { f("BreakTime", BreakTime); }
};

/// A hole in the road under a glass plate. The first ball on the plate after a throw starts a short timer; then the
/// glass shatters and the balls on it drop through and are lost, as are those that roll onto the open hole until the
/// next ball is offered for aiming, which makes the glass whole again.
class BreakableGlassHole : public Component, public ICustomData, public IResettableItem {
public:
    static constexpr float kDropImpulse = 15;
    static constexpr float kRemoveSeconds = 2;

    float breakTime = 1;
    Ref<GameObject> breakGlass;  ///< The plate; hidden while broken.
    Ref<ParticleSystem> breakGlassParticle;
    Ref<BoxCollider> checkBallCollider;  ///< The trigger over the plate.

    std::string GetData() const override;
    void SetData(const std::string& data) override;
    bool CanRevive() const override { return isBroke; }
    Vec3 GetRevivePoint() const override { return transform.Position() + kUp * 0.5f; }
    void ResetItem() override;
    GameObject& GetGameObject() const override { return gameObject; }

    bool IsBroke() const { return isBroke; }
    int BallsOnPlate() const { return int(enteredBalls.size()); }
    int PendingDrops() const { return int(drops.size()); }

private:
    struct Drop {
        Lease<Ball> ball;
        Run removal;
    };

    void OnStart() override;
    void OnEnable() override { enteredBalls.clear(); }
    void OnBallEnter(Ball& ball);
    void OnBallExit(Ball& ball);
    void Break();
    void DropBall(Ball& ball);
    void OnAimBall();
    void OnGameEnded();
    /// Each dropped ball still falling goes back to its pool now, instead of falling on.
    void PoolDroppedBalls();
    void AbortDrops();
    void MakeWhole();

    std::vector<Lease<Ball>> enteredBalls;
    std::vector<Drop> drops;
    Run breakRun;
    bool firstTime = true;
    bool isBroke = false;
    bool revived = false;
    bool isAiming = false;
};

}  // namespace vorrkal
