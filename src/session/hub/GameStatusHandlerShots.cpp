// The hub's shot modes, fever mode and the pieces that hold the swarm.
#include "foundation/events/GameEvents.h"
#include "services/remote/RemoteValues.h"
#include "session/camera/CameraMovement.h"
#include "session/hub/GameStatusHandler.h"
#include "session/levels/LevelKind.h"
#include "session/throwing/MovementController.h"

namespace vorrkal {
namespace {

// The ball speed event waits this long after a spiral road event, while the change of view is
// asked for at once.
constexpr float kSpiralSpeedDelay = 0.4f;
constexpr float kSpiralFov = 90;
constexpr float kRoadFov = 70;

}  // namespace

void GameStatusHandler::ListenToBoosterEvents() {
    using E = GameEvents;
    boosters.Listen();
    // The speed event goes out before the flag changes, here and at the end of fever mode, so a
    // listener called during Fire still reads the old flag.
    Bus().Subscribe<E::OnFeverModeActivated>(this, [this] {
        Bus().Fire<E::OnSpeedUp>();
        feverModeActive = true;
    });
    Bus().Subscribe<E::OnFeverModeEnded>(this, [this] {
        Bus().Fire<E::OnSpeedDown>();
        feverModeActive = false;
    });
}

void GameStatusHandler::ListenToRoadEvents() {
    using E = GameEvents;
    Bus().Subscribe<E::OnSpiralRoadActivated>(this, [this] { OnSpiralRoadChanged(true); });
    Bus().Subscribe<E::OnSpiralRoadDeactivated>(this, [this] { OnSpiralRoadChanged(false); });
}

// A remote type of 0 switches slow motion off at every level; challenge and boss levels refuse it
// whatever the type.
bool GameStatusHandler::CanSlowMo() const {
    const LevelKind kind = CurrentLevelKind();
    return RemoteValues::SlowMoType() != 0 && kind != LevelKind::Challenge && kind != LevelKind::Boss;
}

// The spread value given here stays with the movement controller until CloseSpreadShot puts the
// remote value back.
void GameStatusHandler::ActivateJelloAction(float spreadValue) {
    shots.ArmJelly();
    rig.MovementController().SetSpreadValue(spreadValue);
}

void GameStatusHandler::CloseSpreadShot() {
    // Clears the jelly's flag and the gate's together, so one throw uses up both if both were
    // armed.
    shots.CloseSpread();
    rig.MovementController().SetSpreadValue(RemoteValues::GetSpreadShotValue());
    rig.MovementController().SpreadShotClosed();
}

/// The spiral holds the swarm by itself; the hub speeds the balls and widens the view.
void GameStatusHandler::OnSpiralRoadChanged(bool isActive) {
    // The lambda holds its own copy of isActive, so it fires the event for the change that
    // scheduled it, even if the road has changed again since.
    tween::DelayedCall(this, kSpiralSpeedDelay, [isActive] {
        isActive ? Bus().Fire<GameEvents::OnSpeedUp>() : Bus().Fire<GameEvents::OnSpeedDown>();
    });
    rig.CameraMovement().SetFOV(isActive ? kSpiralFov : kRoadFov, 1, Ease::InOutSine);
}

const MagnetAreaData* GameStatusHandler::MagnetData() const {
    const IBallHolder* magnet = holders.Find(HolderKind::Magnet);
    return magnet ? magnet->Magnet() : nullptr;
}

bool GameStatusHandler::IsShotIn(HolderKind kind) const {
    const IBallHolder* room = holders.Find(kind);
    return room && room->IsShot();
}

void GameStatusHandler::SetIsInBilliardsRoad(IBallHolder& table, bool isIn) {
    if (!isIn) {
        // The shot flag is cleared before the table is let go, so it is not left set for the next
        // time the table holds the swarm.
        table.SetShot(false);
        return holders.Release(table);
    }
    holders.Hold(table);
}

// Does nothing when no holder of this kind is found, just as IsShotIn then answers false.
void GameStatusHandler::SetShotIn(HolderKind kind, bool isShot) {
    if (IBallHolder* room = holders.Find(kind)) room->SetShot(isShot);
}

}  // namespace vorrkal
