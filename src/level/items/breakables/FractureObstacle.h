#pragma once

#include "level/data/ItemContracts.h"
#include "session/balls/Ball.h"

namespace vorrkal {

/// Real seconds for which the pieces of a broken item lie about.
inline constexpr float kPiecesSeconds = 10;

/// The sound, shake and vibration of any item that breaks.
void UseBreakFeedback();

/// Pieces that physics blows apart.
struct BlownPieces {
    std::vector<Ref<Rigidbody>> rigidbodies;
    float explosionForce = 1;
    float explosionRadius = 0.2f;
    float upwardsModifier = 0.01f;
    ForceMode forceMode = ForceMode::Impulse;

    /// Shows each, and pushes it away from `point`.
    void Blow(Vec3 point, float forceFactor = 1) const;
};

/// Breaks when any ball presses into it fast enough. Its body must give way, or the contact leaves the ball no speed.
class FractureObstacle : public Component, public IBehaviourStopper {
public:
    BlownPieces pieces;

    void Crash(Vec3 point, float speed);

private:
    void OnCollisionEnter(const Collision& collision) override { OnCollisionStay(collision); }
    void OnCollisionStay(const Collision& collision) override;

    bool isUsed = false;
};

/// Breaks at the touch of any ball but a waiting one, into pieces that fly along tweens.
class FractureObstacleAnimation : public Component, public IBehaviourStopper {
public:
    float explosionForce = 5;  ///< How far a piece flies, as a multiple of its offset from the ball.
    Vec2 minMaxflyDuration{0.5f, 1};
    std::vector<Ref<Transform>> transforms;

    /// `onCrash` runs once the pieces are on their way.
    void Crash(Ball& ball, const std::function<void()>& onCrash = {});
    void SetCheckCollision(bool value) { checkCollision = value; }

private:
    void OnCreate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void Animate(Transform& piece, Vec3 centre);
    void RandRotateSeq(Transform& piece, float duration, float speed);

    bool isUsed = false;
    bool checkCollision = true;
};

}  // namespace vorrkal
