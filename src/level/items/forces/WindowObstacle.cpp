/*
 * Moves a pane up and down in an endless loop and sends an analytics event when a ball collides
 * with it.
 */
#include "level/items/forces/WindowObstacle.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "level/triggers/BallTrigger.h"
#include "services/analytics/Quillbex.h"
#include "session/levels/LevelSystem.h"

namespace vorrkal {

void WindowObstacle::OnStart() {
    const float shut = windowObject->LocalPosition().y;
    // One round takes 4 seconds: 0.8 shut, 1 rising by 2.3, 1.2 open and 1 falling back to the
    // height read at start.
    tween::NewSequence(this)
        .AppendInterval(0.8f)
        .Append(tween::LocalMove(this, *windowObject, tween::Y, shut + 2.3f, 1))
        .AppendInterval(1.2f)
        .Append(tween::LocalMove(this, *windowObject, tween::Y, shut, 1))
        .SetLoops(-1);
    for (Collider* collider : GetComponentsInChildren<Collider>()) {
        collider->CollisionEntered().Subscribe(this, [](const Collision& collision) {
            if (BallOf(collision.collider)) Quillbex::Event("gate_hit", LevelSystem::GetLevelIndex());
        });
    }
}

}  // namespace vorrkal
