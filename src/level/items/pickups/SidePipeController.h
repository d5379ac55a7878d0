#pragma once

#include "engine/animation/Animator.h"
#include "engine/text/Json.h"
#include "level/data/ItemContracts.h"
#include "level/items/TransformData.h"
#include "level/items/forces/ButtonTrigger.h"

namespace vorrkal {

class SidePipeController;

/// Acts once, for the first ball of any type that enters its object's trigger.
class SidePipeTrigger : public Component {
public:
    Ref<SidePipeController> sidePipeController;

private:
    virtual void OnBallTriggered() = 0;
    void OnTriggerEnter(Collider& other) override;

    bool isTriggered = false;
};

/// Arms the pipes.
class SidePipeButton : public SidePipeTrigger {
public:
    FloorButton button;
    Ref<MeshRenderer> greenButtonRenderer;
    MaterialPtr closedButtonMat;

    void OnCloseButton();

private:
    void OnCreate() override { button.CarryBalls(this); }
    void OnBallTriggered() override;
};

/// Has armed pipes shoot.
class SidePipeThrowTrigger : public SidePipeTrigger {
    void OnBallTriggered() override;
};

class SidePipe : public Component {
public:
    static constexpr const char* FakeAnimString = "_FakeAnimTrigger";
    static constexpr const char* StopAnimString = "_StopAnimTrigger";
    static constexpr const char* BallAnimString = "_BallAnimTrigger";
    /// From the throw to the first ball; the pipe's animation shows the balls on their way meanwhile.
    static constexpr float kTravelSeconds = 2.067f;
    static constexpr float kLongPipeSpeed = 1.2541943f;

    Ref<Transform> exitParentTransform;
    Ref<Transform> exitTransform;  ///< Balls leave from here, along its forward axis.
    Ref<Animator> animator, ballAnimator;
    bool isLongPipe = false;

    Transform& GetExitTransform() const { return *exitParentTransform; }
    void StartFakeAnimation() { ballAnimator->SetTrigger(BallAnimString); }
    void ThrowBalls(int spawnAmount, float throwForce, float delayBetweenBalls);
    void StopAnim() { animator->SetTrigger(StopAnimString); }
};

/// All poses are local.
struct SidePipeData {
    TransformData buttonTransform, throwTriggerTransform;
    std::vector<TransformData> sidePipeTransforms, exitTransforms;
    int spawnBallAmount = 0;  ///< For each pipe.
    float ballThrowForce = 0;
    float delayBetweenBalls = 0;

    void Fields(JsonFields& f);
};

/// A button, and pipes that shoot waiting balls onto the road when a ball passes a later point.
class SidePipeController : public Component, public ICustomData {
public:
    int spawnBallAmount = 0;
    float ballThrowForce = 0;
    float delayBetweenBalls = 0;
    std::vector<Ref<SidePipe>> sidePipes;
    Ref<Transform> buttonTransform, throwTriggerTransform;

    std::string GetData() const override;
    void SetData(const std::string& data) override;
    void OnButtonTriggered();
    void OnThrowTriggered();

private:
    SidePipeData CurrentData() const;

    bool buttonTriggered = false;
};

}  // namespace vorrkal
