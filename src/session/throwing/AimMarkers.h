#pragma once

#include "engine/Render.h"
#include "foundation/Engine.h"

/// Small helpers of the aim. Those with a second look take it when the remote switch for the new line is on.
namespace vorrkal {

/// Moves a marker after the drag, within a circle. The throw's power does not come from it.
class PowerCalculator : public Component {
public:
    Ref<Transform> powerIndicator;

    void UpdateValues(float deltaTime);
    void ResetValues() { powerIndicator->SetLocalPosition({0, 0, -0.4f}); }
    /// From 0 to 1.
    float GetPower() const;

private:
    Vec3 remainingTranslation;
};

class LineRendererController : public Component {
public:
    Ref<LineRenderer> lineRenderer;
    Gradient newLineColors;

private:
    void OnCreate() override;
};

/// Balls that sit on chosen points of the aim line.
class IndicatorBalls : public Component {
public:
    std::vector<Ref<MeshRenderer>> balls;  ///< No more than there are line indexes.
    MaterialPtr newIndicatorBallMat;
    float upValue = 0.5f;

    void SetBallPositions(const std::vector<Vec3>& linePoints);

protected:
    explicit IndicatorBalls(std::vector<size_t> lineIndexes) : lineIndexes(std::move(lineIndexes)) {}

private:
    void OnCreate() override;

    std::vector<size_t> lineIndexes;
};

class MultipleShotBalls : public IndicatorBalls {
public:
    MultipleShotBalls() : IndicatorBalls({8, 16, 24}) {}
};

/// As many as the multiplier wall in the aim will add.
class WallMultiplierBalls : public IndicatorBalls {
public:
    WallMultiplierBalls() : IndicatorBalls({25, 20, 15, 10, 5}) {}

    /// The others keep their state.
    void OpenBalls(int openCount);
    void CloseBalls();
};

}  // namespace vorrkal
