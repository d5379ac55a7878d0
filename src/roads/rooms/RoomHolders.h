#pragma once

#include "session/hub/BallHolder.h"

namespace vorrkal {

// What the enclosed pieces answer while they hold the swarm. Each piece's component derives from one of these, and
// takes the swarm with `BallHolders::Hold` as it is entered.

/// A closed tube that carries the balls and gives them all back at its end.
class CapsuleHolder : public IBallHolder {
public:
    HolderKind Kind() const override { return HolderKind::Capsule; }
    void Dress(Ball& ball) override;
    Joining Join(Ball&) override { return Joining::Kept; }
    std::optional<Vec3> PopDirection(const Transform& source) const override;
    void OnPopped(Ball& ball) override { Dress(ball); }
    bool CarriesBalls() const override { return true; }
    bool PromisesBalls() const override { return true; }

protected:
    ~CapsuleHolder() = default;
};

/// A room in which one throw is allowed; it remembers whether that throw has been made.
class OneShotRoomHolder : public IBallHolder {
public:
    bool IsShot() const override { return isShot; }
    void SetShot(bool shot) override { isShot = shot; }

protected:
    ~OneShotRoomHolder() = default;

    bool isShot = false;
};

/// One throw on a table: the balls rest only when all of them do, and a second rest without a win loses.
class BilliardsHolder : public OneShotRoomHolder {
public:
    HolderKind Kind() const override { return HolderKind::Billiards; }
    bool IsAtRest(const Ball& farthest, float restSpeed) const override;
    AfterRest OnRestAfterPop() override;

protected:
    ~BilliardsHolder() = default;
};

/// The pitch keeps the ball in play until a goal or its own end.
class FoosballHolder : public IBallHolder {
public:
    HolderKind Kind() const override { return HolderKind::Foosball; }
    AfterRest OnRestAfterPop() override { return AfterRest::CarryOn; }

protected:
    ~FoosballHolder() = default;
};

/// The boss fights on until its death; a throw that comes to rest after the arena's own throw loses.
class GolemArenaHolder : public OneShotRoomHolder {
public:
    HolderKind Kind() const override { return HolderKind::GolemArena; }
    AfterRest OnRestAfterPop() override { return isShot ? AfterRest::Lose : AfterRest::CarryOn; }

protected:
    ~GolemArenaHolder() = default;
};

/// A room that swallows the swarm and lets balls out by itself: meanwhile an empty road is no loss and no rest ends
/// the throw.
class SwallowingRoomHolder : public IBallHolder {
public:
    bool PromisesBalls() const override { return true; }
    AfterRest OnRestAfterPop() override { return AfterRest::CarryOn; }
    bool RestEndsLevel() const override { return false; }

protected:
    ~SwallowingRoomHolder() = default;
};

/// The race runs by itself from the racer's arrival to its finish: no rest in between ends anything, and the finger
/// works the race's panel instead of throwing.
class MarbleRaceHolder : public IBallHolder {
public:
    HolderKind Kind() const override { return HolderKind::MarbleRace; }
    AfterRest OnRestAfterPop() override { return AfterRest::CarryOn; }
    bool PromisesBalls() const override { return true; }
    bool ReleaseThrows() const override { return false; }

protected:
    ~MarbleRaceHolder() = default;
};

}  // namespace vorrkal
