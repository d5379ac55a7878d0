#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/text/WorldText.h"
#include "level/data/ItemContracts.h"
#include "level/items/gates/GateType.h"

namespace vorrkal {

struct GateData {
    GateType gateType = GateType::Add;
    int gateValue = 0;
    bool isRandomGate = false;  ///< Hides its kind and number.
    void Fields(auto& f) { f("gateType", gateType)("gateValue", gateValue)("isRandomGate", isRandomGate); }
};

/// Acts on every ball that passes, waiting ones too, until it closes for good. Until then, the balls that it has acted
/// on or made carry a mark that makes every gate ignore them.
class GateController : public Component, public ICustomData, public GateData {
public:
    Ref<WorldText> gateText;
    Ref<SpriteRenderer> gateImage;
    Ref<GameObject> gatePlane;
    Ref<ParticleSystem> gateParticle;
    Ref<Collider> gateCollider;
    /// Looks at the oncoming balls. New ones are blown away from a point before it, and so down the road.
    Ref<Transform> face;
    GateAssets gateAssets;
    Subject<> onVisualsSet, onFirstBall, onClosed;

    void SetData(const std::string& data) override;
    std::string GetData() const override;
    void SetVisuals();
    void HandleGateTrigger(Ball& ball);
    /// Marks it until the gate closes, unless it has closed already.
    void AddToEffectedBalls(Ball& ball);
    void GateCloseBehaviour();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnDestroy() override { SetBallsUneffected(); }
    void SetBallsUneffected();

    std::vector<Lease<Ball>> effectedBalls;
    bool isTriggered = false;
    bool effectFinished = false;
};

}  // namespace vorrkal
