/*
 * Runs a wall whose needed count keeps changing until it is touched. One tween moves the count and
 * another the color; the first ball stops the count, and from then on the base class weighs the
 * listed balls against that frozen number.
 */
#include "level/chain/DynamicChainWall.h"

#include "engine/render/Material.h"
#include "engine/text/Json.h"
#include "session/hub/GameStatusHandler.h"
#include "session/throwing/MovementController.h"

namespace vorrkal {
namespace {

constexpr int kHeavyFromCount = 25;
constexpr float kMassPerCount = 0.012f;

}  // namespace

std::string DynamicChainWall::GetData() const { return ToJsonText(settings); }

void DynamicChainWall::SetData(const std::string& data) {
    if (!data.empty()) settings = FromJsonText<DynamicChainData>(data);
}

void DynamicChainWall::OnStart() {
    ShareMaterial(colors.at(0));
    ShowCount(maxCount = settings.startValue);
    if (collider) StartCounting();
    RunCount(settings.startValue, settings.endValue);
    CycleColor(0);
}

/// `maxCount` is always the number on show.
void DynamicChainWall::RunCount(int from, int to) {
    // A zero step leaves the count at its start, and would divide by zero below.
    const int step = std::abs(settings.changeAmount);
    if (step == 0) return;
    // From 1 to 5 in steps of 1 makes four steps, so with changeTime 1 the run lasts 4 seconds.
    const float seconds = settings.changeTime * float(std::abs(to - from) / step);
    countTween = tween::Value<float>(this, float(from), float(to), seconds, [this, from, step](float now) {
        // The tween passes through all values between, but only whole steps from the start count:
        // 10 to 20 by 5 shows 10, 15 and 20.
        if (const int value = RoundToInt(now); (value - from) % step == 0) ShowCount(maxCount = value);
    });
    countTween.SetEase(Ease::Linear).OnComplete([this, from, to] {
        if (settings.endValueReachedInstruction == EndValueReachedInstruction::Reverse) RunCount(to, from);
        if (settings.endValueReachedInstruction == EndValueReachedInstruction::Loop) RunCount(from, to);
    });
}

void DynamicChainWall::CycleColor(size_t index) {
    const auto paint = [this](Color color) { material->color = color; };
    tween::Value<Color>(this, material->color, colors[index], settings.changeTime / 2, paint).OnComplete([this, index] {
        // Checked only when a fade ends, so the fade under way at the first touch still runs out.
        if (!isTriggered) CycleColor((index + 1) % colors.size());
    });
}

void DynamicChainWall::OnBallEntered(Ball& ball) {
    if (!AddBall(ball)) return;
    // Must come before the damage, which is compared with maxCount.
    if (!isTriggered) Freeze();
    ApplyDamage(BallCount());
}

void DynamicChainWall::Freeze() {
    isTriggered = true;
    countTween.Kill();
    GameStatusHandler::Instance()->MovementController().LockManuelInput();
    if (maxCount < kHeavyFromCount) return;
    for (const auto& link : bodies) {
        // A count of 50 gives 0.6 for each link, while links of mass exactly 1 keep theirs.
        if (link->Mass() != 1) link->SetMass(float(maxCount) * kMassPerCount);
    }
}

}  // namespace vorrkal
