/*
 * Answers how far the player may aim at the pinball board and whether a release throws, from one
 * flag that two input events switch once Listen has run.
 */
#include "roads/finish/PinballBoardHolder.h"

#include "engine/storage/Prefs.h"
#include "foundation/events/GameEvents.h"
#include "services/remote/RemoteValues.h"

namespace vorrkal {
namespace {

/// Until the board's first aim is done, the aim points straight ahead.
constexpr PrefBool kPinballTutorialCompleted{"pinball_tutorial_completed_key"};

}  // namespace

void PinballBoardHolder::Listen() {
    Bus().Subscribe<GameEvents::OnInputPinballActivated>(this, [this] { isAiming = true; });
    Bus().Subscribe<GameEvents::OnInputPinballDeactivated>(this, [this] { isAiming = false; });
}

std::optional<float> PinballBoardHolder::AimLimit() const {
    if (!isAiming) return std::nullopt;
    return kPinballTutorialCompleted.Get() ? RemoteValues::PinballAimMaxAngle() : 0;
}

// False only while pinball input is active and the player is aiming; if either is missing, a
// release throws.
bool PinballBoardHolder::ReleaseThrows() const { return !(RemoteValues::IsInputPinBallActive() && isAiming); }

}  // namespace vorrkal
