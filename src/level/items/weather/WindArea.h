#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Ease.h"
#include "level/data/ItemContracts.h"
#include "session/balls/Ball.h"

namespace vorrkal {

/// One gust of a wind area's script.
struct WindAreaForces {
    int Ease = int(engine::Ease::Linear);  ///< Carried in level files; the gust does not use it.
    float Force = 0;
    float YDirection = 0;  ///< Degrees about the upright.
    float Duration = 1;    ///< Seconds.

    void Fields(auto& f) { f("Ease", Ease)("Force", Force)("YDirection", YDirection)("Duration", Duration); }
};

struct WindAreaData {
    float AreaSize = 75;
    std::vector<vorrkal::WindAreaForces> WindAreaForces;
    Vec3 WindComingColliderPos;

    void Fields(auto& f) {
        f("AreaSize", AreaSize)("WindAreaForces", WindAreaForces)("WindComingColliderPos", WindComingColliderPos);
    }
};

/// The look of a storm. Its strength, from 0 to 1, is the opacity of its renderers and of its wind streaks.
class StormManager : public Component {
public:
    std::vector<Ref<MeshRenderer>> renderers, windParticles;
    Ref<ParticleSystem> windParticle, leavesParticle, cloudParticle;  ///< The cloud is optional.
    Ref<Transform> particlesParent;                                   ///< Turned with the wind.

    void Initialize();
    void SetStormStrenght(float value, float time);
    void SetWindMatStrenght(float value, float time);
    void SetAllStormStrenght(float value, float time);
    void SetParticleSize(float size);
    void RotateDirection(float direction);

private:
    struct Faded {
        Ref<MeshRenderer> renderer;
        Tween fade;
    };
    static void Fade(std::vector<Faded>& parts, float value, float time);

    std::vector<Faded> materials, windMaterials;
    bool initialized = false;
};

/// A stretch of road in which a storm blows the balls sideways, gust after gust, from the first rolling ball that
/// enters until the first reaches its exit. It blows once a level.
class WindArea : public Component, public ICustomData {
public:
    float force = 50;
    float areaSize = 75;  ///< Units along the road.
    float windDirection = 0;
    std::vector<WindAreaForces> windAreaForces;
    Ref<Transform> windIndicator;  ///< Its forward is the wind's direction.
    Ref<StormManager> smallStormManager, bigStormManager;
    Ref<BoxCollider> enterCollider, exitCollider, windComingCollider;
    Ref<GameObject> stormCameraEffect;       ///< Put on the camera while the wind blows.
    Ref<MeshRenderer> stormCameraEffectMat;  ///< Its opacity is the storm's blend, from 0 to 1.

    std::string GetData() const override;
    void SetData(const std::string& data) override;
    void SetSizes();

private:
    void OnStart() override;
    void OnBallEnter(Ball& ball);
    void OnPhysicsStep() override;
    void StartWind();
    void OnBallExit(Ball& ball);
    void EndWind();
    void CalmStorm();
    Routine DirectionChangeCoroutine();
    void BlendOverlay(float to, float seconds);

    std::vector<Lease<Ball>> enteredBalls;
    Tween overlayBlend;
    float stalledSeconds = 0;
    float headway = -INFINITY;  ///< The farthest that a blown ball has come along the road.
    bool isActive = false;
    bool isExit = false;
    bool windComingTriggered = false;
    RoutineHandle directionCoroutine;
};

}  // namespace vorrkal
