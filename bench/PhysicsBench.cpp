// One physics step of N held balls that bounce about a closed road: straight on Bullet, and through the engine.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <deque>

#include "engine/Core.h"
#include "engine/Physics.h"

namespace {

using namespace engine;

constexpr float kRadius = 0.5f;
constexpr float kMass = 1.2f;
constexpr float kSpeed = 20;
// Stepped untimed after each build, so that the timed steps see balls that have already left their
// tidy rows.
constexpr int kWarmUpSteps = 50;
constexpr int kStepsPerScene = 200;  // Perfectly bouncy crowds slowly gain speed, so the scene is built anew.

/// The scene that both sides build.
struct Road {
    struct Block {
        Vec3 center, size;
    };
    struct Ball {
        Vec3 position, velocity;
    };

    explicit Road(int ballCount) {
        constexpr float kWidth = 12.5f, kRail = 0.5f, kRowGap = 2;
        constexpr int kColumns = 8;
        // Integer division counts the full rows, and two more row gaps leave room at the ends. For
        // 300 balls that is 300 / 8 + 2 = 39 rows, so 78 long, with the last row at 76.
        const float length = kRowGap * float(ballCount / kColumns + 2);
        floor = {{0, -0.5f, length / 2}, {kWidth, 1, length}};
        for (const float side : {-1.f, 1.f}) {
            // Half a rail beyond the floor's edge: centres at x = ±6.5 put the inner faces at
            // ±6.25, flush with the floor. The end rails are wider by two rail widths, which
            // closes the corners.
            rails.push_back({{side * (kWidth + kRail) / 2, 1, length / 2}, {kRail, 2, length}});
            rails.push_back({{0, 1, (length + side * (length + kRail)) / 2}, {kWidth + 2 * kRail, 2, kRail}});
        }
        // The fixed seed gives equal ball counts equal directions, so that the bare and the engine
        // runs start from the same crowd.
        RandomGenerator random(1);
        for (int i = 0; i < ballCount; ++i) {
            // Columns run from x = -5.25 to 5.25. Centres 1.5 apart leave 0.5 between balls of
            // radius 0.5, so none start out overlapping.
            const Vec3 position{1.5f * (float(i % kColumns) - 3.5f), kRadius, kRowGap * float(i / kColumns + 1)};
            balls.push_back({position, Euler(0, random.Range(0.f, 360.f), 0) * kForward * kSpeed});
        }
    }

    Block floor;
    std::vector<Block> rails;
    std::vector<Ball> balls;
};

class BareScene {
public:
    explicit BareScene(const Road& road) {
        // Bullet multiplies the restitutions of two touching bodies, so 0 here keeps the floor
        // from bouncing balls whose own value is 1, while the rails stay perfectly bouncy.
        AddBlock(road.floor).setRestitution(0);
        for (const Road::Block& rail : road.rails) AddBlock(rail);
        for (const Road::Ball& ball : road.balls) {
            btRigidBody& body = AddBody(sphere, kMass, ball.position);
            // No linear motion along y: gravity and contacts cannot lift or sink a ball, which
            // stays touching the floor's top at y = 0.
            body.setLinearFactor({1, 0, 1});
            body.setLinearVelocity(ToBt(ball.velocity));
        }
    }

    void Step() {
        // With a maximum of 0 substeps, Bullet advances by exactly the time it is given, with no
        // clock of its own. Two halves make up one physics step.
        for (int substep = 0; substep < 2; ++substep) world.stepSimulation(kPhysicsStepSeconds / 2, 0);
    }

    float TotalSpeed() const {
        float total = 0;
        // The floor and rails are in this list too, but they are static and add 0.
        for (const btRigidBody& body : bodies) total += body.getLinearVelocity().length();
        return total;
    }

private:
    static btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }

    btRigidBody& AddBlock(const Road::Block& block) {
        // Bullet takes half extents, hence the division, and a mass of 0 makes the body static.
        return AddBody(boxes.emplace_back(ToBt(block.size / 2.f)), 0, block.center);
    }

    btRigidBody& AddBody(btCollisionShape& shape, float mass, Vec3 position) {
        btVector3 inertia;
        shape.calculateLocalInertia(mass, inertia);
        btRigidBody& body = bodies.emplace_back(mass, nullptr, &shape, inertia);
        // There is no motion state to supply a pose, so it is set here, before the body joins the
        // world, which works out its bounds from the pose on adding.
        body.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
        body.setFriction(0);
        body.setRestitution(1);
        world.addRigidBody(&body);
        return body;
    }

