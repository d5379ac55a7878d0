#include "content/art/Colliders.h"
#include "content/items/Catalogue.h"
#include "level/data/BallTrigger.h"
#include "session/road/SpawnPoint.h"

namespace vorrkal {
namespace {

/// Unseen, and a unit in size: a level scales it.
template <class Trigger>
void BuildTrigger(GameObject& root) {
    root.Add<BoxCollider>(Vec3{1}, kUp / 2.f).isTrigger = true;
    root.Add<Trigger>();
}

}  // namespace

void AddBasicItems() {
    AddItem(100, "ball", [](GameObject& root) { root.Add<SpawnPoint>(); }, {.height = 0.5f, .moves = false});
    AddItem(101, "hole-trigger", BuildTrigger<HoleTrigger>);
    AddItem(102, "outside-trigger", BuildTrigger<OutSideTrigger>);
}

}  // namespace vorrkal
