/*
 * Finds contacts by handing pairs of fixtures to Bullet. Each pair keeps its Bullet algorithm
 * between calls, because the algorithm holds the manifold in which contact points gather. Collide
 * finds or builds the pair, moves both Bullet objects to the fixtures' poses, runs the algorithm
 * and appends the points that are close enough. ForgetIdlePairs drops the pairs that went unused.
 */
#include "engine/physics/detail/PairCollider.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/detail/BulletMath.h"

namespace engine::physics {
namespace {

/// One fixture as Bullet sees it.
struct Side {
    explicit Side(const Fixture& fixture) : source(fixture.shape), shape(source.ToBullet()) {
        object.setCollisionShape(shape.get());
    }
    btCollisionObjectWrapper Wrapped() const {
        return {nullptr, shape.get(), &object, object.getWorldTransform(), -1, -1};
    }

    // A copy, which Fits later compares with the fixture. It stands before `shape`, which is built
    // from it and, for a mesh, points into the triangle tree that this copy keeps alive.
    Shape source;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
};

class Pair {
public:
    Pair(const Fixture& a, const Fixture& b, btCollisionDispatcher& dispatcher)
        : first(a), second(b), dispatcher(dispatcher) {
        const btCollisionObjectWrapper wrappedA = first.Wrapped(), wrappedB = second.Wrapped();
        algorithm = dispatcher.findAlgorithm(&wrappedA, &wrappedB, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    }
    ~Pair() {
        // The algorithm was constructed in memory from the dispatcher, so its destructor is run by
        // hand before that memory goes back.
        algorithm->~btCollisionAlgorithm();
        dispatcher.freeCollisionAlgorithm(algorithm);
    }

    bool Fits(const Fixture& a, const Fixture& b) const { return first.source == a.shape && second.source == b.shape; }

    void Collide(Fixture& a, Fixture& b, std::vector<Contact>& contacts) {
        first.object.setWorldTransform(ToBt(a.pose));
        second.object.setWorldTransform(ToBt(b.pose));
        const btCollisionObjectWrapper wrappedA = first.Wrapped(), wrappedB = second.Wrapped();
        btManifoldResult result(&wrappedA, &wrappedB);
        algorithm->processCollision(&wrappedA, &wrappedB, btDispatcherInfo(), &result);

        manifolds.resize(0);
        algorithm->getAllContactManifolds(manifolds);
        for (int i = 0; i < manifolds.size(); ++i) {
            // Bullet may hold the two bodies swapped. Its normal points from body 1 towards body
            // 0, so the fixtures must follow the manifold's order.
            const bool isInOrder = manifolds[i]->getBody0() == &first.object;
            Append(*manifolds[i], isInOrder ? a : b, isInOrder ? b : a, contacts);
        }
    }

    bool isIdle = false;

private:
    static void Append(const btPersistentManifold& manifold, Fixture& a, Fixture& b, std::vector<Contact>& contacts) {
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold.getContactPoint(i);
            // Distance is positive across a gap: 0.005 is kept, with a depth of -0.005, and 0.02
            // is dropped.
            if (point.getDistance() > kSkin) continue;
            contacts.push_back(
                {&a, &b, FromBt(point.m_positionWorldOnB), FromBt(point.m_normalWorldOnB), -point.getDistance()});
        }
    }

    Side first, second;
    btCollisionDispatcher& dispatcher;
    btCollisionAlgorithm* algorithm;
    btManifoldArray manifolds;
};

/// Bullet's default pools take megabytes; beyond these few entries it turns to the heap.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
    return info;
}

}  // namespace

struct PairCollider::State {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    // Declared last and so destroyed first, while the dispatcher can still take back the
    // algorithms.
    std::map<std::pair<uint32_t, uint32_t>, std::unique_ptr<Pair>> pairs;
};

PairCollider::PairCollider() : state(std::make_unique<State>()) {}
PairCollider::~PairCollider() = default;

void PairCollider::Collide(Fixture& a, Fixture& b, std::vector<Contact>& contacts) {
    // Both orders share one entry: serials 7 and 3 are looked up as {3, 7}.
    if (a.serial > b.serial) return Collide(b, a, contacts);
    std::unique_ptr<Pair>& pair = state->pairs[{a.serial, b.serial}];
    // A changed shape starts a new pair, without the points gathered for the old one.
    if (!pair || !pair->Fits(a, b)) pair = std::make_unique<Pair>(a, b, state->dispatcher);
    pair->isIdle = false;
    pair->Collide(a, b, contacts);
}

void PairCollider::ForgetIdlePairs() {
    // Reads the old mark and sets it in one go. Collide clears it, so a pair goes only if no call
    // used it between two sweeps.
    std::erase_if(state->pairs, [](auto& entry) { return std::exchange(entry.second->isIdle, true); });
}

}  // namespace engine::physics