    btSphereShape sphere{kRadius};
    // Bodies point to their shapes and the world points to the bodies. A deque keeps its elements
    // in place as it grows at the end; a vector would move them and leave those pointers dangling.
    std::deque<btBoxShape> boxes;
    std::deque<btRigidBody> bodies;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared last so that it is destroyed first: its destructor still visits the bodies and uses
    // the broadphase and dispatcher.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

/// Besides the bare scene's work, each ball hears its contacts, is put at the road's height, and has its transform set.
class EngineScene {
public:
    explicit EngineScene(const Road& road) {
        Time::SetScale(kPhysicsStepSeconds / kFrameSeconds);  // One step in each frame.
        AddBlock(road.floor).isFloor = true;
        for (const Road::Block& rail : road.rails) AddBlock(rail).material = kBouncy;
        for (const Road::Ball& ball : road.balls) AddBall(ball);
    }

    void Step() {
        // 0.5 on even frames and 0.501 on odd ones, so that the height asked for changes from one
        // frame to the next.
        const float height = kRadius + 0.001f * float(Time::FrameCount() % 2);
        for (Rigidbody* body : bodies) body->MovePosition(WithY(body->Position(), height));
        app.Frame();
    }

    float TotalSpeed() const {
        float total = 0;
        for (const Rigidbody* body : bodies) total += body->Speed();
        return total;
    }

protected:
    static constexpr PhysicsMaterial kBouncy{.friction = 0, .bounciness = 1};

    static Collider& AddBlock(const Road::Block& block) {
        return GameObject::Create("Block").Add<BoxCollider>(block.size, block.center);
    }

    void AddBall(const Road::Ball& ball) {
        GameObject& object = GameObject::Create("Ball");
        object.transform.SetPosition(ball.position);
        bodies.push_back(
            &object.Add<Rigidbody>(BodySettings{.mass = kMass, .constraints = Constraints::FreezePositionY}));
        bodies.back()->SetVelocity(ball.velocity);
        Collider& collider = object.Add<SphereCollider>(kRadius);
        collider.material = kBouncy;
        collider.CollisionEntered().Subscribe(object, [this] { ++notices; });
    }

    // As a member it exists before the constructor's body runs, which sets the time scale and
    // creates the objects.
    Application app{AppOptions{}};
    std::vector<Rigidbody*> bodies;
    int64_t notices = 0;
};

/// In each step a tenth of the balls also leave and come back, as through a pool, and another tenth change their layer.
class ChurningScene : public EngineScene {
public:
    using EngineScene::EngineScene;

    // Hides the base's Step rather than overriding it; Run calls it through the concrete type, so
    // this one is chosen.
    void Step() {
        // At frame 23 with 1000 balls, balls 3, 13 ... 993 leave and return, and 4, 14 ... 994
        // change layer. The bound keeps i + 1 valid, so a remainder of 9 stops at 989.
        for (size_t i = size_t(Time::FrameCount() % 10); i + 1 < bodies.size(); i += 10) {
            // Read before the ball is switched off and set again afterwards, so that it goes on at
            // the same speed whatever the switch does to the body.
            const Vec3 velocity = bodies[i]->Velocity();
            bodies[i]->gameObject.SetActive(false);
            bodies[i]->gameObject.SetActive(true);
            bodies[i]->SetVelocity(velocity);
            // Swaps layers 0 and 1, so it needs a ball that starts in one of them.
            bodies[i + 1]->gameObject.SetLayer(1 - bodies[i + 1]->gameObject.Layer());
        }
        EngineScene::Step();
    }
};

template <class Scene>
void Run(benchmark::State& state) {
    const Road road(int(state.range(0)));
    std::optional<Scene> scene;
    int steps = 0;
    for (auto _ : state) {
        // True at steps 0, 200, 400 and so on. The first pass therefore fills the optional before
        // anything uses it, and emplace destroys the old scene before building the next.
        if (steps++ % kStepsPerScene == 0) {
            state.PauseTiming();
            scene.emplace(road);
            for (int i = 0; i < kWarmUpSteps; ++i) scene->Step();
            state.ResumeTiming();
        }
        scene->Step();
    }
    // A scene that had slowed down would be cheap for the wrong reason.
    state.counters["mean_speed"] = scene->TotalSpeed() / float(state.range(0));
}

void BareBullet(benchmark::State& state) { Run<BareScene>(state); }
void EnginePhysics(benchmark::State& state) { Run<EngineScene>(state); }
void EnginePhysicsChurn(benchmark::State& state) { Run<ChurningScene>(state); }

BENCHMARK(BareBullet)->Arg(300)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(EnginePhysics)->Arg(300)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

// EnginePhysics also runs with 1000 balls, so the difference between the two is the cost of the
// churn.
BENCHMARK(EnginePhysicsChurn)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
