/*
 * Names the layers and switches off the contacts that must not happen between them. A table row
 * holds a layer's number, its name and the layers it ignores, and the loop turns the set bits into
 * calls on the physics.
 */
#include "content/Layers.h"

#include "engine/physics/Queries.h"

namespace vorrkal {
namespace {

using namespace layer;

struct LayerSetup {
    int number;
    const char* name;
    LayerMask ignores = 0;  ///< Two layers meet unless either ignores the other.
};

constexpr LayerMask kRoad = LayerBit(kGround) | LayerBit(kGroundTransparent) | LayerBit(kWall);

constexpr LayerSetup kLayers[] = {
    {kDefault, "Default"},
    {kPlayer, "Player"},
    {kGround, "Ground"},
    {kGroundTransparent, "GroundTransparent"},
    {kWall, "Wall"},
    {kObstacle, "Obstacle"},
    {kNoPlayerCollision, "NoPlayerCollision", kBalls},
    {kStickman, "Stickman", ~kRoad},
    {kChain, "Chain", ~kBalls},
    {kGrass, "Grass"},
    {kGrassMask, "GrassMask", kAllLayers},
    {kThrowBall, "ThrowBall", LayerBit(kThrowBall)},
    {kUiCamera, "UICamera", kAllLayers},
    {kMultiplierWall, "MultiplierWall"},
    {kWallBall, "WallBall", LayerBit(kWallBall) | LayerBit(kMultiplierWall)},
    {kPinballBall, "PinballBall", kBalls},
    {kFreeBall, "FreeBall"},
    {kRoadOptimization, "RoadOptimization", ~kBalls | LayerBit(kFreeBall)},
};

}  // namespace

void InstallLayers() {
    for (const LayerSetup& setup : kLayers) {
        NameLayer(setup.number, setup.name);
        for (int other = 0; other < kLayerCount; ++other) {
            // Nothing is switched on here, so a pair still meets when neither row has the other's
            // bit. One row is enough to part a pair: Stickman's ~kRoad parts it from Player,
            // though Player's own row ignores nothing.
            if (setup.ignores & LayerBit(other)) physics::SetLayersCollide(setup.number, other, false);
        }
    }
}

}  // namespace vorrkal
