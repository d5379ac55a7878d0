#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace engine {

class Collider;
class Component;
struct Collision;

/// The hooks of a `Component` that the engine calls over and over.
enum class Hook {
    PhysicsStep,
    Update,
    LateUpdate,
    CollisionEnter,
    CollisionStay,
    CollisionExit,
    TriggerEnter,
    TriggerStay,
    TriggerExit,
};

/// Whether a search also finds inactive objects.
enum class Inactive { Skip, Include };

/// A named node of the scene, which owns its components and its children.
/// Every look-up takes a component type or an interface, and gives null or nothing when there is none.
class GameObject : public Object {
public:
    /// An empty, active root of the current scene.
    static GameObject& Create(std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag;
    Transform transform{*this};

    /// An empty, active last child at this object's pose and on its layer.
    GameObject& AddChild(std::string childName);
    /// On an active object the creation and enable hooks run inside this call. In a recipe they wait for its end.
    template <class T, class... Args>
    T& Add(Args&&... args);

    /// Runs the creation, enable or disable hooks inside the call. Deactivation stops the routines.
    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf; }
    /// It and all its ancestors are active.
    bool IsActive() const { return activeInHierarchy; }

    int Layer() const { return layer; }
    void SetLayer(int newLayer);
    void SetLayerWithChildren(int newLayer);

    /// Makes it a root that survives scene loads.
    void KeepAcrossScenes();
    /// Takes effect at the end of the frame. Until then it runs on, but is no longer created, enabled or started.
    void Destroy();
    bool IsBeingDestroyed() const;

    template <class T>
    T* GetComponent() const;
    /// Throws when there is none.
    template <class T>
    T& Get() const;
    template <class T>
    T& GetOrAdd();
    template <class T>
    std::vector<T*> GetComponents() const;
    /// These three look at the object itself first, active or not.
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const;

    /// False once it is known that no component overrides the hook, which one delivery finds out.
    bool Listens(Hook hook) const { return listenedHooks >> int(hook) & 1; }
    /// Delivers a contact notice to each created component, enabled or not, while the object is active.
    void SendCollision(Hook hook, const Collision& collision);
    void SendTrigger(Hook hook, Collider& other);

    /// Ends when the object goes back to its pool; see `Lease`.
    Token UseToken() const { return use.GetToken(); }

private:
    friend class Component;
    friend class Pools;
    friend class Scene;
    friend class Template;
    friend class Transform;
    explicit GameObject(std::string name);

    void Adopt(std::unique_ptr<Component> component);
    void RefreshActivity();
    void PropagateActivity(bool parentIsActive, std::vector<Component*>& affected);
    template <class Call>
    void Send(Hook hook, const Call& call);
    template <class T>
    void CollectInChildren(Inactive inactive, std::vector<T*>& found) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::vector<std::unique_ptr<Component>> components;
    Lifetime use;
    size_t indexInScene = 0;
    int layer = 0;
    uint16_t listenedHooks = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool isKept = false;
    bool isDoomed = false;
    bool isDormant = false;
    bool isPooled = false;
};

/// A piece of behaviour on an object. Override the hooks you need, privately; each is called under a guard.
class Component : public Object {
public:
    GameObject& gameObject;
    Transform& transform;

    /// Runs the enable or disable hook inside the call. A disabled component keeps its routines.
    void SetEnabled(bool enable);
    bool IsEnabled() const { return enabled; }
    /// Between its enable and disable hooks.
    bool IsActiveAndEnabled() const { return isLive; }

    /// Runs the first step inside the call. Does nothing while the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(std::function<Routine()> body);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const {
        return gameObject.GetComponent<T>();
    }
    template <class T>
    T* GetComponentInParent() const {
        return gameObject.GetComponentInParent<T>();
    }
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return gameObject.GetComponentInChildren<T>(inactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return gameObject.GetComponentsInChildren<T>(inactive);
    }

    Token UseToken() const { return gameObject.UseToken(); }

protected:
    /// Only `GameObject::Add` makes components. A constructor may already use `gameObject` and `transform`.
    Component();

private:
    friend class GameObject;
    friend class Scene;

    /// Once, when its object first becomes active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first update or physics step.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if it was created. What is destroyed along with it can still be reached.
    virtual void OnDestroy() {}

    // Left as they are, these sign the component off, so that it costs nothing from then on.
    virtual void OnPhysicsStep() { Ignore(Hook::PhysicsStep); }
    virtual void OnUpdate() { Ignore(Hook::Update); }
    virtual void OnLateUpdate() { Ignore(Hook::LateUpdate); }
    virtual void OnCollisionEnter(const Collision&) { Ignore(Hook::CollisionEnter); }
    virtual void OnCollisionStay(const Collision&) { Ignore(Hook::CollisionStay); }
    virtual void OnCollisionExit(const Collision&) { Ignore(Hook::CollisionExit); }
    virtual void OnTriggerEnter(Collider&) { Ignore(Hook::TriggerEnter); }
    virtual void OnTriggerStay(Collider&) { Ignore(Hook::TriggerStay); }
    virtual void OnTriggerExit(Collider&) { Ignore(Hook::TriggerExit); }

    void Ignore(Hook hook);
    bool Listens(Hook hook) const { return listenedHooks >> int(hook) & 1; }
    void SyncWithObject();
    Owner RoutineOwner();

    static GameObject* objectBeingExtended;

    std::unique_ptr<Lifetime> routines;
    uint16_t listenedHooks = UINT16_MAX;
    uint8_t scheduledHooks = 0;
    bool enabled = true;
    bool isCreated = false;
    bool isLive = false;
    bool isStarted = false;
};

template <class T, class... Args>
T& GameObject::Add(Args&&... args) {
    Component::objectBeingExtended = this;
    T* component = new T(std::forward<Args>(args)...);
    Adopt(std::unique_ptr<Component>(component));
    return *component;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components) {
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
T& GameObject::Get() const {
    T* found = GetComponent<T>();
    if (!found) ThrowMissing(typeid(T));
    return *found;
}

template <class T>
T& GameObject::GetOrAdd() {
    T* found = GetComponent<T>();
    return found ? *found : Add<T>();
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components) {
        if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    T* found = GetComponent<T>();
    return found || !transform.Parent() ? found : transform.Parent()->gameObject.GetComponentInParent<T>();
}

template <class T>
T* GameObject::GetComponentInChildren(Inactive inactive) const {
    if (T* found = GetComponent<T>()) return found;
    for (const Transform* child : transform.Children()) {
        if (inactive == Inactive::Skip && !child->gameObject.activeSelf) continue;
        if (T* found = child->gameObject.GetComponentInChildren<T>(inactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(Inactive inactive) const {
    std::vector<T*> found;
    CollectInChildren(inactive, found);
    return found;
}

template <class T>
void GameObject::CollectInChildren(Inactive inactive, std::vector<T*>& found) const {
    for (T* match : GetComponents<T>()) found.push_back(match);
    for (const Transform* child : transform.Children()) {
        if (inactive == Inactive::Include || child->gameObject.activeSelf)
            child->gameObject.CollectInChildren(inactive, found);
    }
}

}  // namespace engine
