#include "engine/physics/detail/FixtureTree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/detail/BulletMath.h"

namespace engine::physics {
namespace {

constexpr float kSlack = 0.3f;      // Units that a fixture can move before its leaf must.
constexpr size_t kMaxChanges = 8;   // Further ones are merged into the last.
constexpr int kBottomUpLeaves = 4;  // Balancing groups larger than this from the bottom up is cubic in their size.

btDbvtVolume ToVolume(const Bounds& bounds) { return btDbvtVolume::FromCE(ToBt(bounds.center), ToBt(bounds.extents)); }
Bounds LeafBounds(const Fixture& fixture) {
    return {FromBt(fixture.leaf->volume.Center()), FromBt(fixture.leaf->volume.Extents())};
}

}  // namespace

FixtureTree::FixtureTree() : tree(std::make_unique<btDbvt>()) {}
FixtureTree::~FixtureTree() = default;

void FixtureTree::Add(Fixture& fixture) {
    fixture.leaf = tree->insert(ToVolume(Grown(fixture.bounds, kSlack)), &fixture);
    ++addedSinceBalancing;
    NoteChange(fixture);
}

void FixtureTree::Remove(Fixture& fixture) {
    NoteChange(fixture);
    tree->remove(std::exchange(fixture.leaf, nullptr));
}

void FixtureTree::Update(Fixture& fixture) {
    if (Encloses(LeafBounds(fixture), fixture.bounds)) return;
    // Whoever listed it at its old place must let go as well, since its removal will be noted only at the new one.
    NoteChange(fixture);
    btDbvtVolume volume = ToVolume(Grown(fixture.bounds, kSlack));
    tree->update(fixture.leaf, volume);
    NoteChange(fixture);
}

void FixtureTree::Collect(const Bounds& region, std::vector<Fixture*>& found) {
    // A road is laid in order, which on its own would grow the tree into a list.
    if (addedSinceBalancing > 8 + tree->m_leaves / 4) {
        tree->optimizeTopDown(kBottomUpLeaves);
        addedSinceBalancing = 0;
    }
    const btDbvtVolume volume = ToVolume(region);
    if (tree->m_root) stack.push_back(tree->m_root);
    while (!stack.empty()) {
        const btDbvtNode* node = stack.back();
        stack.pop_back();
        if (!Intersect(node->volume, volume)) continue;
        if (node->isleaf()) {
            found.push_back(static_cast<Fixture*>(node->data));
        } else {
            stack.push_back(node->childs[0]);
            stack.push_back(node->childs[1]);
        }
    }
}

bool FixtureTree::HasChangedIn(const Bounds& region) const {
    return std::ranges::any_of(changes, [&](const Bounds& change) { return Overlap(change, region); });
}

void FixtureTree::NoteChange(const Fixture& fixture) {
    const Bounds bounds = Grown(LeafBounds(fixture), kSlack);  // So that rounding cannot hide it.
    if (changes.size() == kMaxChanges || (!changes.empty() && Overlap(changes.back(), bounds))) {
        changes.back().Encapsulate(bounds);
    } else {
        changes.push_back(bounds);
    }
}

}  // namespace engine::physics
