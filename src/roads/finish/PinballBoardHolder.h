#pragma once

#include "foundation/Engine.h"
#include "session/hub/BallHolder.h"

namespace vorrkal {

/// The pinball board at the finish. Once the first ball is in, the board ends the level, not a throw's rest; while it
/// waits for the tap that bursts the balls out, the aim stays within its angle and lifting the finger throws nothing.
class PinballBoardHolder : public Object, public IBallHolder {
public:
    /// Follows the board's aim from now on.
    void Listen();

    HolderKind Kind() const override { return HolderKind::Pinball; }
    bool RestEndsLevel() const override { return false; }
    std::optional<float> AimLimit() const override;
    bool ReleaseThrows() const override;

private:
    bool isAiming = false;
};

}  // namespace vorrkal
