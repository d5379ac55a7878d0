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
    std::erase_if(pieces, [&](const Ref<IBallHolder>& held) { return !held || held->Kind() == kind; });
}

void BallHolders::ForgetDead() const {
    std::erase_if(pieces, [](const Ref<IBallHolder>& held) { return !held; });
}

IBallHolder& BallHolders::Active() const {
    ForgetDead();
    return pieces.empty() ? road : *pieces.back();
}

IBallHolder* BallHolders::Find(HolderKind kind) const {
    ForgetDead();
    const auto found = std::ranges::find_if(pieces.rbegin(), pieces.rend(),
                                            [kind](const Ref<IBallHolder>& held) { return held->Kind() == kind; });
    return found == pieces.rend() ? nullptr : found->Get();
}

void BallHolders::Dress(Ball& ball) const {
    ForgetDead();
    for (const Ref<IBallHolder>& held : std::vector(pieces)) held->Dress(ball);
}

}  // namespace vorrkal
