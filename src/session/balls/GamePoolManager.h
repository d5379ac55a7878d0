#pragma once

#include "engine/core/Template.h"
#include "foundation/Engine.h"

namespace vorrkal {

struct PreloadPoolObject {
    Template Prefab;
    int PreloadAmount = 0;
};

/// The front of the object pools. It outlives scenes, and takes everything back just before each reload.
class GamePoolManager : public Component {
public:
    static GamePoolManager* Instance();

    int ballPreloadAmount = 0;  ///< Of each template of the current skin, made at the start.
    std::vector<PreloadPoolObject> preloadPoolObjects;

    /// An active child of the manager, at the template's own pose.
    GameObject& SpawnObj(const Template& source);
    GameObject& SpawnObj(const Template& source, Vec3 position, Quat rotation = {});
    /// The same, giving one of its components.
    template <class T, class... Pose>
    T& SpawnObj(const Template& source, Pose... pose) {
        return SpawnObj(source, pose...).template Get<T>();
    }

    /// `delay` is in game seconds. An object that no pool spawned is destroyed.
    void DespawnObj(GameObject& object, float delay = 0);
    void DespawnObj(Component& component, float delay = 0) { DespawnObj(component.gameObject, delay); }
    /// Ends with `DespawnAll`, so it is no call for the middle of a level.
    void PreloadItem(const Template& source, int amount);
    /// The same for every entry of `preloadPoolObjects`.
    void PreloadObjects();
    void DespawnAll();

private:
    void OnCreate() override;
};

}  // namespace vorrkal
