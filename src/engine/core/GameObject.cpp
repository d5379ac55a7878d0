/*
 * Keeps components in step with the activity of their object. A change of activity first spreads
 * its flags through the tree; then each affected component compares its own state with them and
 * runs the hooks that are due. Destruction only marks the object and queues it with the scene.
 * Contact notices go to created components alone, and a bit mask for each object lets it skip
 * hooks that its components have signed off from.
 */
#include "engine/core/GameObject.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(std::string name) : name(std::move(name)) {}

GameObject::~GameObject() {
    // Last first, so that a component can still reach those it was built on.
    while (!components.empty()) {
        // The component leaves the list before its destructor runs at the end of this pass, so
        // look-ups from there find only those still alive.
        const std::unique_ptr<Component> last = std::move(components.back());
        components.pop_back();
    }
}

GameObject& GameObject::Create(std::string name) { return Scene::Current().NewObject(std::move(name), nullptr, true); }

GameObject& GameObject::AddChild(std::string childName) {
    GameObject& child = Scene::Current().NewObject(std::move(childName), &transform, true);
    child.layer = layer;
    return child;
}

void GameObject::Adopt(std::unique_ptr<Component> component) {
    // The newcomer has not signed off from anything yet, so the object listens to every hook
    // again.
    listenedHooks = UINT16_MAX;
    // The arrow fetches the component's address before its hooks run, so a hook may add more
    // components and make the list reallocate.
    components.emplace_back(std::move(component))->SyncWithObject();
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf) return;
    activeSelf = active;
    if (transform.parent) transform.parent->Notify(&ObjectObserver::OnChildrenChanged);
    RefreshActivity();
}

void GameObject::RefreshActivity() {
    // All flags change before any hook runs, and each hook compares with them anew: a hook may switch anything.
    std::vector<Component*> affected;
    // A root has no parent to ask, so its dormant flag stands in: a dormant root counts as lying
    // under an inactive parent.
    PropagateActivity(transform.parent ? transform.parent->gameObject.activeInHierarchy : !isDormant, affected);
    for (Component* component : affected) component->SyncWithObject();
}

void GameObject::PropagateActivity(bool parentIsActive, std::vector<Component*>& affected) {
    // Where the result stays the same, nothing below can change either, so the walk ends here.
    if (activeInHierarchy == (activeSelf && parentIsActive)) return;
    activeInHierarchy = !activeInHierarchy;
    for (const auto& component : components) {
        // Routines end while the flags are still spreading, so before the first OnDisable runs.
        if (!activeInHierarchy) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (Transform* child : transform.children) child->gameObject.PropagateActivity(activeInHierarchy, affected);
}

void GameObject::SetLayer(int newLayer) {
    if (newLayer < 0 || newLayer >= kLayerCount) throw std::out_of_range(fmt::format("There is no layer {}", newLayer));
    if (std::exchange(layer, newLayer) != newLayer) transform.Notify(&ObjectObserver::OnLayerChanged);
}

void GameObject::SetLayerWithChildren(int newLayer) {
    SetLayer(newLayer);
    for (Transform* child : transform.children) child->gameObject.SetLayerWithChildren(newLayer);
}

void GameObject::KeepAcrossScenes() {
    isKept = true;
    transform.SetParent(nullptr);
}

void GameObject::Destroy() {
    // A second call finds the mark already set, so the object is queued once.
    if (!std::exchange(isDoomed, true)) Scene::Current().doomedObjects.emplace_back(this);
}

// Asks each ancestor in turn, because Destroy marks only the object it is called on.
bool GameObject::IsBeingDestroyed() const {
    return isDoomed || (transform.parent && transform.parent->gameObject.IsBeingDestroyed());
}

template <class Call>
void GameObject::Send(Hook hook, const Call& call) {
    // The count is fixed beforehand, so a component added by a handler misses this notice, and a
    // handler that deactivates the object ends the delivery.
    for (size_t i = 0, count = components.size(); i < count && activeInHierarchy; ++i) {
        Component& component = *components[i];
        if (component.isCreated && component.Listens(hook)) Guard([&] { call(component); });
    }
}

void GameObject::SendCollision(Hook hook, const Collision& collision) {
    const auto notice = hook == Hook::CollisionEnter  ? &Component::OnCollisionEnter
                        : hook == Hook::CollisionStay ? &Component::OnCollisionStay
                                                      : &Component::OnCollisionExit;
    if (Listens(hook)) Send(hook, [&](Component& component) { (component.*notice)(collision); });
}

void GameObject::SendTrigger(Hook hook, Collider& other) {
    const auto notice = hook == Hook::TriggerEnter  ? &Component::OnTriggerEnter
                        : hook == Hook::TriggerStay ? &Component::OnTriggerStay
                                                    : &Component::OnTriggerExit;
    if (Listens(hook)) Send(hook, [&](Component& component) { (component.*notice)(other); });
}

void GameObject::ThrowMissing(const std::type_info& type) const {
    // The demangled name is allocated with malloc, hence std::free. It is null on failure, and the
    // raw type name serves instead.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    throw std::logic_error(fmt::format("\"{}\" has no {}", name, readable ? readable.get() : type.name()));
}

// Add sets this just before it constructs a component, so derived constructors need not pass the
// object along.
GameObject* Component::objectBeingExtended = nullptr;

Component::Component() : gameObject(*objectBeingExtended), transform(gameObject.transform) {}

void Component::SetEnabled(bool enable) {
    enabled = enable;
    // Before creation the flag is merely stored; the sync that creates the component reads it.
    if (isCreated) SyncWithObject();
}

// Each flag changes before its hook runs, so a hook that switches the object or component can
// re-enter here and find the state up to date. If OnCreate disables the component, the test
// further down sees that and OnEnable does not run. A doomed object can still be disabled, but no
// longer created or enabled.
void Component::SyncWithObject() {
    const auto mayBegin = [this] { return gameObject.activeInHierarchy && !gameObject.IsBeingDestroyed(); };
    if (!isCreated && mayBegin()) {
        isCreated = true;
        Guard([this] { OnCreate(); });
    }
    if (isLive && !(enabled && gameObject.activeInHierarchy)) {
        isLive = false;
        Guard([this] { OnDisable(); });
    } else if (!isLive && enabled && mayBegin()) {
        isLive = true;
        Scene::Current().Schedule(*this);
        Guard([this] { OnEnable(); });
    }
}

void Component::Ignore(Hook hook) {
    listenedHooks &= uint16_t(~(1u << int(hook)));
    // The object's mask is built anew from all its components, since another one may still want
    // the hook.
    gameObject.listenedHooks = 0;
    for (const auto& component : gameObject.components) gameObject.listenedHooks |= component->listenedHooks;
}

Owner Component::RoutineOwner() {
    // An ended token keeps a routine from starting on an inactive object.
    if (!gameObject.activeInHierarchy) return Owner(Token::Ended());
    if (!routines) routines = std::make_unique<Lifetime>();
    return *routines;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return engine::StartRoutine(RoutineOwner(), std::move(routine));
}

RoutineHandle Component::StartRoutine(std::function<Routine()> body) {
    return engine::StartRoutine(RoutineOwner(), std::move(body));
}

void Component::StopAllRoutines() { routines.reset(); }

}  // namespace engine
