/*
 * Turns rolling balls into magnet balls for a limited time. The first one to enter takes hold of
 * the swarm, announces the magnet's values and starts the timer; later ones are only listed, shown
 * and changed. When the time is up the hold is released and the area takes no more balls.
 */
#include "level/items/pickups/MagnetArea.h"

#include "foundation/events/GameEvents.h"
#include "level/data/ItemSettings.h"
#include "level/triggers/BallTrigger.h"
#include "services/remote/RemoteValues.h"
#include "session/balls/GamePoolManager.h"
#include "session/hub/GameStatusHandler.h"

namespace vorrkal {

std::string MagnetArea::GetData() const { return ToJsonText(magnet); }

void MagnetArea::SetData(const std::string& data) {
    magnet = ReadItemSettings(data, MagnetAreaData{});
    // Each value is tested by itself, so a level can fix the time and still take the range and
    // power from the remote settings.
    if (magnet.MagnetTime == MagnetAreaData::kRemote) magnet.MagnetTime = RemoteValues::MagnetTime();
    if (magnet.MagnetRange == MagnetAreaData::kRemote) magnet.MagnetRange = RemoteValues::MagnetRange();
    if (magnet.MagnetPower == MagnetAreaData::kRemote) magnet.MagnetPower = RemoteValues::MagnetPower();
}

void MagnetArea::OnStart() {
    ballCollider->TriggerEntered().Subscribe(this, [this](Collider& other) { OnBallCollision(other); });
    // Any magnet's end, or the finish, ends them all.
    Bus().Subscribe<GameEvents::OnMagnetDeactivated>(this, [this] { Hub().Holders().Release(*this); });
}

void MagnetArea::OnBallCollision(Collider& other) {
    Ball* ball = RollingBallOf(other);
    if (!canSetMagnet || !ball || ball->IsMagnet() || IsListed(enteredBalls, *ball)) return;
    if (std::exchange(firstTime, false)) {
        Hub().Holders().Hold(*this);
        Bus().Fire(GameEvents::OnMagnetActivated{magnet.MagnetTime, magnet.MagnetRange, magnet.MagnetPower});
        onSwitchedOn.Emit();
        StartRoutine(StartTimer());
    }
    enteredBalls.emplace_back(ball);
    ShowEntry(ball->transform.Position());
    ball->SetMagnet();
}

void MagnetArea::ShowEntry(Vec3 position) const {
    // One unit long, so the effect appears one unit from the ball towards the centre, and faces
    // it.
    const Vec3 inwards = Normalized(transform.Position() - position);
    GamePoolManager::Instance()->SpawnObj(magnetBallEnterFXPrefab, position + inwards, LookRotation(inwards));
}

Routine MagnetArea::StartTimer() {
    co_await Seconds(magnet.MagnetTime);
    Hub().Holders().Release(*this);
    // This also reaches the handler from `OnStart`, so the hold is released a second time here.
    Bus().Fire<GameEvents::OnMagnetDeactivated>();
    canSetMagnet = false;
    onSpent.Emit();
}

}  // namespace vorrkal
