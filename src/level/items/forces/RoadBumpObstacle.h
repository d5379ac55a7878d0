#pragma once

#include "level/data/ItemContracts.h"
#include "level/triggers/BallTrigger.h"
#include "session/balls/Ball.h"

namespace vorrkal {

class RoadBumpObstacle;

/// One ridge of a road bump.
class RoadBumpPiece : public BallTrigger {
public:
    Ref<Collider> collider;

    /// It leaves a ball that share of its speed.
    void Initialize(RoadBumpObstacle& owner, float reduceSpeedPercentage);
    void Disable() { collider->SetEnabled(false); }

private:
    void OnTriggerBall(Ball& ball) override;

    Ref<RoadBumpObstacle> roadBumpObstacle;
    float percentage = 0;
    bool firstContact = true;
};

struct RoadBumpData {
    float ReduceSpeedPercentage = 0;
    std::vector<bool> BumpPieceEnabled;

    void Fields(auto& f) { f("ReduceSpeedPercentage", ReduceSpeedPercentage)("BumpPieceEnabled", BumpPieceEnabled); }
};

/// Ridges that brake the balls which roll over them. It is switched off by a throw that ends on it.
class RoadBumpObstacle : public Component, public ICustomData {
public:
    float reduceSpeedPercentage = 50;  ///< Shared out among the pieces, hidden ones too.
    Ref<Collider> mainBallCollider;    ///< Around all of them.
    std::vector<Ref<RoadBumpPiece>> roadBumps;

    std::string GetData() const override;
    void SetData(const std::string& data) override;
    void AddBallToList(Ball& ball) { ListOnce(balls, ball); }

private:
    void OnStart() override;
    void OnAimBall();
    void OnMainBallColliderExit(Ball& ball);

    std::vector<Lease<Ball>> balls;
    bool isBallExit = false;
};

}  // namespace vorrkal
