/*
 * Keeps the pieces in the order they took the swarm, so a search from the back finds the latest
 * and a walk from the front meets the earliest first.
 */
#include "session/hub/BallHolders.h"

#include "session/balls/Ball.h"

namespace vorrkal {

bool IBallHolder::IsAtRest(const Ball& farthest, float restSpeed) const { return farthest.GetSpeed() < restSpeed; }

void BallHolders::Hold(IBallHolder& piece) {
    Release(piece);
    pieces.emplace_back(piece);
}

void BallHolders::Release(IBallHolder& piece) {
    std::erase_if(pieces, [&](const Ref<IBallHolder>& held) { return !held || held.Get() == &piece; });
}

void BallHolders::ReleaseAll(HolderKind kind) {
    // The null test must come before Kind(), since a reference to a destroyed piece cannot be
    // asked; such references are swept out along the way.
    std::erase_if(pieces, [&](const Ref<IBallHolder>& held) { return !held || held->Kind() == kind; });
}

IBallHolder& BallHolders::Active() const {
    // Skips dead references at the back: after A, B and a destroyed C, the answer is B.
    const auto alive =
        std::ranges::find_if(pieces.rbegin(), pieces.rend(), [](const auto& held) { return bool(held); });
    return alive == pieces.rend() ? road : **alive;
}

IBallHolder* BallHolders::Find(HolderKind kind) const {
    const auto found = std::ranges::find_if(
        pieces.rbegin(), pieces.rend(), [kind](const Ref<IBallHolder>& held) { return held && held->Kind() == kind; });
    return found == pieces.rend() ? nullptr : found->Get();
}

void BallHolders::Dress(Ball& ball) const {
    // A copy, since dressing may make a piece hold or release the swarm.
    for (const Ref<IBallHolder>& held : std::vector(pieces))
        if (held) held->Dress(ball);
}

}  // namespace vorrkal
