#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Template.h"

namespace engine {

/// For a component on the root of a pooled object.
class IPoolable {
public:
    /// After the object has been placed and activated.
    virtual void OnSpawn() {}
    /// Before it is deactivated.
    virtual void OnDespawn() {}

protected:
    ~IPoolable() = default;
};

/// One pool for each template, made on first use and without a limit. Released objects survive scene loads.
class Pools : public Object {
public:
    static Pools& Instance();

    /// An active object at the template's own local pose and scale.
    GameObject& Spawn(const Template& source, Transform* parent = nullptr);
    /// The same, at a world pose.
    GameObject& Spawn(const Template& source, Vec3 position, Quat rotation, Transform* parent = nullptr);

    /// Takes the object back, wherever it hangs, and ends its leases. Does nothing if it is back already, and
    /// destroys an object that no pool spawned. A delayed release counts game time and belongs to this use only.
    void Release(GameObject& object, float delaySeconds = 0);
    /// In the order they were spawned.
    void ReleaseAll();
    bool IsSpawned(const GameObject& object) const;

private:
    struct Pool {
        std::vector<Ref<GameObject>> idle;
        Vec3 position, scale;
        Quat rotation;
    };
    struct Clone {
        Ref<GameObject> object;
        Pool* pool = nullptr;
        uint64_t spawnNumber = 0;  ///< 0 while it is idle.
    };

    GameObject& Take(const Template& source, Transform* parent);
    GameObject& Grow(Pool& pool, const Template& source);
    static GameObject& Activate(GameObject& object);
    static void EndLeases(GameObject& object);
    Transform& Shelf();

    std::unordered_map<std::string, Pool> pools;
    std::unordered_map<const GameObject*, Clone> clones;
    uint64_t spawnCount = 0;
    Ref<GameObject> shelf;
};

}  // namespace engine
