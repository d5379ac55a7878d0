#include "level/items/gates/GateEffect.h"

#include "foundation/events/GameEvents.h"
#include "level/items/gates/GateController.h"
#include "session/balls/BallPooling.h"
#include "session/hub/GameStatusHandler.h"

namespace vorrkal {
namespace {

constexpr float kBlastOffset = 2, kBlastLift = 0.1f, kBlastPowerFactor = 2;

/// Where the next copy appears and is blown from. It follows the ball and the gate for as long as each lasts.
struct Source {
    void Refresh() {
        if (ball) position = ball->transform.Position();
        if (ball) blastCenter.y = ball->GetDownPosition();
        if (gate) blastCenter = WithY(gate->face->Position() + gate->face->Forward() * kBlastOffset, blastCenter.y);
    }

    Lease<Ball> ball;
    Ref<GateController> gate;
    Vec3 position, blastCenter;
};

}  // namespace

// A gate that adds nothing spawns nothing and fires none of the ball events.
void AddGateEffect::Apply() {
    if (addAmount < 1) return Bus().Fire<GameEvents::OnCloneRaised>();
    const auto source = std::make_shared<Source>(Source{targetBall, gate});
    source->Refresh();
    const auto make = [source, id = targetBall.BallUniqueID()] {
        source->Refresh();
        return BallPooling::Instance()->Instantiate(id, source->position, Random().Rotation());
    };
    const auto markAndBlast = [source](Ball& ball) {
        if (source->gate) source->gate->AddToEffectedBalls(ball);
        launch::Blast(source->blastCenter, kBlastLift, kBlastPowerFactor)(ball);
    };
    BallPooling::Instance()->Pop(BurstSize(addAmount).Punched(), {.launch = markAndBlast, .make = make});
    Bus().Fire<GameEvents::OnCloneRaised>();
}

void MultipleShotGateEffect::Apply() {
    if (auto* hub = GameStatusHandler::Instance()) hub->Shots().ArmMultiple();
}

void SpreadShotGateEffect::Apply() {
    if (auto* hub = GameStatusHandler::Instance()) hub->Shots().ArmSpread();
}

}  // namespace vorrkal
