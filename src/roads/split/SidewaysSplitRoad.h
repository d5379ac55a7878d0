#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "foundation/Engine.h"
#include "level/data/ItemContracts.h"

namespace vorrkal {

class Ball;

/// A fork with a tilting bar. Balls that cross its entry line light its lamps; once enough have crossed before any
/// ball reaches its final line, the bar tilts and the road path takes the level's second road, so that later balls
/// and the rig go the other way. A merge road starts tilted the other way.
class SidewaysSplitRoad : public Component {
public:
    static constexpr Color kLitColor{0.28f, 0.28f, 0.28f, 1};
    static constexpr Color kUnlitColor{0, 0, 0, 1};

    std::vector<Ref<MeshRenderer>> lights;       ///< In fill order.
    Ref<Transform> lightInPoint, lightOutPoint;  ///< Their local heights are an unlit and a lit lamp's.
    bool isMergeRoad = false;
    Ref<Transform> tiltBar;
    Vec3 rightOpenEuler, leftOpenEuler;  ///< The bar's two local rotations, in degrees.
    Ref<Collider> enterLine, finalLine;  ///< Triggers.

    void OnBallEntered();
    /// Closes the split for good.
    void FinalLineCrossed() { isOpenable = false; }
    /// Lights `entered` out of `target` balls' share of the lamps; the next lamp rises and glows by the rest.
    void SetLights(int entered, int target);
    void ResetLights();
    /// Takes the second road and tilts the bar over.
    void OnLeftOpenAnim();

    bool IsOpenable() const { return isOpenable; }
    int EnteredBallCount() const { return enteredBallCount; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetLamp(MeshRenderer& lamp, float height, Color glow);
    Vec3 ClosedEuler() const { return isMergeRoad ? leftOpenEuler : rightOpenEuler; }
    Vec3 OpenEuler() const { return isMergeRoad ? rightOpenEuler : leftOpenEuler; }

    bool isOpenable = true;
    int enteredBallCount = 0;
};

/// The bridge's settings text.
struct CloseBridgeData {
    Quat GroundModelRotation, GearsModelRotation;  ///< World rotations.
    Vec3 GroundFinalRotation;                      ///< The deck's final local rotation, in degrees.

    void Fields(auto& f) {
        f("GroundModelRotation", GroundModelRotation)("GearsModelRotation", GearsModelRotation)("GroundFinalRotation",
                                                                                                GroundFinalRotation);
    }
};

/// A drawbridge. The first ball that is not a clone to reach its trigger swings the deck down and turns the gears;
/// shortly after, the trigger and the wall that held the balls back are gone.
class CloseBridgeRoad : public Component, public ICustomData {
public:
    Ref<Collider> ballCollider, ballWallCollider;
    Ref<Transform> groundModel, gearModels;
    Vec3 groundFinalRotation, gearsFinalRotation;  ///< Degrees: the deck's local rotation, and the gears' added turn.

    bool IsClosed() const { return isClosed; }
    std::string GetData() const override;
    /// A text that reads as nothing leaves the template's rotations.
    void SetData(const std::string& data) override;

private:
    void OnStart() override;
    void Open();

    bool isClosed = true;
};

}  // namespace vorrkal
