#pragma once

#include <vector>

#include "session/hub/BallHolder.h"

namespace vorrkal {

/// The pieces that hold the swarm now. The latest to take it answers the rules; with none, the road does.
class BallHolders {
public:
    /// A piece takes the swarm from the road until it is released or destroyed. Holding twice is holding once; it
    /// then becomes the latest.
    void Hold(IBallHolder& piece);
    /// Releasing a piece that does not hold the swarm does nothing.
    void Release(IBallHolder& piece);
    void ReleaseAll(HolderKind kind);

    /// The latest piece to take the swarm, or the road.
    IBallHolder& Active() const;
    /// Whether a piece of that kind holds the swarm, latest or not.
    bool Holds(HolderKind kind) const { return Find(kind) != nullptr; }
    /// The latest of that kind; null when none holds the swarm.
    IBallHolder* Find(HolderKind kind) const;
    /// Each piece that holds the swarm dresses a new ball, the earliest first.
    void Dress(Ball& ball) const;

private:
    /// Has the road's answers.
    class Road final : public IBallHolder {
    public:
        HolderKind Kind() const override { return HolderKind::Road; }
    };

    /// The latest last; a dead piece goes at the next hold or release.
    std::vector<Ref<IBallHolder>> pieces;
    mutable Road road;
};

}  // namespace vorrkal
