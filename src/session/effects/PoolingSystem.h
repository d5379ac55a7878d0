#pragma once

#include "engine/core/Template.h"
#include "foundation/Engine.h"

namespace vorrkal {

struct PoolingItems {
    Template prefab;  ///< Its name is the key.
    int amount = 0;   ///< Made at the start; the system's default when 0.
};

/// The scene's pool of small things that are asked for by name. While the new pool is on, it hands every request to
/// GamePoolManager. Each `Instantiate` gives an active object, or null for an unknown name.
class PoolingSystem : public Component {
public:
    static PoolingSystem* Instance();

    std::vector<PoolingItems> poolingItems;
    int defaultPoolAmount = 10;
    bool poolExpand = true;  ///< Off, a request finds nothing while all of its kind are in use.

    GameObject* InstantiateItem(std::string_view name);
    GameObject* InstantiateItem(std::string_view name, Vec3 position);
    GameObject* InstantiateItem(std::string_view name, Vec3 position, Quat rotation, Transform* parent = nullptr);
    GameObject* InstantiateItem(std::string_view name, Transform& parent);
    GameObject* InstantiateLocalItem(std::string_view name, Vec3 localPosition, Quat localRotation, Transform& parent);
    GameObject* InstantiateLocalItem(std::string_view name, Transform& parent);

    void DestroyItem(GameObject& item, float delay = 0);
    /// Every active one of the system's own.
    void DestroyItem(std::string_view name);

private:
    void OnCreate() override;
    void OnDestroy() override;
    size_t IndexOf(std::string_view name) const;
    GameObject* Take(std::string_view name, const std::function<void(Transform&)>& place);
    GameObject* FreeItem(size_t index);
    GameObject& Grow(size_t index);
    void PutAway(GameObject& item);

    std::vector<std::vector<Ref<GameObject>>> pooledItems;
    bool newPoolEnabled = true;
};

/// Gives its object back to the effect pool a while after each time it was taken.
class TimedEffect : public Component {
public:
    explicit TimedEffect(float seconds) : seconds(seconds) {}

private:
    void OnEnable() override;
    Routine Expire();

    float seconds;
};

}  // namespace vorrkal
