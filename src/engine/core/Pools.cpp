/*
 * Lends out clones of templates and takes them back for reuse. Spawn picks an idle clone or grows
 * a new one, places it while it is inactive, then activates it and calls OnSpawn. Release calls
 * OnDespawn, deactivates the clone and puts it back on the inactive shelf. A nonzero spawnNumber
 * marks a clone as lent out, and its leases are renewed on both ways.
 */
#include "engine/core/Pools.h"

#include "engine/core/Application.h"

namespace engine {
namespace {

Routine ReleaseLater(GameObject* object, float seconds) {
    co_await Seconds(seconds);
    Pools::Instance().Release(*object);
}

}  // namespace

Pools& Pools::Instance() { return App().Service<Pools>(); }

GameObject& Pools::Spawn(const Template& source, Transform* parent) { return Activate(Take(source, parent)); }

GameObject& Pools::Spawn(const Template& source, Vec3 position, Quat rotation, Transform* parent) {
    GameObject& object = Take(source, parent);
    object.transform.SetPose(position, rotation);
    return Activate(object);
}

GameObject& Pools::Take(const Template& source, Transform* parent) {
    Pool& pool = pools[source.Name()];
    // An idle clone may have been destroyed in the meantime, so dead ones are dropped first.
    const auto isGone = [](const Ref<GameObject>& idle) { return !idle || idle->IsBeingDestroyed(); };
    while (!pool.idle.empty() && isGone(pool.idle.back())) pool.idle.pop_back();
    if (pool.idle.empty()) pool.idle.emplace_back(Grow(pool, source));
    GameObject& object = *pool.idle.back();
    pool.idle.pop_back();

    clones.at(&object).spawnNumber = ++spawnCount;
    EndLeases(object);
    object.transform.SetParent(parent, false);
    // The last user may have moved the clone, so it gets back the local pose that Grow recorded.
    object.transform.SetLocalPosition(pool.position);
    object.transform.SetLocalRotation(pool.rotation);
    object.transform.SetLocalScale(pool.scale);
    return object;
}

GameObject& Pools::Grow(Pool& pool, const Template& source) {
    GameObject& object = source.Instantiate(&Shelf());
    // The shelf is inactive already, but the clone's own switch must be off too, or it would wake
    // as soon as Take moves it under an active parent, before it is in place.
    object.SetActive(false);
    object.isPooled = true;
    pool.position = object.transform.LocalPosition();
    pool.rotation = object.transform.LocalRotation();
    pool.scale = object.transform.LocalScale();
    clones[&object] = {object, &pool};
    return object;
}

GameObject& Pools::Activate(GameObject& object) {
    object.SetActive(true);
    for (IPoolable* poolable : object.GetComponents<IPoolable>()) Guard([poolable] { poolable->OnSpawn(); });
    return object;
}

void Pools::Release(GameObject& object, float delaySeconds) {
    if (!object.isPooled) return object.Destroy();
    // A second release does nothing, which keeps a clone from entering the idle list twice.
    if (!IsSpawned(object)) return;
    if (delaySeconds > 0) {
        StartRoutine(Lease(object), ReleaseLater(&object, delaySeconds));
        return;
    }

    Clone& clone = clones.at(&object);
    Pool& pool = *clone.pool;
    // Cleared before the hooks, so that an OnDespawn that releases the object again returns at the
    // check above.
    clone.spawnNumber = 0;
    for (IPoolable* poolable : object.GetComponents<IPoolable>()) Guard([poolable] { poolable->OnDespawn(); });
    object.SetActive(false);
    EndLeases(object);
    if (App().IsQuitting()) return;
    object.transform.SetParent(Shelf(), false);
    pool.idle.emplace_back(object);
}

void Pools::ReleaseAll() {
    std::erase_if(clones, [](const auto& entry) { return !entry.second.object; });
    // Works on copies, since the hooks run by Release may spawn and so change the map.
    std::vector<Clone> spawned;
    for (const auto& [address, clone] : clones) {
        if (clone.spawnNumber != 0) spawned.push_back(clone);
    }
    // Oldest spawn first.
    std::ranges::sort(spawned, {}, &Clone::spawnNumber);
    for (const Clone& clone : spawned) Release(*clone.object);
}

bool Pools::IsSpawned(const GameObject& object) const { return object.isPooled && clones.at(&object).spawnNumber != 0; }

void Pools::EndLeases(GameObject& object) {
    object.use.Renew();
    for (Transform* child : object.transform.Children()) {
        // A pooled child is a clone with a use of its own, so its leases stay.
        if (!child->gameObject.isPooled) EndLeases(child->gameObject);
    }
}

Transform& Pools::Shelf() {
    if (!shelf) {
        shelf = GameObject::Create("Pools");
        // Idle clones are children of the shelf, so it has to outlive scene loads.
        shelf->KeepAcrossScenes();
        shelf->SetActive(false);
    }
    return shelf->transform;
}

}  // namespace engine
