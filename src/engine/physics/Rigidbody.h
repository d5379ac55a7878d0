#pragma once

#include "engine/physics/PhysicsComponent.h"

namespace engine {

namespace physics {
struct Body;
}

enum class ForceMode {
    Force,           ///< Acts through the next step; heavier bodies gain less.
    Acceleration,    ///< Acts through the next step, whatever the mass.
    Impulse,         ///< Changes the velocity at once; heavier bodies gain less.
    VelocityChange,  ///< Changes the velocity at once, whatever the mass.
};

/// Along and about the world's axes. Join them with `|`.
enum class Constraints {
    None = 0,
    FreezePositionX = 2,
    /// A "held" body: floors neither carry nor stop it, and a held ball turns as if it rolled.
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr Constraints operator|(Constraints a, Constraints b) { return Constraints(int(a) | int(b)); }

struct BodySettings {
    float mass = 1;
    float drag = 0;  ///< Each step divides the velocity by 1 + drag × step.
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    Constraints constraints = Constraints::None;
};

/// Moves its object by the laws of motion, with the colliders on and below it as its shape. The transform shows the
/// body between its last two steps, so it trails `Position` a little; setting the transform puts the body there.
/// Deactivation stops the body dead.
class Rigidbody : public PhysicsComponent, private ObjectObserver {
public:
    explicit Rigidbody(const BodySettings& settings = {});
    ~Rigidbody() override;

    /// Of the object's origin, as the simulation has it.
    Vec3 Position();
    /// Keeps the velocity, and is cheap enough for a swarm in every step: the transform follows with the next frame.
    void MovePosition(Vec3 position);

    /// A kinematic body has no velocity, and ignores one that is set. Anything but zero wakes the body.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    float Speed() const { return Length(Velocity()); }
    /// Radians a second.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// Pushes away from a point `upwardsModifier` below `center`, fading to nothing at `radius` (0: no fading).
    /// Bodies at the very centre go level ways, each far from the last few.
    void AddExplosionForce(float force, Vec3 center, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    float Mass() const;
    void SetMass(float mass);
    float Drag() const;
    void SetDrag(float drag);
    float AngularDrag() const;
    void SetAngularDrag(float drag);
    /// Radians a second that the body never turns faster than.
    float MaxAngularVelocity() const;
    void SetMaxAngularVelocity(float radiansPerSecond);
    void SetUseGravity(bool use);
    /// A kinematic body goes only where it is put, and pushes what is in its way.
    bool IsKinematic() const;
    void SetKinematic(bool kinematic);
    void SetConstraints(Constraints newConstraints);

    /// Stops the body until it is hit or pushed. One that has come to rest falls asleep by itself.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

private:
    friend class Collider;
    friend class Joint;
    friend class physics::World;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnReparented() override;
    void Sync() override;

    /// Puts the object `fraction` of the way through the last step.
    void Show(float fraction);
    /// Lets a listener find a ball's object where it touched, and not a step behind.
    void CatchUp();
    void ShowOnce(int frame, float fraction);

    std::unique_ptr<physics::Body> body;
    Constraints constraints = Constraints::None;
    Ref<Rigidbody> carrier;  ///< The nearest body above this one.
    Vec3 shownPosition;
    Quat shownRotation;
    int shownFrame = -1;
    int index = -1;  ///< Among the world's bodies.
    bool isShowing = false;
    bool isShownAtRest = false;
};

}  // namespace engine
