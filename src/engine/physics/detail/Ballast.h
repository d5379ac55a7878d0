#pragma once

#include "engine/physics/detail/Body.h"

namespace engine::physics {

/// An iterative solver cannot make a light chain hold a heavy crowd: it stretches and whips. So the bodies of a
/// chain that is strung between fixed points count as heavier, by as much as presses on them.
class Ballast {
public:
    /// Sets the `ballast` of the links' bodies. `bodies` are all those of the contacts and links, by `solverIndex`.
    void Weigh(std::span<Body* const> bodies, std::span<const Contact> contacts, std::span<Link* const> links,
               float seconds);

private:
    /// Movable bodies that touch or are tied, directly or through others.
    struct Island {
        int parent = 0;
        int anchors = 0;
        float looseMass = 0, strungMass = 0;
    };

    void FindStrung(std::span<Body* const> bodies, std::span<Link* const> links);
    Island& IslandOf(const Body& body);
    void Join(const Body& a, const Body& b);

    std::vector<Island> islands;
    std::vector<Body*> strung;
};

}  // namespace engine::physics
