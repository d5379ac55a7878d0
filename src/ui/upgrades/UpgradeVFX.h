#pragma once

#include "engine/Core.h"
#include "foundation/Engine.h"

namespace vorrkal {

class Ball;

/// What an upgrade looks like in the world: things fly out of the player's ball and back into it.
class UpgradeVFX : public Component {
public:
    struct Flight {
        float duration = 0.6f;  ///< Seconds, out and back.
        float minSpread = 3, maxSpread = 6.5f;

        float RandomSpread() const { return Random().Range(minSpread, maxSpread); }
    };

    static UpgradeVFX* Instance();

    Flight count, income, direction;
    float punchPower = 2;
    float punchDuration = 0.5f;

    void PlayCount();
    void PlayIncome();
    void PlayDirection();

private:
    void OnCreate() override;
    void PlayPieces(const char* pieceName, int level, const Flight& flight);
    void MoveBall(Ball& copy, Vec3 outer, float duration);
    Tween FlyOutAndBack(Transform& thing, Vec3 outer, float duration);
    void Finish(Ball& playerBall);

    Tween punchTween;
};

}  // namespace vorrkal
