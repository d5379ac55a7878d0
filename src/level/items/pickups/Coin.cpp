/*
 * Runs a pooled coin from spawn to payout. Settings start its endless spin; the first ball pays
 * the income, hides the model and plays the particles, and the coin goes back to the pool two
 * seconds later, when they have had time to show.
 */
#include "level/items/pickups/Coin.h"

#include "foundation/events/GameEvents.h"
#include "level/data/ItemSettings.h"
#include "services/remote/RemoteValues.h"
#include "session/balls/GamePoolManager.h"
#include "session/hub/GameStatusHandler.h"

namespace vorrkal {

void Coin::OnCreate() {
    income = RemoteValues::GetCollectableIncome();
    templateRotateSpeed = rotateSpeed;
}

void Coin::OnSpawn() {
    isTriggered = false;
    // A reused coin may still hold the speed of its last settings.
    rotateSpeed = templateRotateSpeed;
    coinParticle->Stop();
    coinObject->SetActive(true);
}

std::string Coin::GetData() const { return ToJsonText(FloatData{rotateSpeed}); }

void Coin::SetData(const std::string& data) {
    rotateSpeed = ReadItemSettings(data, FloatData{rotateSpeed}).value;
    // The duration is 10 / `rotateSpeed`, so zero must not get through. A speed of 5 makes one
    // turn in 2 seconds.
    if (rotateSpeed > 0) StartRotate();
}

void Coin::StartRotate() {
    StopRotate();
    Transform& model = coinObject->transform;
    const Vec3 turned = model.LocalEulerAngles() + kUp * 360.f;
    rotateTween = tween::LocalRotate(this, model, turned, 10 / rotateSpeed, RotateMode::Beyond360)
                      .SetEase(Ease::Linear)
                      .SetLoops(-1, LoopType::Incremental);
}

void Coin::OnTriggerBall(Ball&) {
    if (!std::exchange(isTriggered, true)) OnCoinCollected();
}

void Coin::OnCoinCollected() {
    constexpr float kReleaseSeconds = 2;
    GameStatusHandler::Instance()->OnCoinCollected(transform, income);
    coinObject->SetActive(false);
    coinParticle->Play();
    Bus().Fire<GameEvents::OnCloneRaised>();
    GamePoolManager::Instance()->DespawnObj(gameObject, kReleaseSeconds);
}

}  // namespace vorrkal
