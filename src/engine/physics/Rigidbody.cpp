/*
 * Keeps a scene object's transform and its simulated body in step. A transform set from outside
 * requests a sync, and `Sync` takes it over into the body; `Show` writes the simulated pose back,
 * part of the way through the last step. `shownPosition` and `shownRotation` hold what was last
 * written, which is how an outside change is told from the transform's own lag. While `index` is
 * negative the body is in no world, and position calls use the transform alone.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/detail/World.h"

namespace engine {
namespace {

constexpr float kMinMass = 1e-4f;

/// 0 for each of the three axes, from `x` on, that is frozen.
Vec3 Freedom(Constraints constraints, Constraints x) {
    // The shift comes before the `&`: from `FreezePositionX`, 2, the axes test 2, 4 and 8.
    const auto isFree = [&](int axis) { return !(int(constraints) & int(x) << axis); };
    return {isFree(0), isFree(1), isFree(2)};
}

bool IsInstant(ForceMode mode) { return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange; }
bool IgnoresMass(ForceMode mode) { return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange; }
bool IsFinite(Vec3 v) { return std::isfinite(v.x + v.y + v.z); }

}  // namespace

Rigidbody::Rigidbody(const BodySettings& settings)
    : PhysicsComponent(SyncOrder::Body), body(std::make_unique<physics::Body>()) {
    SetMass(settings.mass);
    SetDrag(settings.drag);
    SetAngularDrag(settings.angularDrag);
    SetUseGravity(settings.useGravity);
    SetKinematic(settings.isKinematic);
    SetConstraints(settings.constraints);
}

// Defined here because the `unique_ptr` needs the whole of `physics::Body`, which the header only
// declares.
Rigidbody::~Rigidbody() = default;

Vec3 Rigidbody::Position() {
    SyncIfRequested();
    return index < 0 ? transform.Position() : body->Origin().position;
}

void Rigidbody::MovePosition(Vec3 position) {
    if (index < 0 || body->isKinematic) return transform.SetPosition(position);
    // `Position` also takes over a pending transform change, so the rotation read next is current.
    if (position == Position()) return;
    world->simulation.Move(*body, {position, body->pose.rotation});
    // Otherwise `ShowOnce` would pass over a sleeping body and leave its object at the old place.
    isShownAtRest = false;
}

Vec3 Rigidbody::Velocity() const { return body->velocity; }
Vec3 Rigidbody::AngularVelocity() const { return body->angularVelocity; }

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (body->isKinematic || !IsFinite(velocity)) return;
    body->velocity = velocity * body->linearFreedom;
    if (body->velocity != Vec3{}) body->isAsleep = false;
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    if (body->isKinematic || !IsFinite(velocity)) return;
    body->angularVelocity = velocity * body->angularFreedom;
    if (body->angularVelocity != Vec3{}) body->isAsleep = false;
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    // Returning before `Wake` lets a body sleep though a zero force is added in every step.
    if (body->isKinematic || force == Vec3{} || !IsFinite(force)) return;
    // A force of 10 on a mass of 2 adds 5, or 10 in the modes that ignore mass.
    const Vec3 change = (IgnoresMass(mode) ? force : force / body->mass) * body->linearFreedom;
    (IsInstant(mode) ? body->velocity : body->acceleration) += change;
    body->Wake();
}

void Rigidbody::AddExplosionForce(float force, Vec3 center, float radius, float upwardsModifier, ForceMode mode) {
    if (index < 0) return;
    world->SyncAll();
    const Vec3 offset = body->pose.position - center;
    const float distance = Length(offset);
    const Vec3 away = distance > 1e-3f ? offset : world->simulation.NextHeading();
    // With radius 10, a body 4 away gets 0.6 of the force, and one beyond 10 gets none and is not
    // woken.
    const float share = radius > 0 ? Clamp01(1 - distance / radius) : 1;
    // The lift is added before normalizing, so it tells most close by: with a modifier of 1, a
    // level offset of 1 is pushed up at 45 degrees, one of 10 at about 6.
    AddForce(Normalized(away + kUp * upwardsModifier) * (force * share), mode);
}

float Rigidbody::Mass() const { return body->mass; }
// A NaN fails the comparison inside `max`, so it too gives the minimum.
void Rigidbody::SetMass(float mass) { body->mass = std::max(kMinMass, mass); }
float Rigidbody::Drag() const { return body->drag; }
void Rigidbody::SetDrag(float drag) { body->drag = std::max(0.f, drag); }
float Rigidbody::AngularDrag() const { return body->angularDrag; }
void Rigidbody::SetAngularDrag(float drag) { body->angularDrag = std::max(0.f, drag); }
float Rigidbody::MaxAngularVelocity() const { return body->maxAngularSpeed; }
void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
    body->maxAngularSpeed = std::max(0.f, radiansPerSecond);
}
bool Rigidbody::IsKinematic() const { return body->isKinematic; }

void Rigidbody::SetUseGravity(bool use) {
    if (std::exchange(body->usesGravity, use) != use) body->Wake();
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic == body->isKinematic) return;
    SyncIfRequested();
    // The transform trails the body, and `ShowOnce` leaves kinematic bodies alone, so the object
    // would stay short of its place.
    if (kinematic && index >= 0) Show(1);
    body->isKinematic = kinematic;
    body->Stop();
    // With both ends of the step equal, `Show` has no old movement left to blend.
    body->stepStart = body->pose;
    body->Wake();
    body->isStirred = true;
}

void Rigidbody::SetConstraints(Constraints newConstraints) {
    if (std::exchange(constraints, newConstraints) == newConstraints) return;
    body->linearFreedom = Freedom(constraints, Constraints::FreezePositionX);
    body->angularFreedom = Freedom(constraints, Constraints::FreezeRotationX);
    body->velocity *= body->linearFreedom;
    body->angularVelocity *= body->angularFreedom;
    body->Wake();
    body->isStirred = true;
}

void Rigidbody::Sleep() {
    body->Sleep();
    isShownAtRest = false;
}

void Rigidbody::WakeUp() { body->Wake(); }
bool Rigidbody::IsSleeping() const { return body->isAsleep; }

void Rigidbody::OnEnable() {
    world = &physics::World::Instance();
    shownPosition = transform.Position();
    shownRotation = transform.Rotation();
    // The pose is that of the centre of mass, so the local centre is turned and added to the
    // object's origin.
    body->pose = physics::Pose{shownPosition, shownRotation} * physics::Pose{body->localCenter};
    world->Add(*this);
    transform.AddObserver(*this);
    OnReparented();
    for (Collider* collider : GetComponentsInChildren<Collider>()) collider->OnReparented();
}

void Rigidbody::OnDisable() {
    if (index < 0) return;
    transform.RemoveObserver(*this);
    while (!body->links.empty()) body->links.back()->joint->Detach();
    while (!body->fixtures.empty()) body->fixtures.back()->collider->Detach();
    // Joints and colliders have let go by now, while the body was still in the world.
    world->Remove(*this);
    body->Stop();
    body->Wake();
}

void Rigidbody::OnMoved() {
    // `Show` moves the transform as well; taken for an outside change, that would pull the body
    // back to where it was shown.
    if (!isShowing) RequestSync();
}

void Rigidbody::OnReparented() {
    carrier = transform.Parent() ? transform.Parent()->gameObject.GetComponentInParent<Rigidbody>() : nullptr;
}

// Only what was changed is taken over. The rest of the transform trails the body, and would hold it back.
void Rigidbody::Sync() {
    const Vec3 position = transform.Position();
    const Quat rotation = transform.Rotation();
    if (position == shownPosition && rotation == shownRotation) return;

    // A kinematic body takes every axis, as no difference is below 0. Another takes only those
    // moved by more than 0.0001: shown at x 5 but simulated at 5.2, it keeps 5.2 when only y is
    // set.
    const glm::bvec3 isMoved =
        glm::greaterThan(glm::abs(position - shownPosition), Vec3{body->isKinematic ? -1 : 1e-4f});
    const physics::Pose origin = body->Origin();
    world->simulation.Move(
        *body, {glm::mix(origin.position, position, isMoved), rotation != shownRotation ? rotation : origin.rotation});
    // The step's start moves too, so that the object jumps on the axes that were set and still
    // glides on the rest.
    if (!body->isKinematic) body->stepStart.position = glm::mix(body->stepStart.position, body->pose.position, isMoved);
    shownPosition = position;
    shownRotation = rotation;
}

void Rigidbody::Show(float fraction) {
    const physics::Pose &from = body->stepStart, &to = body->pose;
    // A quaternion and its negative are the same rotation; the flip makes the blend go the short
    // way round.
    const float side = glm::dot(from.rotation, to.rotation) < 0 ? -1.f : 1.f;
    const Quat rotation = glm::normalize(from.rotation * (side * (1 - fraction)) + to.rotation * fraction);
    // Reckoned from `to`, so that a fraction of 1 gives exactly the body's position.
    const Vec3 center = to.position + (from.position - to.position) * (1 - fraction);

    isShowing = true;
    transform.SetPose(center - rotation * body->localCenter, rotation);
    isShowing = false;
    // Read back, since going through a parent can round the values and `Sync` compares them
    // exactly.
    shownPosition = transform.Position();
    shownRotation = transform.Rotation();
}

void Rigidbody::CatchUp() {
    if (body->ballRadius == 0 || !body->IsSimulated()) return;
    // Must come first, or `Show` would overwrite a transform that was just set.
    SyncIfRequested();
    if (shownPosition != body->pose.position) Show(1);
}

// A body inside another, such as a limb, is placed after it.
void Rigidbody::ShowOnce(int frame, float fraction) {
    // Several limbs may ask the same carrier in one frame; only the first call does the work.
    if (std::exchange(shownFrame, frame) == frame || index < 0) return;
    if (carrier) carrier->ShowOnce(frame, fraction);
    // Placing the carrier moves this object along with it, so even a sleeping body must then be
    // put back.
    const bool wasCarriedOff = carrier && transform.Position() != shownPosition;
    if (body->isKinematic || (body->isAsleep && isShownAtRest && !wasCarriedOff)) return;
    isShownAtRest = body->isAsleep;
    Show(body->isAsleep ? 1 : fraction);
}

}  // namespace engine
