/*
 * Makes bodies strung between anchors heavier, by the loose mass in their island. `Weigh` groups
 * bodies in a union-find, rebuilt on each call, first by links and then by contacts, and totals
 * the masses once all are joined. Each body's `solverIndex` must be its place in `bodies`.
 */
#include "engine/physics/detail/Ballast.h"

namespace engine::physics {
namespace {

constexpr float kMassPerLoad = 4;  // Lower, and a crowd stretches a chain; higher, and the chain hardly gives.
constexpr float kFadeRate = 1;     // Share lost each second, so that a crowd that comes and goes does not shake it.

void SetBallast(Body& body, float wanted, float seconds) {
    // With nothing wanted, a step of 0.02 seconds takes a ballast of 8 to 7.84, and the fading
    // ends at 1.
    const float ballast = std::max({1.f, wanted, body.ballast * (1 - kFadeRate * seconds)});
    if (ballast > body.ballast) {
        // The added mass brings no momentum.
        body.velocity *= body.ballast / ballast;
        body.angularVelocity *= body.ballast / ballast;
    }
    body.ballast = ballast;
}

}  // namespace

void Ballast::Weigh(std::span<Body* const> bodies, std::span<const Contact> contacts, std::span<Link* const> links,
                    float seconds) {
    islands.clear();
    for (const Body* body : bodies) islands.push_back({.parent = body->solverIndex});
    FindStrung(bodies, links);
    // Joined only after the strung are found, or two touching ropes with one anchor each would
    // count as held twice.
    for (const Contact& contact : contacts) Join(*contact.a->body, *contact.b->body);
    for (const Body* body : bodies) {
        if (body->links.empty()) IslandOf(*body).looseMass += body->mass;
    }
    for (const Body* body : strung) IslandOf(*body).strungMass += body->mass;
    for (Body* body : strung) {
        const Island& island = IslandOf(*body);
        // Loose mass 20 on strung mass 10 asks for 4 × 20 / 10 = 8.
        SetBallast(*body, kMassPerLoad * island.looseMass / island.strungMass, seconds);
    }
}

void Ballast::FindStrung(std::span<Body* const> bodies, std::span<Link* const> links) {
    // Every link is joined before anchors are counted, because `Join` carries no count over to the
    // new root.
    for (const Link* link : links) {
        if (link->other) Join(*link->body, *link->other);
    }
    for (const Link* link : links) {
        if (!link->other || link->other->isKinematic) {
            ++IslandOf(*link->body).anchors;
        } else if (link->body->isKinematic) {
            ++IslandOf(*link->other).anchors;
        }
    }
    strung.clear();
    for (Body* body : bodies) {
        if (IslandOf(*body).anchors >= 2) {
            strung.push_back(body);
        } else {
            body->ballast = 1;
        }
    }
}

Ballast::Island& Ballast::IslandOf(const Body& body) {
    Island* island = &islands[size_t(body.solverIndex)];
    while (island != &islands[size_t(island->parent)]) {
        island->parent = islands[size_t(island->parent)].parent;
        island = &islands[size_t(island->parent)];
    }
    return *island;
}

void Ballast::Join(const Body& a, const Body& b) {
    // Otherwise all that touches one kinematic floor would be a single island.
    if (a.isKinematic || b.isKinematic) return;
    const int root = IslandOf(b).parent;
    IslandOf(a).parent = root;
}

}  // namespace engine::physics
