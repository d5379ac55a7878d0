#pragma once

#include "engine/physics/detail/Body.h"

struct btDbvt;

namespace engine::physics {

/// Finds fixtures by place. It holds everything but the small spheres, which are too many and too quick for a tree.
class FixtureTree {
public:
    FixtureTree();
    ~FixtureTree();

    void Add(Fixture& fixture);
    void Remove(Fixture& fixture);
    /// Call after the fixture's bounds have changed.
    void Update(Fixture& fixture);
    /// Appends at least the fixtures that overlap `region`, and those that can come to without a change being noted.
    void Collect(const Bounds& region, std::vector<Fixture*>& found);

    bool HasChanged() const { return !changes.empty(); }
    /// Whether Collect may answer differently for `region` than it did at the last ForgetChanges.
    bool HasChangedIn(const Bounds& region) const;
    void ForgetChanges() { changes.clear(); }

private:
    void NoteChange(const Fixture& fixture);

    std::unique_ptr<btDbvt> tree;
    std::vector<Bounds> changes;
    std::vector<const btDbvtNode*> stack;
    int addedSinceBalancing = 0;
};

}  // namespace engine::physics
