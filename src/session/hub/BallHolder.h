#pragma once

#include <optional>

#include "engine/Core.h"
#include "foundation/Engine.h"

namespace vorrkal {

class Ball;
struct MagnetAreaData;

/// The pieces that can hold the swarm, for the accessors that ask after one of them by name.
enum class HolderKind {
    Road,
    Magnet,
    Spiral,
    Capsule,
    Billiards,
    Foosball,
    GolemArena,
    MarbleRace,
    Cannon,
    Pipe,
    Pinball,
    BottleThrow
};

/// A road piece that takes the swarm from the road: a spiral, a room, a pipe, the pinball board, the magnet. While
/// it is active the rules ask it instead of the road; every answer's default is the road's own, so a piece overrides
/// only where it differs. A piece becomes active by `BallHolders::Hold` and stops by `Release`.
///
/// The implementing class must also be an `engine::Object` (any component is), so that the hub can tell when it dies.
class IBallHolder {
public:
    /// How the ball registry takes a ball that joins the swarm.
    enum class Joining {
        OnRoad,  ///< Listed, held at the road's height, paid when it is a reward.
        Listed,  ///< Listed, but the piece moves it.
        Kept,    ///< Not listed: the piece alone knows it.
    };
    /// What the throw watcher does once the balls of a throw that popped a ball have come to rest.
    enum class AfterRest {
        AimFarthest,  ///< The farthest ball is aimed next.
        CarryOn,      ///< The piece goes on by itself.
        Lose,         ///< The level is lost.
    };

    virtual HolderKind Kind() const = 0;

    /// A ball made while the piece is active takes its physics and look.
    virtual void Dress(Ball&) {}
    virtual Joining Join(Ball&) { return Joining::OnRoad; }
    /// A listed ball has left the swarm.
    virtual void Leave(Ball&) {}
    /// Which way the balls of a pop at `source` leave it; empty: they fan out along the road.
    virtual std::optional<Vec3> PopDirection(const Transform& /*source*/) const { return std::nullopt; }
    /// A waiting ball has popped while the piece holds the swarm.
    virtual void OnPopped(Ball&) {}
    /// The piece moves the balls itself, so none is to be put at the road's height.
    virtual bool CarriesBalls() const { return false; }
    /// The piece will give balls back, so an empty road does not lose the level.
    virtual bool PromisesBalls() const { return false; }
    /// `restSpeed` in units a second. The road asks only the farthest ball.
    virtual bool IsAtRest(const Ball& farthest, float restSpeed) const;
    virtual AfterRest OnRestAfterPop() { return AfterRest::AimFarthest; }
    /// False while the piece decides the level's end itself.
    virtual bool RestEndsLevel() const { return true; }
    /// Degrees either side of straight ahead; empty: the aim turns freely.
    virtual std::optional<float> AimLimit() const { return std::nullopt; }
    /// False while lifting the finger must not throw.
    virtual bool ReleaseThrows() const { return true; }
    /// The ball the rig and the camera follow instead of the farthest one; null: the farthest.
    virtual Ball* FollowedBall() const { return nullptr; }
    /// In a room where one throw is allowed: that throw has been made.
    virtual bool IsShot() const { return false; }
    virtual void SetShot(bool) {}
    /// What a ball that turns magnetic takes; only the magnet has it.
    virtual const MagnetAreaData* Magnet() const { return nullptr; }

protected:
    ~IBallHolder() = default;
};

}  // namespace vorrkal
