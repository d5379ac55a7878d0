/*
 * Owns the game objects, runs their components' start and frame hooks, and destroys them. A
 * component waits in `unstarted` until RunStartHooks reaches it, then sits in one list for each
 * frame hook it listens to. Destruction is delayed: objects gather in `doomedObjects`, and
 * DestroyDoomed runs their last hooks before it frees them. Load only notes a request;
 * LoadRequested unloads the old scene and builds the new one.
 */
#include "engine/core/Scene.h"

#include <fmt/format.h>

#include "engine/core/Application.h"

namespace engine {
namespace {

constexpr Hook kFrameHooks[] = {Hook::PhysicsStep, Hook::Update, Hook::LateUpdate};

void CollectWithTag(GameObject& object, std::string_view tag, std::vector<GameObject*>& found) {
    if (!object.IsActive()) return;
    if (object.tag == tag) found.push_back(&object);
    for (Transform* child : object.transform.Children()) CollectWithTag(child->gameObject, tag, found);
}

}  // namespace

Scene::~Scene() = default;

void Scene::Add(std::string name, Recipe recipe) { scenes.emplace_back(std::move(name), std::move(recipe)); }

void Scene::Load(std::string_view name) {
    const auto found = std::ranges::find(scenes, name, &Template::Name);
    if (found == scenes.end()) throw std::invalid_argument(fmt::format("There is no scene \"{}\"", name));
    requested = int(found - scenes.begin());
}

void Scene::Load(int sceneIndex) {
    if (sceneIndex < 0 || sceneIndex >= int(scenes.size()))
        throw std::out_of_range(fmt::format("There is no scene {}", sceneIndex));
    requested = sceneIndex;
}

const std::string& Scene::Name() const { return index < 0 ? Template().Name() : scenes[size_t(index)].Name(); }

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (Transform* root : roots) CollectWithTag(root->gameObject, tag, found);
    return found;
}

std::vector<GameObject*> Scene::SearchRoots(Inactive inactive) const {
    std::vector<GameObject*> found;
    for (Transform* root : roots) {
        GameObject& object = root->gameObject;
        if (object.IsActive() || (inactive == Inactive::Include && !object.isDormant)) found.push_back(&object);
    }
    return found;
}

GameObject& Scene::NewObject(std::string name, Transform* parent, bool awake) {
    GameObject& object = *objects.emplace_back(new GameObject(std::move(name)));
    object.indexInScene = objects.size() - 1;
    object.isDormant = !awake;
    // Under a parent, `awake` has no say in this; it decides for roots alone.
    object.activeInHierarchy = parent ? parent->gameObject.activeInHierarchy : awake;
    object.transform.Attach(parent);
    return object;
}

void Scene::Schedule(Component& component) {
    if (!component.isStarted) {
        // It comes back to this method from RunStartHooks once it counts as started.
        unstarted.emplace_back(component);
        return;
    }
    for (const Hook hook : kFrameHooks) {
        const auto bit = uint8_t(1 << int(hook));
        // The bit marks a component as listed already; a second entry would run its hook twice in
        // a pass.
        if (!component.Listens(hook) || component.scheduledHooks & bit) continue;
        component.scheduledHooks |= bit;
        scheduled[size_t(hook)].emplace_back(component);
    }
}

void Scene::RunStartHooks() {
    // The list grows as start hooks make more objects; those start in this pass too.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Get();
        // Schedule may have listed it twice; the second entry stops at `isStarted`.
        if (!component || !component->isLive || component->isStarted) continue;
        if (component->gameObject.IsBeingDestroyed()) continue;
        // Set before Schedule, which would otherwise put it back among the unstarted instead of
        // into the hook lists.
        component->isStarted = true;
        Schedule(*component);
        Guard([component] { component->OnStart(); });
    }
    unstarted.clear();
}

