#pragma once

#include "session/balls/Ball.h"

namespace vorrkal {

class RoadPathHandler;
class SpawnPoint;

/// Puts a level's balls on its spawn points once it is built, and from then on keeps the registry up to date.
class BallController : public Component {
public:
    static BallController* Instance();

    void AddClone(Ball& ball);
    void RemoveClone(Ball& ball);
    /// Puts a marker over every waiting ball, besides any that is there.
    void ShowIndicators();
    void HideIndicators();
    /// Whether balls left far behind are dropped.
    void EnableAutoDestroy() { autoDestroy = true; }
    void DisableAutoDestroy() { autoDestroy = false; }

private:
    void OnCreate() override;
    void Init();
    std::vector<Lease<Ball>> PlaceBalls(const std::vector<SpawnPoint*>& points);
    void Register(std::vector<Lease<Ball>> balls);
    void PlaceCloners();
    void StopJobs();
    void RunFrameJob();
    void RunStepJob();
    void FindCenter();
    void TurnIndicators();

    Ref<RoadPathHandler> road;
    std::vector<Lease<GameObject>> cloners, indicators;
    Subscription frameJob, stepJob;
    Vec3 ballsCenterPoint;
    bool autoDestroy = true;
    bool isFinished = false;
};

}  // namespace vorrkal
