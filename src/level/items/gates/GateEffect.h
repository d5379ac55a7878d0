#pragma once

namespace vorrkal {

class Ball;
class GateController;

/// What a gate does about one passing ball. Whatever `Apply` schedules outlives the effect.
class GateEffect {
public:
    virtual ~GateEffect() = default;
    virtual void Apply() = 0;
};

/// Sheds `addAmount` copies of the passing ball along its way.
class AddGateEffect : public GateEffect {
public:
    AddGateEffect(int addAmount, Ball& targetBall, GateController& gate)
        : addAmount(addAmount), targetBall(targetBall), gate(gate) {}
    void Apply() override;

private:
    int addAmount;
    Ball& targetBall;
    GateController& gate;
};

/// Multiplying one ball is adding to it.
using MultiplyGateEffect = AddGateEffect;

/// These two change the next throw.
class MultipleShotGateEffect : public GateEffect {
    void Apply() override;
};

class SpreadShotGateEffect : public GateEffect {
    void Apply() override;
};

}  // namespace vorrkal
