/*
 * Pushes a ball forward with a force that grows with its speed, and lifts its speed clamp for a
 * short time.
 */
#include "level/items/forces/Speeder.h"

#include "level/data/ItemSettings.h"
#include "level/triggers/BallTrigger.h"

namespace vorrkal {

std::string Speeder::GetData() const { return ToJsonText(settings); }

void Speeder::SetData(const std::string& data) { settings = ReadItemSettings(data, SpeederData{}); }

void Speeder::OnTriggerEnter(Collider& other) {
    constexpr float kMostPower = 1500, kLongestSeconds = 2;
    Ball* ball = BallOf(other);
    if (!ball || lastBall == ball) return;
    lastBall = ball;
    ball->LockClampSpeed();
    const float force = ball->GetSpeed() * Clamp(settings.power, 0, kMostPower);
    // With power and maxPower at 1000, a ball at speed 0.5 gets 500 and one at speed 3 gets 1000.
    ball->Body().AddForce(transform.Forward() * std::min(force, Clamp(settings.maxPower, 0, kMostPower)));
    tween::DelayedCall(lastBall, Clamp(settings.powerDuration, 0, kLongestSeconds),
                       [ball] { ball->UnLockClampSpeed(); });
}

}  // namespace vorrkal
