#pragma once

#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// A step of the combo counter, which takes the first entry whose `value` is at least the count.
struct ComboInfo {
    int value = 1;
    std::string message;
    Color topColor, bottomColor;
};

struct CameraSettings {
    float distance = 3;
    float height = 3;
    float damping = 5;        ///< How fast the position follows, per second.
    float centerLerp = 0.5f;  ///< From 0, the rig keeps to the ball, to 1, to the road's centre line.
    float rotationDamping = 10;
    Vec3 positionOffset;
    Vec3 rotationOffset;  ///< Euler degrees.
};

/// The designer's tuning that is not remote configuration.
class GameConfigs : public Object {
public:
    static GameConfigs& Instance();

    void Initialize() { camera = designedCamera; }
    /// Tweens `camera` back to the designer's values.
    void ResetCameraValues(float seconds);
    float BallUpValue() const { return ballSize * 0.5f; }
    /// The share of a pending finger movement that is applied in that time.
    float InputSmoothing(float seconds) const;

    float inputSpeed = 10;
    float inputDampening = 1;
    float slideSpeed = 2.5f;        ///< Of the power marker, per pixel.
    float inputClamp = 5;           ///< The power marker's radius.
    float indicatorDistance = 20;   ///< The aim line's length while the direction upgrade is off.
    float manuelThrowDuration = 1;  ///< Seconds that a finger is held to throw again early.
    /// Road distance ahead of an aimed ball that the aim at rest points at; at 0, along the road beside the ball.
    float aimLookAhead = 0;
    float aimClamp = 180;  ///< Degrees that the player may turn the aim from its rest to either side.
    float obstacleDestroyDistance = 50;
    LayerMask indicatorLayerMask = 0;  ///< What the aim line bounces off.
    float ballSpawnInterval = 0.01f;   ///< Seconds between the balls of a batch; at 0 they jam into each other.
    /// Balls in play, waiting or due at once; a spawn above it is counted but not made. Levels reach about 1500, and
    /// 2000 cost a few milliseconds a frame in `bench`; far above, a huge pop eats the memory and every frame.
    int maxLiveBalls = 2000;
    float ballDestroyDistance = 25;
    float ballSize = 1;
    int updateInterval = 3;       ///< Frames; at least 1.
    int fixedUpdateInterval = 3;  ///< Likewise.
    float reviveProgressDuration = 10;
    float initializeSkipDuration = 5;
    float comboBreakDuration = 3;
    std::vector<ComboInfo> comboInfos;  ///< In rising order.

    CameraSettings designedCamera;
    /// What moves the camera reads and writes only this copy, which lasts across scene loads.
    CameraSettings camera;
};

}  // namespace vorrkal
