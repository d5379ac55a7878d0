#include "engine/physics/Collider.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/World.h"

namespace engine {

using physics::Pose;
using physics::Shape;
using physics::TouchPhase;

namespace {

constexpr float kMinScale = 1e-4f;

bool IsClose(Vec3 a, Vec3 b) { return SqrLength(a - b) < 1e-3f * 1e-3f; }
// For a small turn x, y and z are half the angle in radians, so about 2e-4 radians pass as equal.
// Leaving out w makes a quaternion and its negative the same turn.
bool IsClose(const Pose& a, const Pose& b) {
    const Quat turn = a.rotation * glm::conjugate(b.rotation);
    return IsClose(a.position, b.position) && IsClose(Vec3{turn.x, turn.y, turn.z} * 10.f, {});
}
// Leaves out the kind and the mesh, which a collider never changes.
bool IsClose(const Shape& a, const Shape& b) {
    return IsClose(a.extents, b.extents) && IsClose(a.meshScale, b.meshScale) && std::abs(a.radius - b.radius) < 1e-4f;
}

// Needs the enter, stay and exit hooks to follow one another in the order of `TouchPhase`.
Hook HookOf(Hook enter, TouchPhase phase) { return Hook(int(enter) + int(phase)); }

// Puts the foot at even indices and the top at odd ones, as `RailIndices` expects.
std::vector<Vec3> RailVertices(std::span<const Vec3> foot, float height) {
    std::vector<Vec3> vertices;
    for (const Vec3 point : foot) vertices.insert(vertices.end(), {point, point + kUp * height});
    return vertices;
}

std::vector<uint32_t> RailIndices(size_t pointCount) {
    std::vector<uint32_t> indices;
    // Three points give i = 0 and 2, so two quads or four triangles. Adding on the left, not
    // subtracting on the right, keeps zero points from wrapping round.
    for (uint32_t i = 0; i + 2 < 2 * pointCount; i += 2)
        indices.insert(indices.end(), {i, i + 1, i + 2, i + 2, i + 1, i + 3});
    return indices;
}

}  // namespace

/// One of each for each `TouchPhase`.
struct Collider::Streams {
    std::array<Subject<const Collision&>, 3> contacts;
    std::array<Subject<Collider&>, 3> triggers;
};

Collider::Collider(Vec3 center, Quat turn)
    : PhysicsComponent(SyncOrder::Collider), fixture(std::make_unique<physics::Fixture>()), center(center), turn(turn) {
    fixture->collider = this;
    // Held by pointer, so a change of material needs no sync.
    fixture->surface.material = &material;
}

Collider::~Collider() = default;

void Collider::SetCenter(Vec3 newCenter) {
    center = newCenter;
    RequestSync();
}

// Works from the transform, not the fixture, so it is right even while a sync is pending.
Bounds Collider::WorldBounds() const {
    return WorldShape().BoundsAt({transform.TransformPoint(center), transform.Rotation() * turn});
}

Collider::Streams& Collider::GetStreams() {
    // Made at the first subscription; until then `IsHeard` and `Deliver` find null.
    if (!streams) streams = std::make_unique<Streams>();
    return *streams;
}

Subject<const Collision&>& Collider::CollisionEntered() { return GetStreams().contacts[size_t(TouchPhase::Enter)]; }
Subject<const Collision&>& Collider::CollisionStayed() { return GetStreams().contacts[size_t(TouchPhase::Stay)]; }
Subject<const Collision&>& Collider::CollisionExited() { return GetStreams().contacts[size_t(TouchPhase::Exit)]; }
Subject<Collider&>& Collider::TriggerEntered() { return GetStreams().triggers[size_t(TouchPhase::Enter)]; }
Subject<Collider&>& Collider::TriggerStayed() { return GetStreams().triggers[size_t(TouchPhase::Stay)]; }
Subject<Collider&>& Collider::TriggerExited() { return GetStreams().triggers[size_t(TouchPhase::Exit)]; }

void Collider::OnEnable() {
    transform.AddObserver(*this);
    RequestSync();
}

void Collider::OnDisable() {
    transform.RemoveObserver(*this);
    Detach();
}

void Collider::OnMoved() {
    // A collider on a child object always asks, as its place relative to the body may have
    // changed.
    if (!owner || !owner->isShowing || &owner->gameObject != &gameObject) RequestSync();
}

void Collider::OnReparented() {
    // Only a change of nearest body detaches; otherwise the sync that follows refits the fixture
    // in place.
    if (fixture->body && GetComponentInParent<Rigidbody>() != owner) Detach();
    RequestSync();
}

void Collider::Sync() {
    if (!fixture->body) return Attach();
    if (!owner) {
        const Pose origin{transform.Position(), transform.Rotation()};
        if (origin != standIn->pose) world->simulation.Move(*standIn, origin);
    }
    if (Refit()) world->simulation.Refresh(*fixture);
}

Shape Collider::WorldShape() const {
    const Vec3 scale = transform.WorldScale();
    // Brings the scale into the shape's axes. For a capsule along X, (2, 1, 1) becomes (-1, 2, 1),
    // which doubles its height once `ShapeAt` has dropped the sign.
    return ShapeAt(turn == Quat{} ? scale : glm::conjugate(turn) * scale);
}

void Collider::Attach() {
    owner = GetComponentInParent<Rigidbody>();
    // A body with a negative index is not in the simulation yet, so it cannot carry the fixture.
    if (owner && owner->index < 0) owner = nullptr;
    if (!owner) {
        standIn = std::make_unique<physics::Body>(physics::Body{
            .pose = {transform.Position(), transform.Rotation()}, .isScenery = true, .isKinematic = true});
        world->simulation.Add(*standIn);
    }
    // Set outright, since `Refit` keeps the old shape when only the kind or mesh differs.
    fixture->shape = WorldShape();
    fixture->surface.isTrigger = isTrigger;
    Refit();
    world->simulation.Add(*fixture, owner ? *owner->body : *standIn);
}

void Collider::Detach() {
    if (!fixture->body) return;
    world->simulation.Remove(*fixture);
    if (!std::exchange(owner, nullptr)) world->simulation.Remove(*standIn);
    // Lets a collider that is still enabled attach again, perhaps to another body.
    RequestSync();
}

/// Returns whether the fixture's form, place on its body or layer has changed by more than rounding.
bool Collider::Refit() {
    Pose local{center * transform.WorldScale(), turn};
    const Pose here{transform.Position(), transform.Rotation()};
    if (owner && &owner->gameObject != &gameObject) {
        // With the body at (5, 0, 0) and this object at (7, 0, 0), both unturned, a zero centre
        // lands at (2, 0, 0).
        local = Pose{owner->transform.Position(), owner->transform.Rotation()}.Inverse() * here * local;
    }
    const Shape shape = WorldShape();
    const bool isSameLayer = std::exchange(fixture->surface.layer, gameObject.Layer()) == gameObject.Layer();
    // The stored values stay when the change is tiny, so slow drift is measured from them and
    // shows in the end.
    if (isSameLayer && IsClose(local, fixture->local) && IsClose(shape, fixture->shape)) return false;
    fixture->local = local;
    fixture->shape = shape;
    return true;
}

/// Takes over what can change without notice.
void Collider::SyncSurface() {
    physics::Surface& surface = fixture->surface;
    surface.isFloor = isFloor;
    surface.hearsContacts = IsHeard(Hook::CollisionEnter);
    surface.hearsTriggers = IsHeard(Hook::TriggerEnter);
    if (surface.isTrigger == isTrigger) return;
    // Comes before the switch, while the fixture still has the role in which bodies came to rest
    // on it.
    world->simulation.WakeWhatRestsOn(*fixture);
    surface.isTrigger = isTrigger;
    world->simulation.Refresh(*fixture);
}

bool Collider::IsHeard(Hook enter) const {
    const auto listens = [&](const GameObject& object) {
        // One flag stands for all three phases, so a listener for exits alone is enough to raise
        // it.
        return object.Listens(enter) || object.Listens(HookOf(enter, TouchPhase::Stay)) ||
               object.Listens(HookOf(enter, TouchPhase::Exit));
    };
    if (listens(gameObject) || (owner && listens(owner->gameObject))) return true;
    const auto hasListeners = [](const auto& stream) { return stream.HasListeners(); };
    return streams && (enter == Hook::TriggerEnter ? std::ranges::any_of(streams->triggers, hasListeners)
                                                   : std::ranges::any_of(streams->contacts, hasListeners));
}

/// `side` is 1 for the touch's first collider, and -1 for its second.
void Collider::Deliver(const physics::Touch& touch, Collider& other, float side) {
    // Null when both are the same object, which would otherwise be told twice.
    GameObject* bodyObject = owner && &owner->gameObject != &gameObject ? &owner->gameObject : nullptr;
    const Hook hook = HookOf(touch.isTrigger ? Hook::TriggerEnter : Hook::CollisionEnter, touch.phase);
    const Collision collision{other, other.gameObject, touch.point, touch.normal * side, touch.relativeVelocity * side};
    for (GameObject* object : {&gameObject, bodyObject}) {
        if (object) touch.isTrigger ? object->SendTrigger(hook, other) : object->SendCollision(hook, collision);
    }
    // A handler called above may have switched the object off.
    if (!streams || !gameObject.IsActive()) return;
    const auto phase = size_t(touch.phase);
    touch.isTrigger ? streams->triggers[phase].Emit(other) : streams->contacts[phase].Emit(collision);
}

Shape SphereCollider::ShapeAt(Vec3 scale) const {
    // Mirroring makes a scale negative, but a radius must not be: 0.5 under (1, -3, 2) gives 1.5.
    scale = glm::abs(scale);
    return {.kind = Shape::Kind::Sphere, .radius = radius * std::max({scale.x, scale.y, scale.z})};
}

void SphereCollider::SetRadius(float newRadius) {
    radius = newRadius;
    RequestSync();
}

void BoxCollider::SetSize(Vec3 newSize) {
    size = newSize;
    RequestSync();
}

Shape BoxCollider::ShapeAt(Vec3 scale) const {
    return {.kind = Shape::Kind::Box, .extents = glm::abs(size * scale) / 2.f};
}

Shape CapsuleCollider::ShapeAt(Vec3 scale) const {
    scale = glm::abs(scale);
    const float scaledRadius = radius * std::max(scale.x, scale.z);
    // Height 2 and radius 0.5 leave 0.5 on each side of the centre; a height below twice the
    // radius leaves 0, a plain sphere.
    const float halfStraight = std::max(height * scale.y / 2 - scaledRadius, 0.f);
    return {.kind = Shape::Kind::Capsule, .extents = kUp * halfStraight, .radius = scaledRadius};
}

MeshCollider::MeshCollider(std::vector<Vec3> vertices, std::vector<uint32_t> indices, float padding)
    : Collider({}), mesh(std::make_shared<physics::TriangleMesh>(std::move(vertices), std::move(indices), padding)) {}

Shape MeshCollider::ShapeAt(Vec3 scale) const {
    // Replaces only the axes that are almost flat: (1, 0, -2) becomes (1, 0.0001, -2), still
    // mirrored.
    const Vec3 usable = glm::mix(scale, Vec3{kMinScale}, glm::lessThan(glm::abs(scale), Vec3{kMinScale}));
    return {.kind = Shape::Kind::Mesh, .mesh = mesh, .meshScale = usable};
}

// The padding adds half the thickness on top, so the triangles stop lower: height 1 and thickness
// 0.2 give 0.9 plus 0.1. The lower bound keeps a very low wall from vanishing or turning over.
RailCollider::RailCollider(std::span<const Vec3> foot, float height, float thickness)
    : MeshCollider(RailVertices(foot, std::max(height - thickness / 2, physics::kSkin)), RailIndices(foot.size()),
                   thickness / 2) {}

}  // namespace engine
