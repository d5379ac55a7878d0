/*
 * Feeds balls to a patrolling figure. A touch bites a ball that was not bitten before and slows
 * it; 0.25 seconds later it is drawn along a curve into the mouth while it shrinks, and the end of
 * the shrinking loses it. Once the limit is passed, the next touch switches off the trigger and
 * signals the stop.
 */
#include "level/items/patrol/MonsterBall.h"

#include "engine/path/VertexPath.h"
#include "foundation/BadValues.h"
#include "level/data/ItemSettings.h"
#include "level/triggers/BallTrigger.h"

namespace vorrkal {
namespace {

constexpr const char* kKey = "MonsterBall";

/// The point `fraction` of the way along a line of points, by length.
Vec3 PointAlong(const std::vector<Vec3>& line, float fraction) {
    float length = 0;
    for (size_t i = 1; i < line.size(); ++i) length += Distance(line[i - 1], line[i]);
    float left = fraction * length;
    for (size_t i = 1; i < line.size(); ++i) {
        const float step = Distance(line[i - 1], line[i]);
        // With points at x = 0, 3 and 4, half of the way is 2 units, which ends 2 / 3 along the
        // first piece. A repeated point makes a piece without length, skipped here to avoid a
        // division by zero.
        if (left <= step && step > 0) return Lerp(line[i - 1], line[i], left / step);
        left -= step;
    }
    return line.back();
}

}  // namespace

void MonsterBall::SetData(const std::string& data) {
    const auto settings = ReadNeededSettings(kKey, data, MonsterBallData{speed, {}, eatLimit});
    speed = PositiveOr("MonsterBall Speed", settings.Speed, kDefaultSpeed);
    eatLimit = settings.EatLimit;
    // A setting of 5 gives the patrol 5 * 3 / 5 = 3, and one of 10 gives 1.5.
    patrol->speed = kDefaultSpeed * kDefaultDuration / speed;
    patrol->SetPoints(settings.PointTransforms);
}

std::string MonsterBall::GetData() const { return ToJsonText(MonsterBallData{speed, patrol->GetPoints(), eatLimit}); }

void MonsterBall::OnStart() {
    eatPath = {mouthFrontTransform->LocalPosition(), mouthTransform->LocalPosition()};
    PlayRun();
    isStarted = true;
}

void MonsterBall::OnTriggerEnter(Collider& other) {
    Ball* ball = BallOf(other);
    if (isStarted && ball && !IsListed(bitten, *ball)) EatBall(*ball);
}

void MonsterBall::EatBall(Ball& ball) {
    constexpr float kBiteSeconds = 0.25f, kSlowSpeed = 0.1f, kSlowSeconds = 0.2f;
    if (eatCount > eatLimit) return StopEating();
    ++eatCount;
    // Listed at the bite and not at the swallow, so that a second touch during the delay cannot
    // count the ball again.
    ListOnce(bitten, ball);
    animator->SetTrigger("_EatTrigger");
    ball.SetSpeedAtLimit(kSlowSpeed, kSlowSeconds);
    tween::DelayedCall({this, Lease(ball)}, kBiteSeconds, [this, &ball] { Swallow(ball); });
}

// Along the mouth as it walks on, and so in its own space.
void MonsterBall::Swallow(Ball& ball) {
    ball.SetEaten();
    std::vector<Vec3> way{transform.InverseTransformPoint(ball.transform.Position())};
    way.insert(way.end(), eatPath.begin(), eatPath.end());
    const Owner eating{this, Lease(ball)};
    tween::Value<float>(eating, 0, 1, kEatSeconds, [this, &ball, line = CatmullRomPoints(way)](float fraction) {
        ball.transform.SetPosition(transform.TransformPoint(PointAlong(line, fraction)));
    }).SetEase(Ease::OutSine);
    tween::Scale(eating, ball.VisibleTransform(), 0, kEatSeconds).SetEase(Ease::InSine).OnComplete([&ball] {
        LoseBall(ball);
    });
}

void MonsterBall::StopEating() {
    monsterCollider->SetEnabled(false);
    OnStopBehaviour.Emit();
}

}  // namespace vorrkal
