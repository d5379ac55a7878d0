/*
 * Strikes the balls in a box with one impulse whenever a ball that is no clone enters the trigger.
 * The entry only sets it off: Push then searches the box afresh, so balls that were already inside
 * are struck again.
 */
#include "level/items/forces/PusherObstacle.h"

#include "engine/physics/Queries.h"
#include "level/data/ItemSettings.h"
#include "level/triggers/BallTrigger.h"
#include "session/balls/Ball.h"

namespace vorrkal {

std::string PusherObstacle::GetData() const { return ToJsonText(PusherData{launchPower}); }

void PusherObstacle::SetData(const std::string& data) {
    launchPower = ReadItemSettings(data, PusherData{launchPower}).PusherPower;
}

void PusherObstacle::OnStart() {
    OnBall(ballCollider->TriggerEntered(), this, [this](const Ball& ball) {
        if (!ball.IsCloneBall()) Push();
    });
}

void PusherObstacle::Push() {
    animator->Play("Push");
    const Vec3 center = transform.Position() + ballCollider->Center();
    // The query takes half extents, hence the division: a box of size 4 reaches 2 each way from
    // its centre.
    for (Collider* found : physics::OverlapBox(center, ballCollider->Size() / 2.f, {}, LayerBit(layer::kPlayer))) {
        if (Ball* ball = BallOf(*found); ball && !ball->IsCloneBall())
            ball->Body().AddForce(ballCollider->transform.Forward() * launchPower, ForceMode::Impulse);
    }
}

}  // namespace vorrkal
