/*
 * Lists balls that enter while the vacuum is on, and pulls them each frame with the same force at
 * any distance.
 */
#include "level/items/forces/CenterVacuum.h"

#include "level/triggers/BallTrigger.h"

namespace vorrkal {

void CenterVacuum::OnTriggerEnter(Collider& other) {
    if (Ball* ball = BallOf(other); ball && canVacuum) ListOnce(enteredBalls, *ball);
}

void CenterVacuum::OnUpdate() {
    if (!canVacuum) return;
    for (const auto& ball : enteredBalls) {
        // A lease is empty once its ball is gone.
        if (ball) ball->Body().AddForce(Normalized(transform.Position() - ball->transform.Position()) * vacuumPower);
    }
}

}  // namespace vorrkal
