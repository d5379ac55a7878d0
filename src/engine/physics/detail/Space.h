#pragma once

#include "engine/physics/detail/FixtureTree.h"

namespace engine::physics {

/// Names a fixture for as long as it stays in the space.
struct FixtureId {
    int slot = -1;
    uint32_t serial = 0;

    explicit FixtureId(const Fixture& fixture) : slot(fixture.slot), serial(fixture.serial) {}
};

/// Every fixture that is switched on, and which layers meet.
class Space {
public:
    Space() { layerMatrix.fill(~0u); }

    void Add(Fixture& fixture);
    void Remove(Fixture& fixture);
    /// Call after the fixture's shape, place or layer has changed.
    void Refile(Fixture& fixture);
    /// Brings the body's fixtures to where it now is.
    void Place(Body& body);

    /// Null once the fixture has been removed.
    Fixture* Find(FixtureId id) const;
    /// The fixtures on the layers of `mask` whose bounds overlap `region`, oldest first.
    std::vector<Fixture*> Within(const Bounds& region, uint32_t mask);

    void SetLayersCollide(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const { return layerMatrix[size_t(a)] >> b & 1; }
    /// The layers that `layer` collides with, as a mask.
    uint32_t LayersMeeting(int layer) const { return layerMatrix[size_t(layer)]; }

    /// With a null for each slot that is free.
    const std::vector<Fixture*>& Slots() const { return slots; }
    const std::vector<Fixture*>& Spheres() const { return spheres; }
    FixtureTree& Tree() { return tree; }

private:
    std::vector<Fixture*> slots;
    std::vector<int> freeSlots;
    std::vector<Fixture*> spheres;
    FixtureTree tree;
    std::array<uint32_t, 32> layerMatrix;
    uint32_t gridLayers = 0;  ///< Every layer that a small sphere has been on.
    uint32_t lastSerial = 0;
};

/// Takes `item` out of a list in which each item keeps its own place in the member `index`.
template <class T>
void RemoveIndexed(std::vector<T*>& list, T& item, int T::*index) {
    list[size_t(item.*index)] = list.back();
    list.back()->*index = item.*index;
    list.pop_back();
    item.*index = -1;
}

}  // namespace engine::physics
