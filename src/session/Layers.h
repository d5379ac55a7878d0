#pragma once

#include "engine/core/Layers.h"
#include "foundation/Engine.h"

/// The layers of the game. Their names, and which of them meet, are in content/Layers.cpp.
namespace vorrkal::layer {

inline constexpr int kDefault = 0;  ///< Triggers, and whatever the aim line is to ignore.
inline constexpr int kPlayer = 6;   ///< Balls on the road, waiting or moving.
inline constexpr int kGround = 7;
inline constexpr int kGroundTransparent = 8;
inline constexpr int kWall = 9;                ///< Rails.
inline constexpr int kObstacle = 10;           ///< Solid things on the road.
inline constexpr int kNoPlayerCollision = 11;  ///< Bumps, which balls find by a ray and never touch.
inline constexpr int kStickman = 12;           ///< Debris: it meets only the road and its rails.
inline constexpr int kChain = 13;              ///< The links of a whole chain: they meet only balls.
inline constexpr int kGrass = 14;
inline constexpr int kGrassMask = 15;  ///< Tracks, seen only by the camera that draws the grass mask.
inline constexpr int kThrowBall = 16;  ///< Balls just thrown, or out of play. They pass through each other.
inline constexpr int kUiCamera = 17;   ///< Models shown on a screen.
inline constexpr int kMultiplierWall = 21;
inline constexpr int kWallBall = 22;     ///< Balls fresh from a multiplier wall. They pass through each other.
inline constexpr int kPinballBall = 24;  ///< Balls that pass through every other ball.
inline constexpr int kFreeBall = 25;
inline constexpr int kRoadOptimization = 26;

inline constexpr LayerMask kBalls =
    LayerBit(kPlayer) | LayerBit(kThrowBall) | LayerBit(kWallBall) | LayerBit(kPinballBall) | LayerBit(kFreeBall);
/// What the game's camera leaves out.
inline constexpr LayerMask kOffScreen = LayerBit(kGrassMask) | LayerBit(kUiCamera);

}  // namespace vorrkal::layer
