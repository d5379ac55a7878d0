#include "level/items/explosions/CloneBall.h"

#include "level/triggers/BallTrigger.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallPooling.h"
#include "session/balls/Cloner.h"
#include "session/balls/CustomBall.h"
#include "session/balls/GamePoolManager.h"

namespace vorrkal {

void CloneBall::OnStart() {
    const std::vector<Ball*> spawned = BallPooling::Instance()->SpawnOnlyBalls(1, true);
    if (spawned.empty() || !spawned.front()) return;
    Hold(*spawned.front());
    // A ball may have come before the start, as when a secret ball has just shown this one.
    if (isTriggered) Release();
}

void CloneBall::Hold(Ball& ball) {
    targetBall = ball;
    ball.transform.SetParent(transform);
    ball.transform.SetLocalPosition({});
    ball.transform.SetLocalRotation({});
    if (auto* custom = dynamic_cast<CustomBall*>(&ball)) {
        customBall = *custom;
        custom->SetUpdateSkin(false);
        custom->Skin().SetParent(ball.transform);
        custom->Skin().SetLocalPosition({});
        custom->Skin().SetLocalEulerAngles({0, Random().Range(-180.f, 180.f), 0});
    }
    ball.SetIsKinematic(true);
    ball.SetType(BallType::Clone);
    Cloner::AttachTo(ball);
    BallContainer::Instance().AddClone(ball);
}

void CloneBall::OnTriggerEnter(Collider& other) {
    const Ball* ball = BallOf(other);
    if (isTriggered || !ball || ball->IsCloneBall()) return;
    isTriggered = true;
    Release();
    OnStopBehaviour.Emit();
}

// The ball leaves the item, so that whatever becomes of the item later does not carry the swarm's ball with it.
void CloneBall::Release() {
    if (customBall) customBall->SetUpdateSkin(true);
    Ball* ball = targetBall.Get();
    if (!ball) return;
    ball->transform.SetParent(GamePoolManager::Instance()->transform, true);
    ball->SetIsKinematic(false);
}

}  // namespace vorrkal
