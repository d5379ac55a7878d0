#pragma once

#include "engine/text/WorldText.h"
#include "session/balls/Ball.h"

namespace vorrkal {

/// Swallows every ball that reaches it; a second after the first, one batch of the ball-count upgrade's size comes out
/// of its door. The number on it is bait: it does not set the batch.
class BufferIglo : public Component {
public:
    Ref<Transform> spawnPoint;  ///< Balls leave from here, along its forward.
    Ref<Transform> cameraTarget;
    Ref<GameObject> animator;  ///< Shown while the igloo works.
    Ref<Collider> entry;
    Ref<WorldText> text;
    Vec2 textMinMaxRange{20, 50};
    bool canEditSpawnPoint = true;  ///< Puts the spawn point on the ground at the level's start.

private:
    void OnEnable() override;
    void OnDisable() override { levelStart.End(); }
    void OnLevelStarted();
    void OnTriggerEnter(Collider& other) override;
    void Swallow(Ball& ball);
    void SpawnBalls();

    Subscription levelStart;
    bool isActivated = false;
};

}  // namespace vorrkal
