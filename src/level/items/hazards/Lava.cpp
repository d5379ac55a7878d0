/*
 * Removes balls that enter lava, and colours and places lava surfaces. LavaObstacle marks a ball
 * on entry and passes it to the virtual Swallow, which sinks it for 2 seconds before it is lost.
 * Lava takes that path only with the remote switch on; otherwise it pushes the ball down and loses
 * it a quarter of a second later. The road strip reads the same switch for its height.
 */
#include "level/items/hazards/Lava.h"

#include "level/data/ItemSettings.h"
#include "level/triggers/BallTrigger.h"
#include "services/remote/RemoteValues.h"

namespace vorrkal {

void LavaObstacle::OnStart() {
    enterCollider->TriggerEntered().Subscribe(this, [this](Collider& other) {
        Ball* ball = BallOf(other);
        // Marked, it cannot become the next ball to aim while it sinks.
        if (ball && !std::exchange(ball->isPreDead, true)) Swallow(*ball);
    });
}

void LavaObstacle::Swallow(Ball& ball) {
    constexpr float kSinkDepth = 2.5f, kSinkSeconds = 2;
    ball.SetFree(true);
    ball.SetRigidbodyConstraints(Constraints::FreezePositionY);  // Or the road's floor would carry it.
    ball.SetLavaBall();
    ball.SetSpeedAtLimit(3, 0.5f);
    Rigidbody& body = ball.Body();
    const float top = body.Position().y;
    // Only the height comes from the tween. The other two coordinates are read anew at each step,
    // so the ball can drift on while it sinks.
    const auto sinkTo = [&body](float height) { body.MovePosition(WithY(body.Position(), height)); };
    tween::Value(Lease(ball), top, top - kSinkDepth, kSinkSeconds, sinkTo).SetEase(Ease::InSine).OnComplete([&ball] {
        LoseBall(ball);
    });
}

void Lava::OnCreate() {
    isNewLavaActive = RemoteValues::GetNewLavaActive();
    if (!isNewLavaActive) return;
    // Centred 1 up, a height of 3 spans from -0.5 to 2.5 in the object's own space.
    enterCollider->SetSize({1, 3, 1});
    enterCollider->SetCenter(kUp);
}

void Lava::Swallow(Ball& ball) {
    if (isNewLavaActive) return LavaObstacle::Swallow(ball);
    ball.OnTriggerFree();
    ball.Body().AddForce(transform.Up() * -20.f);
    tween::DelayedCall(Lease(ball), 0.25f, [&ball] { LoseBall(ball); });
}

std::string LavaItem::GetData() const { return ToJsonText(color); }

void LavaItem::SetData(const std::string& data) {
    if (data.empty()) return;
    color = ReadItemSettings(data, color);
    SetColor();
}

void LavaItem::SetColor() {
    // An intensity of 0 gives a gain of 1 and leaves the colour alone; 2 gives 4, and -1 gives a
    // half.
    const float gain = std::exp2(color.intensity);
    lavaRenderer->color = color.colorValue.WithAlpha(1) * Color{gain, gain, gain};
}

void LavaRoadPoolable::OnCreate() { isNewLavaActive = RemoteValues::GetNewLavaActive(); }

void LavaRoadPoolable::SetLavaPosition() {
    Transform& strip = lavaObject->transform;
    strip.SetLocalPosition(WithY(strip.LocalPosition(), isNewLavaActive ? kNewLavaHeight : 0));
    lavaObject->SetActive(true);
}

}  // namespace vorrkal
