#pragma once

#include <array>

#include "level/data/ItemContracts.h"
#include "level/data/ObstacleItem.h"
#include "level/items/Patrol.h"
#include "session/balls/BallBatch.h"

namespace vorrkal {

struct PositionsData {
    std::vector<TransformData> positions;
    bool isMagnetEffected = false;
    void Fields(auto& f) { f("positions", positions)("isMagnetEffected", isMagnetEffected); }
};

/// A patrolling target that the first moving ball bursts into twice the ball-count upgrade.
class SpecialBall : public ObstacleItem, public ICustomData, public ILevelBall, public IMagnetTarget {
public:
    static constexpr float kPatrolSpeed = 6;

    Ref<Rigidbody> body;
    Ref<Patrol> patrol;
    std::array<Ref<GameObject>, 3> skins;  ///< Hidden at first: the usual model, a wheel and a car.
    Subject<> onBurst;                     ///< Just before it is hidden.

    /// Before the power punch.
    static BurstSize Size() { return BurstSize::OfUpgrade(2); }

    void SetData(const std::string& data) override;
    std::string GetData() const override;
    /// Ends the patrol for good, if the level lets the magnet pull it.
    void OnMagneted(const MagnetAreaData& magnet, Rigidbody& magnetBody) override;

private:
    void OnStart() override;
    void OnCollisionEnter(const Collision& collision) override;
    void ChangeSkin();
    void SpawnBalls(Ball& targetBall);
    BallBatch BatchFor(Ball& targetBall) const;
    void OpenMagnetTrail();

    Lease<GameObject> magnetTrail;
    bool isMagnetable = false;
    bool isUsed = false;
};

}  // namespace vorrkal
