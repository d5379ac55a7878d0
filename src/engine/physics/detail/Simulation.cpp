/*
 * Advances all bodies by one step, split into substeps when balls move fast. BeginStep reads the
 * speed of moved kinematic bodies, applies drag and lists the active bodies. Each substep then
 * moves them, finds contacts, wakes what was touched or linked, adds acceleration and lets the
 * solver correct the result. EndStep clears what lasts a single step and puts slow bodies to
 * sleep. The `active` list is shared by all these stages and may grow during a substep, when Rouse
 * adds sleepers. Outside a step, the Add, Remove, Refresh and Move methods keep masses, the space
 * and the sleepers up to date.
 */
#include "engine/physics/detail/Simulation.h"

namespace engine::physics {
namespace {

// Units, less for smaller balls. Near their width they would jump thin walls; below it, the sweeps put a ball back
// where it first touched, so that a ball keeps one substep up to 42 units/s.
constexpr float kMaxSubstepTravel = 0.85f;
// In a step of 0.02 s, a ball at least 1 unit wide reaches this cap at about 340 units/s; beyond
// that its travel per substep exceeds the limit.
constexpr int kMaxSubsteps = 8;
constexpr float kMaxCarry = 1.5f;      // Units a step; a kinematic body that goes farther was placed, not moved.
constexpr float kRestSpeed = 0.08f;    // Units/s; must stay below what gravity adds in a step.
constexpr float kRestSpin = 0.2f;      // Radians/s.
constexpr float kRestOverlap = 0.05f;  // Units; bodies any deeper in each other stay awake.
constexpr float kGoldenAngle = 137.50776f;

// How balls that appeared inside each other part: by sliding, and by gaining a little speed.
constexpr float kEmergeSlideSpeed = 4;     // Units/s.
constexpr float kEmergeAcceleration = 30;  // Units/s².
constexpr float kMaxEmergeSpeedGain = 4;   // Units/s.

void Turn(Body& body, float seconds) {
    // Leaves the rotation bit for bit as it was, so that exact comparisons of poses still find it
    // unchanged.
    if (body.angularVelocity == Vec3{}) return;
    // The first terms of the tangent, which stay close up to the fastest spin.
    const Vec3 half = body.angularVelocity * (seconds / 2);
    // At 10 radians/s over 0.02 s, half the angle is 0.1 and the series gives 0.10033, as the
    // tangent does. Multiplying from the left turns the body about the world's axes.
    body.pose.rotation = glm::normalize(Quat(1, half * (1 + SqrLength(half) / 3)) * body.pose.rotation);
}

void TakeVelocityFromMove(Body& body, float seconds) {
    const Vec3 travel = body.pose.position - body.stepStart.position;
    if (body.isNew || Length(travel) > kMaxCarry) return;
    const Quat turn = body.pose.rotation * glm::conjugate(body.stepStart.rotation);
    body.velocity = travel / seconds;
    // The vector part is the sine of half the angle, close to half the angle for small turns: 0.1
    // radians in 0.02 s gives about 5 radians/s. A negative w stands for the same turn the long
    // way round, so the sign is flipped.
    body.angularVelocity = Vec3{turn.x, turn.y, turn.z} * ((turn.w < 0 ? -2 : 2) / seconds);
}

void ApplyDrag(Body& body, float seconds) {
    // Dividing, rather than subtracting a share, cannot reverse the velocity however large the
    // drag or the step.
    body.velocity /= 1 + body.drag * seconds;
    body.angularVelocity = ClampLength(body.angularVelocity / (1 + body.angularDrag * seconds), body.maxAngularSpeed);
}

void Accelerate(Body& body, Vec3 gravity, float seconds) {
    body.velocity +=
        (body.usesGravity ? body.acceleration + gravity : body.acceleration) * body.linearFreedom * seconds;
}

void Emerge(Body& body, float seconds) {
    Body::Emergence& state = body.emergence;
    // Both push and crowding are used up here, even on an early return, so emerging goes on only
    // while each substep reports crowding anew.
    const Vec3 push = ClampLength(std::exchange(state.push, {}) * body.linearFreedom, 1);
    state.isUnderWay = std::exchange(state.isCrowded, false);
    if (!state.isUnderWay || !body.IsSimulated()) return;

    // At full push, a substep of 0.02 s gains 0.6 units/s. After six of them 3.6 is used up, so
    // the seventh gains 0.4 and later ones only slide.
    const float gain = std::min(kEmergeAcceleration * seconds, kMaxEmergeSpeedGain - state.speedGained);
    state.speedGained += gain * Length(push);
    body.velocity += push * gain;
    body.pose.position += push * (kEmergeSlideSpeed * seconds);
    body.restSeconds = 0;
}

/// A held ball touches no floor, so nothing else would turn it.
void Roll(Body& ball) {
    // The spin of rolling without slipping: 2 units/s at a radius of 0.5 gives 4 radians/s.
    // Vertical speed drops out of the cross product.
    const Vec3 spin = glm::cross(kUp, ball.velocity) / ball.ballRadius;
    ball.angularVelocity = ClampLength(spin * ball.angularFreedom, ball.maxAngularSpeed);
}

void SleepIfAtRest(Body& body, float seconds) {
    const bool isSlow =
        SqrLength(body.velocity) < kRestSpeed * kRestSpeed && SqrLength(body.angularVelocity) < kRestSpin * kRestSpin;
    // A single fast step starts the count again.
    body.restSeconds = isSlow ? body.restSeconds + seconds : 0;
    if (body.restSeconds >= kSecondsToSleep) body.Sleep();
}

}  // namespace

void Simulation::Add(Body& body) {
    body.index = int(bodies.size());
    bodies.push_back(&body);
    body.isNew = body.isStirred = true;
    body.stepStart = body.pose;
    body.wallNormal = {};
    body.emergence = {.isUnderWay = true, .heading = body.isScenery ? kRight : NextHeading()};
}

void Simulation::Remove(Body& body) { RemoveIndexed(bodies, body, &Body::index); }

void Simulation::Add(Fixture& fixture, Body& body) {
    fixture.body = &body;
    body.fixtures.push_back(&fixture);
    body.isStirred = true;
    // UpdateMass and Place are given only the body, so the fixture must be on its list by now.
    body.UpdateMass();
    space.Place(body);
    space.Add(fixture);
}

void Simulation::Remove(Fixture& fixture) {
    space.Remove(fixture);
    // Needs the fixture's body and bounds, so it runs before the body is let go.
    WakeWhatRestsOn(fixture);
    Body& body = *std::exchange(fixture.body, nullptr);
    std::erase(body.fixtures, &fixture);
    body.UpdateMass();
}

void Simulation::Add(Link& link) {
    links.push_back(&link);
    for (Body* body : {link.body, link.other}) {
        if (body) body->links.push_back(&link);
    }
}

void Simulation::Remove(Link& link) {
    std::erase(links, &link);
    for (Body* body : {link.body, link.other}) {
        if (!body) continue;
        std::erase(body->links, &link);
        body->Wake();
        body->ballast = 1;
    }
}

void Simulation::Refresh(Fixture& fixture) {
    // Must come before Place, so that it searches where the fixture was when others came to rest
    // on it.
    WakeWhatRestsOn(fixture);
    fixture.body->isStirred = true;
    if (!fixture.body->IsHeld()) fixture.body->Wake();
    fixture.body->UpdateMass();
    space.Place(*fixture.body);
    space.Refile(fixture);
}

void Simulation::Move(Body& body, const Pose& origin) {
    // A body's pose is at its `localCenter`, not at the object's origin: with an unturned origin
    // at 0 and a centre at y 0.5, the body goes to y 0.5.
    const Pose pose = origin * Pose{body.localCenter};
    const Vec3 travel = pose.position - body.pose.position;
    const bool isFar = SqrLength(travel) > kMaxCarry * kMaxCarry;
    if (isFar) {
        // A leap starts emerging afresh, with the speed allowance back at zero but the same
        // heading.
        body.emergence = {.isUnderWay = true, .heading = body.emergence.heading};
        for (const Fixture* fixture : body.fixtures) WakeWhatRestsOn(*fixture);
    }
    // A kinematic body keeps its old `stepStart`, from which BeginStep works out how fast it was
    // moved.
    if (!body.isKinematic) {
        if (!body.IsHeld()) body.Wake();
        // The drawn body goes on gliding after a nudge, and jumps after a leap.
        if (isFar) body.stepStart.position = pose.position;
        if (isFar || pose.rotation != body.pose.rotation) body.stepStart.rotation = pose.rotation;
    }
    body.pose = pose;
    body.isStirred = true;
    space.Place(body);
}

const std::vector<Touch>& Simulation::Step(float seconds) {
    BeginStep(seconds);
    // With nothing active no substep runs, yet the log is still closed, so the step reports its
    // touches.
    const int substeps = active.empty() ? 0 : CountSubsteps(seconds);
    for (int i = 0; i < substeps; ++i) Substep(seconds / float(substeps));
    const std::vector<Touch>& touches = log.Close(space);
    EndStep(seconds);
    return touches;
}

Vec3 Simulation::NextHeading() {
    // From 0 the headings are about 137.5, 275 and 52.5 degrees.
    headingDegrees = Repeat(headingDegrees + kGoldenAngle, 360);
    return {std::sin(Radians(headingDegrees)), 0, std::cos(Radians(headingDegrees))};
}

void Simulation::BeginStep(float seconds) {
    active.clear();
    for (Body* body : bodies) {
        // Must precede the next line, which overwrites the start that the travel is measured from.
        if (body->isKinematic && body->isStirred) TakeVelocityFromMove(*body, seconds);
        body->stepStart = body->pose;
        if (body->IsSimulated()) ApplyDrag(*body, seconds);
        if (body->IsActive()) active.push_back(body);
    }
}

int Simulation::CountSubsteps(float seconds) const {
    float mostSquared = 0;
    for (const Body* body : active) {
        if (body->ballRadius == 0 || body->isKinematic) continue;
        // A ball of radius 0.25 may travel 0.425 a substep. At 30 units/s and 0.02 s it covers
        // 0.6, so the step is split in two.
        const float allowed = kMaxSubstepTravel * std::min(2 * body->ballRadius, 1.f);
        mostSquared = std::max(mostSquared, SqrLength(body->velocity) / (allowed * allowed));
    }
    return Clamp(CeilToInt(std::sqrt(mostSquared) * seconds), 1, kMaxSubsteps);
}

// Moving comes before solving, so that a step never ends with a ball drawn inside a wall.
void Simulation::Substep(float seconds) {
    for (Body* body : active) {
        if (!body->IsSimulated()) continue;
        body->substepStart = body->pose.position;
        body->pose.position += body->velocity * seconds;
        if (body->ballRadius == 0) Turn(*body, seconds);
        space.Place(*body);
    }
    const std::vector<Contact>& contacts = finder.Find(active);
    // Comes before the acceleration loop, so that bodies roused by contacts or links are on the
    // list and get their gravity in this same substep.
    WakeTouched(contacts);
    CollectAwakeLinks();
    for (Body* body : active) {
        // Added after the move, so the solver can cancel gravity against a floor before it shifts
        // anything.
        if (body->IsSimulated()) Accelerate(*body, gravity, seconds);
        if (body->emergence.isUnderWay || body->emergence.isCrowded) Emerge(*body, seconds);
    }
    solver.Solve(contacts, awakeLinks, seconds);
}

void Simulation::WakeTouched(std::span<const Contact> contacts) {
    for (const Contact& contact : contacts) {
        for (Body* body : {contact.a->body, contact.b->body}) {
            Rouse(*body);
            // Bodies more than 0.05 deep lose their rest time and cannot fall asleep before they
            // part.
            if (contact.depth > kRestOverlap) body->restSeconds = 0;
        }
    }
}

void Simulation::CollectAwakeLinks() {
    awakeLinks.clear();
    for (Link* link : links) {
        const bool isActive = link->body->IsActive() || (link->other && link->other->IsActive());
        // A link needs at least one body that the solver can move; `other` may be null.
        const bool canGive = !link->body->isKinematic || (link->other && !link->other->isKinematic);
        if (!isActive || !canGive) continue;
        Rouse(*link->body);
        if (link->other) Rouse(*link->other);
        awakeLinks.push_back(link);
    }
}

// Its rest time stands, so it sleeps again after this step unless it gains speed: neighbours cannot keep each other up.
void Simulation::Rouse(Body& body) {
    if (!body.isAsleep || body.isKinematic) return;
    // A stirred body is on the list already, and a second entry would move it twice in each
    // substep.
    if (!body.isStirred) active.push_back(&body);
    body.isAsleep = false;
}

void Simulation::EndStep(float seconds) {
    for (Body* body : active) {
        body->isStirred = body->isNew = false;
        // Cleared only now, so that all substeps share the same acceleration.
        body->acceleration = {};
        // The speed taken from a move lasts one step; a kinematic body left alone then stands
        // still.
        if (body->isKinematic) body->velocity = body->angularVelocity = {};
        if (!body->IsSimulated()) continue;
        if (body->IsHeldBall()) Roll(*body);
        // Balls turn once for the whole step, after Roll has set a held ball's spin. Other bodies
        // have already turned in each substep.
        if (body->ballRadius > 0) Turn(*body, seconds);
        space.Place(*body);
        SleepIfAtRest(*body, seconds);
    }
}

void Simulation::WakeWhatRestsOn(const Fixture& fixture) {
    if (fixture.body->isNew || fixture.body->IsHeldBall() || fixture.surface.isTrigger) return;
    // The margin of 0.02 takes in neighbours that touch across the skin without overlapping.
    for (const Fixture* other : space.Within(Grown(fixture.bounds, 2 * kSkin), ~0u)) {
        Body& body = *other->body;
        // Clears only the flag and leaves the rest time, so an undisturbed body soon sleeps again.
        if (&body != fixture.body && body.usesGravity && !body.IsHeld()) body.isAsleep = false;
    }
}

}  // namespace engine::physics
