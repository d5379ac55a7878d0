#include "content/art/Colliders.h"
#include "content/items/Catalogue.h"
#include "content/ui/Theme.h"
#include "level/triggers/BallTrigger.h"
#include "session/road/SpawnPoint.h"

namespace vorrkal {
namespace {

/// Unseen, and a unit in size: a level scales it.
template <class Trigger>
void BuildTrigger(GameObject& root) {
    root.Add<BoxCollider>(Vec3{1}, kUp / 2.f).isTrigger = true;
    root.Add<Trigger>();
}

/// On the road, a trap: an open shaft with a striped frame, so that the swarm's loss there is foreseen. A unit in
/// size, like the trigger that it marks.
void BuildTrapdoor(GameObject& root) {
    BuildTrigger<OutSideTrigger>(root);
    using namespace theme;
    constexpr float kFrame = 0.12f;
    Material shaft = look::Surface(kInk, Pattern::Fade, Color::Hex(0x3A3F6B), 1);
    shaft.shading = Shading::Unlit;
    AddModel(root, "Shaft", mesh::Plane(Vec2{1 - kFrame}), shaft, {kUp * 0.02f});
    const Material stripes = look::Surface(kYellow, Pattern::Hazard, kInk, 0.3f);
    for (const float side : {-1.f, 1.f}) {
        AddModel(root, "Frame", mesh::RoundedBox({kFrame, 0.12f, 1}, 0.04f), stripes,
                 {{side * (1 - kFrame) / 2, 0.06f, 0}});
        AddModel(root, "Frame", mesh::RoundedBox({1, 0.12f, kFrame}, 0.04f), stripes,
                 {{0, 0.06f, side * (1 - kFrame) / 2}});
    }
}

}  // namespace

void AddBasicItems() {
    AddItem(100, "ball", [](GameObject& root) { root.Add<SpawnPoint>(); }, {.height = 0.5f, .moves = false});
    AddItem(101, "hole-trigger", BuildTrigger<HoleTrigger>);
    AddItem(102, "outside-trigger", BuildTrapdoor);
}

}  // namespace vorrkal
