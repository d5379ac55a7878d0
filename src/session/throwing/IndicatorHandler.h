#pragma once

#include "engine/Core.h"
#include "foundation/Engine.h"

namespace engine {
class LineRenderer;
struct RaycastHit;
}  // namespace engine

namespace vorrkal {

class MultipleShotBalls;
class RoadPathHandler;
class WallMultiplierBalls;

/// Draws the aim line on the road, with its bounces: one line for each ball of the coming throw.
class IndicatorHandler : public Component {
public:
    Ref<GameObject> lineBase;
    Ref<LineRenderer> throwPowerLine, spreadLeftLine, spreadRightLine;
    Ref<Transform> indicator, leftIndicator, rightIndicator;
    Ref<MultipleShotBalls> multipleShotBalls;
    Ref<WallMultiplierBalls> wallmultiplierBalls;

    void Init();
    void Show();
    void Hide();
    void Dispose() { Hide(); }

    bool IsVisible() const { return isVisible; }
    /// The rig's aim root.
    Transform& IndicatorTransform() const { return *indicator->Parent(); }
    void SetCanShow(bool allowed) { canShow = allowed; }
    void SetActiveIndicatorRoot(bool active) { lineBase->SetActive(active); }
    void InputPinballLevelEndAimStarted() { distanceMultiplier = 0.33f; }
    void InputPinballLevelEndAimEnded() { distanceMultiplier = 1; }

private:
    void OnCreate() override;
    void DrawLines();
    void DrawDoubleShot();
    void DrawLine(Vec3 start, const Transform& from, LineRenderer& line);
    void FindCorners(Vec3 start, Vec3 direction);
    void NoteWall(const RaycastHit& hit);
    float LineLength() const;
    Vec3 OnRoad(Vec3 point) const;
    void SetMultipleShot(bool isOpen);

    Ref<RoadPathHandler> road;
    Subscription update;
    std::vector<Vec3> targets;  ///< The corners of the line being built.
    int maxVertCount = 10;
    float distanceMultiplier = 1;
    bool isVisible = false;
    bool canShow = true;
    bool isMultipleShot = false;
    bool isWallMultiplierShot = false;
};

}  // namespace vorrkal
