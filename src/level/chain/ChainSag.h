#pragma once

#include "level/chain/ChainWallBase.h"

namespace vorrkal {

/// Makes a whole chain give way to the balls. Its links follow a curve, and boards along that curve do the holding, so
/// that no crowd can shake it or tear it. Once the wall snaps, the links fly off to both sides.
/// It goes on the object that holds the links, whose X runs across the road.
class ChainSag : public Component {
public:
    Ref<ChainWallBase> wall;
    std::vector<Ref<Transform>> riders;  ///< Links, lock and boards; each keeps its X and Y.
    std::vector<Ref<GameObject>> boards;
    float halfWidth = 6.25f;
    float restDepth = 0.9f;  ///< Of the middle, under one ball,
    float fullDepth = 2.4f;  ///< and under all but enough.
    /// Of the heaving after each new ball. While it lasts the crowd is not at rest, so the level waits for stragglers.
    float heaveSeconds = 0;

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnCount();
    float WantedDepth() const;
    void Pose();
    void RemoveBoards();
    void Release();

    float depth = 0, speed = 0;
    float heaveTime = 0, heaveLeft = 0;
    int counted = 0;
};

}  // namespace vorrkal
