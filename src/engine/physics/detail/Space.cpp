/*
 * Keeps the switched-on fixtures in numbered slots and finds them by id or by region. A small
 * sphere is listed only in `spheres`, any other fixture sits in the tree, and Refile moves a
 * sphere into or out of the tree as its radius changes. Slots are used again, so each Add also
 * gives a new serial number, by which Find tells a fixture from an earlier one in its slot.
 */
#include "engine/physics/detail/Space.h"

#include "engine/physics/detail/SphereGrid.h"

namespace engine::physics {

void Space::Add(Fixture& fixture) {
    if (freeSlots.empty()) {
        freeSlots.push_back(int(slots.size()));
        slots.emplace_back();
    }
    fixture.slot = freeSlots.back();
    freeSlots.pop_back();
    slots[size_t(fixture.slot)] = &fixture;
    fixture.serial = ++lastSerial;
    fixture.knowsNearby = false;
    if (fixture.IsSphere()) {
        fixture.sphereIndex = int(spheres.size());
        spheres.push_back(&fixture);
    }
    Refile(fixture);
}

void Space::Remove(Fixture& fixture) {
    if (fixture.leaf) tree.Remove(fixture);
    if (fixture.IsSphere()) RemoveIndexed(spheres, fixture, &Fixture::sphereIndex);
    fixture.nearbyPieces.Forget();
    slots[size_t(fixture.slot)] = nullptr;
    freeSlots.push_back(std::exchange(fixture.slot, -1));
}

void Space::Refile(Fixture& fixture) {
    fixture.placed.Forget();
    if (fixture.IsSphere() && fixture.shape.radius <= SphereGrid::kMaxRadius) {
        // Layers are only ever added, so Within may look through the spheres for nothing but does
        // not miss one.
        gridLayers |= 1u << fixture.surface.layer;
        if (fixture.leaf) tree.Remove(fixture);
    } else if (fixture.leaf) {
        tree.Update(fixture);
    } else {
        tree.Add(fixture);
    }
}

void Space::Place(Body& body) {
    body.PlaceFixtures();
    for (Fixture* fixture : body.fixtures) {
        if (fixture->leaf) tree.Update(*fixture);
    }
}

Fixture* Space::Find(FixtureId id) const {
    Fixture* fixture = slots[size_t(id.slot)];
    return fixture && fixture->serial == id.serial ? fixture : nullptr;
}

std::vector<Fixture*> Space::Within(const Bounds& region, uint32_t mask) {
    const auto isWanted = [&](const Fixture* f) {
        return (mask >> f->surface.layer & 1) && Overlap(f->bounds, region);
    };
    std::vector<Fixture*> found;
    tree.Collect(region, found);
    std::erase_if(found, std::not_fn(isWanted));
    if (mask & gridLayers) {
        for (Fixture* sphere : spheres) {
            // A sphere with a leaf is in the tree, which has been searched already.
            if (isWanted(sphere) && !sphere->leaf) found.push_back(sphere);
        }
    }
    // RemoveIndexed fills a gap with the last sphere, so the list itself is not in order of age.
    std::ranges::sort(found, {}, &Fixture::serial);
    return found;
}

void Space::SetLayersCollide(int a, int b, bool collide) {
    // Both rows change, to keep the matrix symmetric: parting layers 2 and 5 clears bit 5 of row 2
    // and bit 2 of row 5.
    for (const auto& [row, column] : {std::pair{a, b}, std::pair{b, a}}) {
        uint32_t& meets = layerMatrix.at(size_t(row));
        const uint32_t bit = 1u << (column & 31);
        meets = collide ? meets | bit : meets & ~bit;
    }
}

}  // namespace engine::physics
