#pragma once

#include "level/data/ItemContracts.h"
#include "level/data/MagnetAreaData.h"
#include "session/balls/Ball.h"
#include "session/hub/BallHolder.h"

namespace vorrkal {

/// The first rolling ball switches the magnet on for a while, and each that enters in that time becomes a magnet ball.
/// While it is on it holds the swarm: every ball made then is a magnet ball too.
class MagnetArea : public Component, public ICustomData, public IBallHolder {
public:
    MagnetAreaData magnet;
    Ref<Collider> ballCollider;
    Template magnetBallEnterFXPrefab;  ///< Pooled; it must go back by itself.
    Subject<> onSwitchedOn, onSpent;

    std::string GetData() const override;
    /// A value of -1 takes the remote one.
    void SetData(const std::string& data) override;

    HolderKind Kind() const override { return HolderKind::Magnet; }
    void Dress(Ball& ball) override { ball.SetMagnet(); }
    const MagnetAreaData* Magnet() const override { return &magnet; }

private:
    void OnStart() override;
    void OnBallCollision(Collider& other);
    void ShowEntry(Vec3 position) const;
    Routine StartTimer();

    std::vector<Lease<Ball>> enteredBalls;
    bool firstTime = true;
    bool canSetMagnet = true;
};

}  // namespace vorrkal