void Scene::RunHooks(Hook hook) {
    const auto call = hook == Hook::PhysicsStep ? &Component::OnPhysicsStep
                      : hook == Hook::Update    ? &Component::OnUpdate
                                                : &Component::OnLateUpdate;
    std::vector<Ref<Component>>& list = scheduled[size_t(hook)];
    // Entries that hooks add during the pass lie beyond `count` and first run in the next one.
    const size_t count = list.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        Component* component = list[i].Get();
        if (!component) continue;
        if (component->isLive) Guard([&] { (component->*call)(); });
        if (component->isLive && component->Listens(hook)) {
            list[kept++] = list[i];
        } else {
            component->scheduledHooks &= uint8_t(~(1 << int(hook)));
        }
    }
    // With 4 entries, one of them dead, and one added meanwhile, `kept` is 3: only index 3 goes,
    // and the new entry moves up behind the survivors.
    list.erase(list.begin() + ptrdiff_t(kept), list.begin() + ptrdiff_t(count));
}

// Each pass takes the list away first, so hooks add to a fresh one and not to the one being
// walked.
void Scene::DestroyDoomed() {
    // A destroy hook may doom more.
    while (!doomedObjects.empty()) DestroyObjects(std::exchange(doomedObjects, {}));
}

void Scene::DestroyObjects(const std::vector<Ref<GameObject>>& doomed) {
    std::vector<Component*> components;
    for (const Ref<GameObject>& object : doomed) {
        if (object) object->CollectInChildren(Inactive::Include, components);
    }
    Retire(components);
    for (const Ref<GameObject>& object : doomed) {
        // Freed already if a doomed parent took it along.
        if (!object) continue;
        object->transform.Detach();
        Free(*object);
    }
}

/// Runs every disable hook, then every destroy hook.
void Scene::Retire(const std::vector<Component*>& components) {
    // A hook may move a child out of harm's way, as a pool does when it takes an object back.
    const auto isLeaving = [](Component* component) { return component->gameObject.IsBeingDestroyed(); };
    for (Component* component : components) {
        // Clearing the flag before the hook keeps it to one call, even for a component collected
        // twice, through its own object and through a doomed parent.
        if (isLeaving(component) && std::exchange(component->isLive, false))
            Guard([component] { component->OnDisable(); });
    }
    for (Component* component : components) {
        if (isLeaving(component) && std::exchange(component->isCreated, false))
            Guard([component] { component->OnDestroy(); });
    }
}

void Scene::Free(GameObject& object) {
    std::vector<Transform*>& children = object.transform.children;
    while (!children.empty()) {
        Transform* last = children.back();
        // Unlinked here because Free does not take an object off its parent's list.
        children.pop_back();
        Free(last->gameObject);
    }
    // What a hook moved in here after the others had theirs.
    const auto isCreated = [](const auto& component) { return component->isCreated; };
    if (std::ranges::any_of(object.components, isCreated)) Retire(object.GetComponents<Component>());

    const size_t place = object.indexInScene;
    // The last object fills the gap: freeing place 2 of 5 moves the one at 4 to 2.
    objects.back()->indexInScene = place;
    std::swap(objects[place], objects.back());
    // Destroyed on return, when the list is whole again.
    const std::unique_ptr<GameObject> leaving = std::move(objects.back());
    objects.pop_back();
}

void Scene::Unload(bool keptObjectsToo) {
    isUnloading = true;
    // Hooks may leave new roots behind.
    do {
        // A round destroys what the one before doomed, so the loop ends after a round that leaves
        // nothing doomed.
        DestroyDoomed();
        for (Transform* root : roots) {
            if (keptObjectsToo || !root->gameObject.isKept) root->gameObject.Destroy();
        }
    } while (!doomedObjects.empty());
    isUnloading = false;
}

void Scene::LoadRequested() {
    if (!requested) return;
    // Cleared first, so that a Load called by a hook from here on counts as a new request.
    const int next = *std::exchange(requested, std::nullopt);
    Unload(false);
    // Changed after the unload, so that its hooks still see the old scene's index.
    index = next;
    Guard([this] { scenes[size_t(index)].Instantiate(); });
    DestroyDoomed();
    onLoaded.Emit();
}

}  // namespace engine
