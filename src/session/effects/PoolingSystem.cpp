/*
 * Hands out objects by name, from its own lists or from GamePoolManager; OnCreate makes that
 * choice once for the component's life. Requests all meet in Take, which looks up the name,
 * obtains an object, places it while inactive and then activates it. DestroyItem returns an object
 * by the same choice. The entry at an index of pooledItems belongs to the same index of
 * poolingItems, so entries must not be added, removed or reordered after creation. In the system's
 * own lists the active flag is the only mark of use: an inactive item counts as free.
 */
#include "session/effects/PoolingSystem.h"

#include "engine/core/Pools.h"
#include "foundation/Singleton.h"
#include "services/remote/RemoteValues.h"
#include "session/balls/GamePoolManager.h"

namespace vorrkal {
namespace {

struct Preloading {
    bool isDone = false;  ///< In this run.
};

}  // namespace

PoolingSystem* PoolingSystem::Instance() { return InstanceSlot<PoolingSystem>().Get(); }

void PoolingSystem::OnCreate() {
    InstanceSlot<PoolingSystem>() = this;
    newPoolEnabled = RemoteValues::NewPoolEnabled();
    pooledItems.resize(poolingItems.size());
    // The flag is an application service, so it outlasts this scene's component, and later scenes
    // skip the preloading. The lists must be sized before this return, because they are indexed by
    // entry later.
    if (newPoolEnabled && std::exchange(App().Service<Preloading>().isDone, true)) return;
    for (size_t index = 0; index < poolingItems.size(); ++index) {
        const auto& [prefab, amount] = poolingItems[index];
        if (newPoolEnabled) {
            GamePoolManager::Instance()->PreloadItem(prefab, amount);
        } else {
            // An amount of 3 makes three items; zero or less falls back to defaultPoolAmount, 10
            // unless changed.
            for (int left = amount > 0 ? amount : defaultPoolAmount; left > 0; --left) Grow(index);
        }
    }
}

// Those that hang under a pooled ball would outlive the scene.
void PoolingSystem::OnDestroy() {
    // While the new pool is on these lists stay empty, so nothing is destroyed here.
    for (const auto& items : pooledItems) {
        for (const auto& item : items) {
            if (item) item->Destroy();
        }
    }
}

// An unknown name gives poolingItems.size(), which callers must check before indexing. Of two
// entries with the same name, the first is used.
size_t PoolingSystem::IndexOf(std::string_view name) const {
    const auto isNamed = [name](const PoolingItems& entry) { return entry.prefab.Name() == name; };
    return size_t(std::ranges::find_if(poolingItems, isNamed) - poolingItems.begin());
}

GameObject& PoolingSystem::Grow(size_t index) {
    GameObject& item = poolingItems[index].prefab.Instantiate(&transform);
    item.SetActive(false);
    pooledItems[index].emplace_back(item);
    return item;
}

GameObject* PoolingSystem::FreeItem(size_t index) {
    for (const auto& item : pooledItems[index]) {
        if (!item || item->IsActive()) continue;
        // An item that other code merely switched off may still hang under its last parent, so it
        // is brought back under the pool before it is reused.
        PutAway(*item);
        return item.Get();
    }
    return poolExpand ? &Grow(index) : nullptr;
}

// The new pool activates what it spawns, and an effect must not go off before it has been placed.
GameObject* PoolingSystem::Take(std::string_view name, const std::function<void(Transform&)>& place) {
    const size_t index = IndexOf(name);
    if (index == poolingItems.size()) return nullptr;
    // poolExpand matters only to FreeItem; the new pool is asked regardless of it.
    GameObject* item =
        newPoolEnabled ? &GamePoolManager::Instance()->SpawnObj(poolingItems[index].prefab) : FreeItem(index);
    if (!item) return nullptr;
    item->SetActive(false);
    place(item->transform);
    item->SetActive(true);
    return item;
}

GameObject* PoolingSystem::InstantiateItem(std::string_view name) {
    return Take(name, [](Transform&) {});
}

GameObject* PoolingSystem::InstantiateItem(std::string_view name, Vec3 position) {
    return Take(name, [&](Transform& item) { item.SetPosition(position); });
}

GameObject* PoolingSystem::InstantiateItem(std::string_view name, Vec3 position, Quat rotation, Transform* parent) {
    return Take(name, [&](Transform& item) {
        item.SetPose(position, rotation);
        if (parent) item.SetParent(parent);
    });
}

GameObject* PoolingSystem::InstantiateItem(std::string_view name, Transform& parent) {
    return Take(name, [&](Transform& item) {
        item.SetParent(parent);
        // Set after the parenting, since it is relative to the new parent. The rotation is not set
        // here.
        item.SetLocalPosition({});
    });
}

GameObject* PoolingSystem::InstantiateLocalItem(std::string_view name, Vec3 localPosition, Quat localRotation,
                                                Transform& parent) {
    return Take(name, [&](Transform& item) {
        item.SetParent(parent, false);
        item.SetLocalPosition(localPosition);
        item.SetLocalRotation(localRotation);
    });
}

GameObject* PoolingSystem::InstantiateLocalItem(std::string_view name, Transform& parent) {
    return InstantiateLocalItem(name, {}, {}, parent);
}

void PoolingSystem::PutAway(GameObject& item) {
    item.SetActive(false);
    item.transform.SetParent(transform);
}

void PoolingSystem::DestroyItem(GameObject& item, float delay) {
    if (newPoolEnabled) return GamePoolManager::Instance()->DespawnObj(item, delay);
    // Without a delay the item is free again at once, so the next request may hand out the same
    // object.
    if (delay <= 0) return PutAway(item);
    tween::DelayedCall({this, item}, delay, [this, &item] { PutAway(item); });
}

void PoolingSystem::DestroyItem(std::string_view name) {
    const size_t index = IndexOf(name);
    if (index == poolingItems.size()) return;
    for (const auto& item : pooledItems[index]) {
        if (item && item->IsActive()) DestroyItem(*item);
    }
}

void TimedEffect::OnEnable() { StartRoutine(Expire()); }

Routine TimedEffect::Expire() {
    co_await Seconds(seconds);
    // An object that Pools has out must go back there; any other is returned through
    // PoolingSystem.
    if (Pools::Instance().IsSpawned(gameObject)) {
        Pools::Instance().Release(gameObject);
    } else {
        PoolingSystem::Instance()->DestroyItem(gameObject);
    }
}

}  // namespace vorrkal
