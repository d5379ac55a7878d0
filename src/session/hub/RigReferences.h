#pragma once

#include "engine/Core.h"
#include "foundation/Engine.h"

namespace vorrkal {

class CameraMovement;
class Finish;
class Follower;
class IndicatorHandler;
class LevelOptimizer;
class MovementController;
class RoadHandler;
class RoadMeshCreator;
class RoadPathHandler;
class Thrower;

/// The scene objects that one attempt plays with. The scene's recipe sets the first four, `FindTheRest` finds the
/// others on their objects, and the finish gives itself as it starts.
class RigReferences {
public:
    Ref<vorrkal::CameraMovement> cameraMovement;
    Ref<RoadPathHandler> road;      ///< Its object also carries the `RoadHandler`.
    Ref<vorrkal::Thrower> thrower;  ///< Its object also carries the follower, the aim controller and the aim line.
    Ref<vorrkal::LevelOptimizer> levelOptimizer;

    void FindTheRest();

    vorrkal::CameraMovement& CameraMovement() const { return *cameraMovement; }
    RoadPathHandler& Road() const { return *road; }
    vorrkal::RoadMeshCreator& RoadMeshCreator() const;
    vorrkal::RoadHandler& RoadHandler() const { return *roadHandler; }
    vorrkal::Thrower& Thrower() const { return *thrower; }
    vorrkal::Follower& Follower() const { return *follower; }
    vorrkal::LevelOptimizer& LevelOptimizer() const { return *levelOptimizer; }
    vorrkal::MovementController& MovementController() const { return *movementController; }
    vorrkal::IndicatorHandler& IndicatorHandler() const { return *indicatorHandler; }
    /// Null until the level's finish has started.
    vorrkal::Finish* Finish() const { return finish.Get(); }
    void SetFinish(Ref<vorrkal::Finish> levelFinish) { finish = levelFinish; }

private:
    Ref<vorrkal::RoadHandler> roadHandler;
    Ref<vorrkal::Follower> follower;
    Ref<vorrkal::MovementController> movementController;
    Ref<vorrkal::IndicatorHandler> indicatorHandler;
    Ref<vorrkal::Finish> finish;
};

}  // namespace vorrkal
