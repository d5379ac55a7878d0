#pragma once

#include <unordered_map>

#include "engine/core/Subject.h"
#include "engine/core/Template.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// Lends out the shadows that suit the current skin.
class ShadowPooling : public Component {
public:
    static ShadowPooling* Instance();

    int poolingAmount = 50;  ///< Kept ready.
    Template ballShadowPrefab, carShadowPrefab;

    Transform& Instantiate();
    void Destroy(Transform* shadow);

private:
    void OnCreate() override;

    Template prefab;
};

/// Keeps one blob shadow under each target, from the level's load on.
class ShadowController : public Component {
public:
    static ShadowController* Instance();

    Vec3 ballShadowOffset, carShadowOffset;  ///< From the target, for a ball of size 1.

    /// A target keeps the shadow it has. It loses it by itself when it is destroyed or goes back to its pool.
    void Add(Transform& target);
    void Add(Transform& target, Transform& shadowParent);
    void Remove(const Transform* target);
    void OnUpdateForBalls();
    size_t Count() const { return shadows.size(); }

private:
    struct Entry {
        const Transform* key;
        Lease<Transform> target, shadow;
    };

    void OnCreate() override;
    void OnDisable() override { placing.End(); }
    Transform& ShadowOf(Transform& target);
    void Place();
    void Drop(size_t index);

    std::vector<Entry> shadows;
    std::unordered_map<const Transform*, size_t> indexes;
    Subscription placing;
    Vec3 offset;
    bool turnsWithTarget = false;  ///< A round shadow has no need to.
};

}  // namespace vorrkal
