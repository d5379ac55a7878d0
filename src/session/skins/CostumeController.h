#pragma once

#include <unordered_map>

#include "engine/core/Subject.h"
#include "engine/core/Template.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// Shows the worn costume on every ball that is added, from a pool of copies. Without one it does nothing.
class CostumeController : public Component {
public:
    /// Null outside the game scene.
    static CostumeController* Instance();

    int poolingAmount = 50;  ///< Copies made up front.

    /// A target that has a costume keeps it.
    void Add(Transform& target);
    void Remove(Transform& target);

private:
    struct Worn {
        Lease<Transform> ball;
        Ref<Transform> costume;
    };

    void OnCreate() override;
    Transform& GetPooled();
    void Release(Transform& costume);
    void Follow();
    void Place(const Worn& worn) const;

    Template prefab;
    Vec3 offset;
    std::vector<Ref<Transform>> freeItems;
    std::unordered_map<const Transform*, Worn> items;
    Subscription following;
};

}  // namespace vorrkal
