#pragma once

#include "engine/tween/Tween.h"
#include "level/chain/ChainWallBase.h"

namespace vorrkal {

enum class EndValueReachedInstruction { Stop, Reverse, Loop };

struct DynamicChainData {
    int startValue = 1;
    int endValue = 5;
    float changeTime = 1;  ///< Seconds for each step.
    int changeAmount = 1;
    EndValueReachedInstruction endValueReachedInstruction{};

    void Fields(auto& f) {
        f("startValue", startValue)("endValue", endValue)("changeTime", changeTime)("changeAmount", changeAmount);
        f("endValueReachedInstruction", endValueReachedInstruction);
    }
};

/// A chain wall whose count runs between two values until the first ball touches it.
class DynamicChainWall : public ChainWallBase {
public:
    DynamicChainData settings;
    std::vector<Color> colors;  ///< It cycles through them while it counts; one at least.

    std::string GetData() const override;
    void SetData(const std::string& data) override;

private:
    void OnStart() override;
    void OnBallEntered(Ball& ball) override;
    void RunCount(int from, int to);
    void CycleColor(size_t index);
    void Freeze();

    Tween countTween;
    bool isTriggered = false;
};

}  // namespace vorrkal
