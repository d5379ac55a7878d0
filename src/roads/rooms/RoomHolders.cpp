/*
 * Gives the answers of the capsule and billiards holders that need more than a constant: ball
 * dressing, pop direction and rest.
 */
#include "roads/rooms/RoomHolders.h"

#include "session/balls/BallContainer.h"

namespace vorrkal {

void CapsuleHolder::Dress(Ball& ball) { ball.SetForCapsuleRoad(); }

// The sum is not normalized: a level forward gives 45 degrees up and a length of about 1.41.
std::optional<Vec3> CapsuleHolder::PopDirection(const Transform& source) const { return source.Forward() + kUp; }

bool BilliardsHolder::IsAtRest(const Ball&, float restSpeed) const {
    // Null entries are passed over, and an empty swarm counts as at rest.
    return std::ranges::none_of(BallContainer::Instance().Balls(),
                                [=](const auto& ball) { return ball && ball->GetSpeed() > restSpeed; });
}

IBallHolder::AfterRest BilliardsHolder::OnRestAfterPop() {
    if (isShot) return AfterRest::Lose;
    isShot = true;
    return AfterRest::AimFarthest;
}

}  // namespace vorrkal
