/*
 * Turns a patrolling item into a batch of balls at the first touch of a ball that is not a clone.
 * The settings text fills the patrol and the magnet switch, the start shows a skin and sets the
 * patrol going, and a collision raises `isUsed` before the events, the burst and the hiding. A
 * magnet may end the patrol earlier and drag the body, and the item can still burst after that.
 */
#include "level/items/bursts/SpecialBall.h"

#include "foundation/events/GameEvents.h"
#include "level/data/ItemSettings.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallPooling.h"
#include "session/balls/GamePoolManager.h"
#include "session/hub/GameStatusHandler.h"
#include "session/skins/SkinContainer.h"

namespace vorrkal {

void SpecialBall::SetData(const std::string& data) {
    const auto settings = ReadItemSettings<PositionsData>(data);
    patrol->SetPoints(settings.positions);
    isMagnetable = settings.isMagnetEffected;
}

std::string SpecialBall::GetData() const { return ToJsonText(PositionsData{patrol->GetPoints(), isMagnetable}); }

void SpecialBall::OnStart() {
    ChangeSkin();
    patrol->PlayRun();
}

void SpecialBall::ChangeSkin() {
    const SkinValue& skin = SkinContainer::Instance().GetCurrentSkinValue();
    const std::string custom = skin.isCustom ? skin.skinName : "";
    // Index 0 also serves a skin that is not custom and a custom one of another name. Nothing is
    // hidden here, so all three must be hidden beforehand.
    skins[custom == "WHEEL" ? 1 : custom == "CAR" ? 2 : 0]->SetActive(true);
}

void SpecialBall::OnCollisionEnter(const Collision& collision) {
    Ball* ball = collision.collider.GetComponent<Ball>();
    // The exchange is tested last, so a clone ball or another object does not use the item up.
    if (ball && !ball->IsCloneBall() && !std::exchange(isUsed, true)) SpawnBalls(*ball);
}

void SpecialBall::SpawnBalls(Ball& targetBall) {
    Bus().Fire(GameEvents::OnTaskProgressed{TaskType::Hit_X_Speacial_Ball, 1});
    patrol->Stop();
    Bus().Fire<GameEvents::OnCloneRaised>();
    BallPooling::Instance()->Burst(Size().Punched(), BatchFor(targetBall));
    onBurst.Emit();
    gameObject.SetActive(false);
}

BallBatch SpecialBall::BatchFor(Ball& targetBall) const {
    const Vec3 position = transform.Position();
    if (const std::optional<Vec3> way = GameStatusHandler::Instance()->Holders().Active().PopDirection(transform))
        return {position, launch::Along(*way), true};
    // With no pop direction, the batch keeps the item's place but takes its height from the ball's
    // down position.
    return {WithY(position, targetBall.GetDownPosition()), launch::AlongRoad(targetBall), true};
}

void SpecialBall::OnMagneted(const MagnetAreaData& magnet, Rigidbody& magnetBody) {
    constexpr float kTopSpeed = 5;
    if (!isMagnetable) return;
    patrol->Stop();
    OpenMagnetTrail();
    Ball::PullTowards(*body, magnetBody, magnet, kTopSpeed);
}

void SpecialBall::OpenMagnetTrail() {
    // While a trail is held, further pulls leave here, so they neither take another from the pool
    // nor touch the constraints.
    if (magnetTrail) return;
    magnetTrail = GamePoolManager::Instance()->SpawnObj(BallContainer::Instance().MagnetTrail, transform.Position());
    magnetTrail->transform.SetParent(transform);
    body->SetConstraints(Constraints::None);
}

}  // namespace vorrkal
