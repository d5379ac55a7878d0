/*
 * Passes spawning and releasing on to the shared Pools and keeps the spawned objects under its own
 * transform.
 */
#include "session/balls/GamePoolManager.h"

#include "engine/core/Pools.h"
#include "foundation/Singleton.h"
#include "foundation/events/GameEvents.h"
#include "services/remote/RemoteValues.h"
#include "session/skins/SkinContainer.h"

namespace vorrkal {

GamePoolManager* GamePoolManager::Instance() { return InstanceSlot<GamePoolManager>().Get(); }

void GamePoolManager::OnCreate() {
    // A second instance stops here, before it could subscribe or preload again.
    if (!KeepFirstInstance(*this)) return;
    Bus().Subscribe<GameEvents::OnBeforeSceneReload>(this, &GamePoolManager::DespawnAll);
    if (!RemoteValues::NewPoolEnabled() || ballPreloadAmount <= 0) return;
    for (const Template& ball : SkinContainer::Instance().GetCurrentSkinValue().BallPrefabs)
        PreloadItem(ball, ballPreloadAmount);
}

GameObject& GamePoolManager::SpawnObj(const Template& source) { return Pools::Instance().Spawn(source, &transform); }

GameObject& GamePoolManager::SpawnObj(const Template& source, Vec3 position, Quat rotation) {
    return Pools::Instance().Spawn(source, position, rotation, &transform);
}

void GamePoolManager::DespawnObj(GameObject& object, float delay) {
    Pools& pools = Pools::Instance();
    // A spawned object may have been hung under something else, such as a ball. It comes back here
    // first, so that it isn't lost along with that parent.
    if (pools.IsSpawned(object) && object.transform.Parent() != &transform) object.transform.SetParent(transform);
    pools.Release(object, delay);
}

void GamePoolManager::PreloadItem(const Template& source, int amount) {
    // The copies are all taken out before the release, since one given back in between could be
    // handed out again instead of a new one.
    for (int i = 0; i < amount; ++i) SpawnObj(source);
    DespawnAll();
}

void GamePoolManager::PreloadObjects() {
    for (const auto& [prefab, amount] : preloadPoolObjects) PreloadItem(prefab, amount);
}

void GamePoolManager::DespawnAll() { Pools::Instance().ReleaseAll(); }

}  // namespace vorrkal
