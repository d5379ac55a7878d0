#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

/// For the engine's own components, which mirror an object elsewhere. Observers must not change the hierarchy.
class ObjectObserver {
public:
    /// The world pose changed, by the object or an ancestor. Sent once, until the world pose is read again.
    virtual void OnMoved() {}
    /// The object or an ancestor has a new parent.
    virtual void OnReparented() {}
    /// Sent before that, when the change of parent left the local poses as they were.
    virtual void OnLocalPoseKept() {}
    /// A child came, went, changed its place among its siblings, or was switched on or off.
    virtual void OnChildrenChanged() {}
    virtual void OnLayerChanged() {}

protected:
    ~ObjectObserver() = default;
};

/// An object's pose and its place in the hierarchy. Without "Local", a name means world space.
class Transform : public Object {
public:
    GameObject& gameObject;

    const Vec3& LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    const Vec3& LocalScale() const { return localScale; }
    /// Each angle in [0, 360).
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }

    const Mat4& LocalToWorld() const {
        if (isStale) Refresh();
        return localToWorld;
    }
    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const {
        if (isStale) Refresh();
        return worldRotation;
    }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// Exact unless the object is turned inside a parent that is scaled unevenly.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    /// About the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * Euler(degrees)); }
    void LookAt(Vec3 target, Vec3 up = kUp);

    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    /// Along an axis of scale 0 the result is 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

    Transform* Parent() const { return parent; }
    /// Becomes the last child; null makes it a root. Throws if that would make it its own ancestor.
    void SetParent(Transform* newParent, bool keepWorldPose = true);
    void SetParent(Transform& newParent, bool keepWorldPose = true) { SetParent(&newParent, keepWorldPose); }
    /// The live list: copy it before a loop that re-parents or adds children.
    const std::vector<Transform*>& Children() const { return children; }
    int ChildCount() const { return int(children.size()); }
    Transform& Child(int index) const { return *children.at(size_t(index)); }
    /// By a path of names such as "Arm/Hand"; the empty path is this object. Null when there is none.
    Transform* Find(std::string_view path);
    /// True for itself too.
    bool IsChildOf(const Transform& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    /// An observer that goes before its object must remove itself.
    void AddObserver(ObjectObserver& observer) { observers.push_back(&observer); }
    void RemoveObserver(ObjectObserver& observer) { std::erase(observers, &observer); }

    Token UseToken() const;

private:
    friend class GameObject;
    friend class Scene;
    explicit Transform(GameObject& owner) : gameObject(owner) {}

    void Refresh() const;
    void Invalidate();
    void Notify(void (ObjectObserver::*notice)());
    void NotifyBranch(void (ObjectObserver::*notice)());
    Quat ToLocalRotation(Quat world) const;
    bool IsIdentity() const { return localPosition == Vec3{} && localRotation == Quat{} && localScale == Vec3{1}; }
    std::vector<Transform*>& Siblings() const;
    void Attach(Transform* newParent);
    void Detach();

    mutable bool isStale = true;
    mutable bool isAtOrigin = false;  ///< Neither it nor an ancestor is moved, turned or scaled.
    mutable Mat4 localToWorld{1};
    mutable Quat worldRotation;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    std::vector<ObjectObserver*> observers;
};

}  // namespace engine
