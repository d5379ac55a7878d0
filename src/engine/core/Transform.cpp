/*
 * Stores local poses and derives world poses on demand. A changed local value goes through
 * Invalidate, which marks the whole branch stale and tells observers; the next world read calls
 * Refresh, which brings stale ancestors up to date first. World setters convert their value down
 * the parent chain and store it as a local one. SetParent uses Detach and Attach to move an object
 * between sibling lists, and roots use the current scene's list.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

/// A rotation as it appears from outside a parent whose negative scale mirrors it. It is its own inverse.
Quat Mirrored(Quat rotation, Vec3 scale) {
    // Only the signs matter. With scale (-2, 1, 1) the x part stays and the y and z parts change
    // sign, so turns about y and z reverse.
    const Vec3 sign{scale.x < 0 ? -1 : 1, scale.y < 0 ? -1 : 1, scale.z < 0 ? -1 : 1};
    return {rotation.w, rotation.x * sign.y * sign.z, rotation.y * sign.x * sign.z, rotation.z * sign.x * sign.y};
}

Vec3 DividedOrZero(Vec3 value, Vec3 divisor) {
    // An axis flattened to zero cannot be undone, so it gives 0 instead of infinity: (6, 4, 5) by
    // (2, 0, 1) is (3, 0, 5).
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = std::abs(divisor[axis]) > 1e-9f ? value[axis] / divisor[axis] : 0;
    return value;
}

Vec3 ScaleAlongOwnAxes(const Mat4& matrix, Quat rotation) {
    // Projects each matrix column onto the matching rotation axis. Unlike a column's length, this
    // keeps the sign of a mirrored axis.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {glm::dot(axes[0], Vec3(matrix[0])), glm::dot(axes[1], Vec3(matrix[1])), glm::dot(axes[2], Vec3(matrix[2]))};
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
    if (position == localPosition) return;
    localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    localRotation = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == localScale) return;
    localScale = scale;
    Invalidate();
}

Vec3 Transform::WorldScale() const { return parent ? ScaleAlongOwnAxes(LocalToWorld(), Rotation()) : localScale; }

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) { SetLocalRotation(parent ? parent->ToLocalRotation(rotation) : rotation); }

void Transform::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LookAt(Vec3 target, Vec3 up) {
    if (Normalized(target - Position()) != Vec3{}) SetRotation(LookRotation(target - Position(), up));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // The parents are undone first, from the root down, then this object's translation, rotation
    // and scale. For a root at x = 4 with scale 2, world x = 10 becomes (10 - 4) / 2 = 3.
    if (parent) world = parent->InverseTransformPoint(world);
    if (IsIdentity()) return world;
    return DividedOrZero(glm::conjugate(localRotation) * (world - localPosition), localScale);
}

/// The local rotation that gives a child of this object the world rotation `world`.
Quat Transform::ToLocalRotation(Quat world) const {
    // Reverses, link by link, what the loop in Refresh does to a rotation, so the two must change
    // together.
    if (parent) world = parent->ToLocalRotation(world);
    return IsIdentity() ? world : Mirrored(glm::conjugate(localRotation) * world, localScale);
}

void Transform::Refresh() const {
    const glm::mat3 axes = glm::mat3_cast(localRotation);
    localToWorld = {Vec4(axes[0] * localScale.x, 0), Vec4(axes[1] * localScale.y, 0), Vec4(axes[2] * localScale.z, 0),
                    Vec4(localPosition, 1)};
    worldRotation = localRotation;
    isStale = false;
    // The parent's matrix and isAtOrigin are read next, so they must be current. Checking the
    // parent is enough, because Invalidate marks everything below a stale object.
    if (parent && parent->isStale) parent->Refresh();
    // A swarm hangs under plain folders, which need not be multiplied in.
    if (parent && !parent->isAtOrigin) {
        localToWorld = parent->localToWorld * localToWorld;
        // Every ancestor's scale signs mirror the turns below it, and the parent's worldRotation
        // alone does not carry those signs. Hence the walk up the chain.
        for (const Transform* above = parent; above; above = above->parent) {
            worldRotation = above->localRotation * Mirrored(worldRotation, above->localScale);
        }
    }
    isAtOrigin = IsIdentity() && (!parent || parent->isAtOrigin);
}

void Transform::Invalidate() {
    if (isStale) return;  // Then everything below is stale too.
    isStale = true;
    for (Transform* child : children) child->Invalidate();
    for (ObjectObserver* observer : observers) observer->OnMoved();
}

void Transform::Notify(void (ObjectObserver::*notice)()) {
    // Counting by index survives an observer being added during a notice, and reaches the new one
    // too.
    for (size_t i = 0; i < observers.size(); ++i) (observers[i]->*notice)();
}

void Transform::NotifyBranch(void (ObjectObserver::*notice)()) {
    Notify(notice);
    for (Transform* child : children) child->NotifyBranch(notice);
}

void Transform::SetParent(Transform* newParent, bool keepWorldPose) {
    if (newParent == parent) return;
    // IsChildOf is true for the object itself, so this also rejects making it its own parent.
    if (newParent && newParent->IsChildOf(*this))
        throw std::invalid_argument(gameObject.name + " cannot be its own ancestor");

    // Reading the pose also clears isStale, so the Invalidate below is not cut short and observers
    // hear of the move.
    const Mat4 world = LocalToWorld();
    const Quat rotation = Rotation();
    Detach();
    Attach(newParent);
    Invalidate();
    if (keepWorldPose) {
        SetPose(world[3], rotation);
        // With a local scale of 1, WorldScale measures what the new parents contribute along the
        // object's axes. A former world scale of 6 under a parent of scale 2 gives 6 / 2 = 3. The
        // rotation must be set before this, since it decides those axes.
        SetLocalScale(1);
        SetLocalScale(DividedOrZero(ScaleAlongOwnAxes(world, rotation), WorldScale()));
    } else {
        NotifyBranch(&ObjectObserver::OnLocalPoseKept);
    }
    NotifyBranch(&ObjectObserver::OnReparented);
    gameObject.RefreshActivity();
}

Transform* Transform::Find(std::string_view path) {
    if (path.empty()) return this;
    const size_t slash = path.find('/');
    const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);
    for (Transform* child : children) {
        if (child->gameObject.name != path.substr(0, slash)) continue;
        // Names may repeat: if the first "Arm" has no "Hand", the search for "Arm/Hand" goes on
        // with the next "Arm".
        if (Transform* found = child->Find(rest)) return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

int Transform::SiblingIndex() const { return int(std::ranges::find(Siblings(), this) - Siblings().begin()); }

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts places after the removal: moving A to 1 in A, B, C gives B, A, C. Clamping
    // lets INT32_MAX mean last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
    if (parent) parent->Notify(&ObjectObserver::OnChildrenChanged);
}

Token Transform::UseToken() const { return gameObject.UseToken(); }

std::vector<Transform*>& Transform::Siblings() const { return parent ? parent->children : Scene::Current().roots; }

void Transform::Attach(Transform* newParent) {
    // Siblings looks at the parent, so this must come first; Detach likewise has to run while the
    // old parent is still set.
    parent = newParent;
    Siblings().push_back(this);
    if (parent) parent->Notify(&ObjectObserver::OnChildrenChanged);
}

void Transform::Detach() {
    // From the back: what leaves is mostly what came last.
    std::vector<Transform*>& siblings = Siblings();
    // The base of a reverse iterator lies one past the element it refers to, hence the step back.
    // The object must be in the list.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    if (parent) parent->Notify(&ObjectObserver::OnChildrenChanged);
}

}  // namespace engine
