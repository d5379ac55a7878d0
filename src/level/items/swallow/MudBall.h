#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "session/balls/Ball.h"

namespace vorrkal {

class CameraBillboard;

/// Mud over the screen: two planes just in front of the camera that fade in, hold and fade out. Pooled.
class MudBallPlane : public Component {
public:
    Ref<MeshRenderer> plane1, plane2;  ///< Their opacity is the cover, from 0, clear, to 1.
    std::vector<Ref<CameraBillboard>> cameraBillboards;

    void Initialize();
    void StartAnimation();

private:
    void OnEnable() override;

    Ref<Camera> cam;
    Tween sequence;
    bool isInitialized = false;
};

/// Bursts into a batch of the ball-count upgrade's size when a rolling ball touches it, and splashes mud over the
/// screen. The ball that touched it rolls on.
class MudBall : public Component {
public:
    Ref<ParticleSystem> mudParticle;
    Ref<GameObject> models;
    Template mudPlanePrefab;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnLateUpdate() override;
    void SpawnBalls(Ball& targetBall);

    Ref<Transform> cam;
    bool isUsed = false;
    bool startBillboard = false;
};

}  // namespace vorrkal
