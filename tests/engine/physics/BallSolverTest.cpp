#include <gtest/gtest.h>

#include <deque>

#include "engine/physics/detail/Solver.h"

namespace engine::physics {
namespace {

constexpr float kRadius = 0.5f, kSeconds = 0.01f;
constexpr PhysicsMaterial kBouncy{.friction = 0.4f, .bounciness = 0.6f}, kRough{.friction = 0.8f};

struct Crowd {
    float speed, overlap;
    bool isHeld;
};

/// Balls in rows against a still wall and a turning paddle, each contact made by hand. A packed and fast crowd takes
/// all the solver's iterations; a loose and slow one settles before. Free balls also spin and fall on a rough floor.
class BallSolverTest : public testing::TestWithParam<Crowd> {
protected:
    BallSolverTest() {
        const auto [speed, overlap, isHeld] = GetParam();
        for (int i = 0; i < 60; ++i) {
            const float row = float(i / 10), jitter = float(i * 37 % 11) / 100 * overlap;
            Fixture& ball = AddBall({(1 + overlap) * float(i % 10) + jitter, 0.5f, (1 - overlap) * row},
                                    Vec3{std::sin(float(i)) * 2, isHeld ? 0 : -1, 1 - row / 3} * speed);
            // One that has just slid out of another is pushed off its centre until its collider follows.
            if (i % 7 == 0) ball.body->pose.position.x += 0.03f;
            if (!isHeld) ball.body->linearFreedom = Vec3{1};
            if (!isHeld) ball.body->angularVelocity = Vec3{std::cos(float(i)), 1, -1} * speed;
        }
        // One that lands without sliding on the floor, as another rolls into it.
        if (!isHeld) {
            AddBall({20, 0.5f, 0}, {0, -0.3f, 0}).body->linearFreedom = Vec3{1};
            AddBall({20.99f, 0.5f, 0.1f}, {-3, 0, 0}).body->linearFreedom = Vec3{1};
        }
        for (size_t a = 0; a < balls.size(); ++a) {
            for (size_t b = 0; b < a; ++b) Touch(balls[a], balls[b]);
        }
        wall = AddStill({-0.6f, 0.5f, 0}, {});
        paddle = AddStill({10, 0.5f, 2}, {0, 4, 0});
        Fixture& floor = *AddStill({5, -0.5f, 3}, {});
        for (Fixture* ball : balls) {
            if (ball->pose.position.x < 0.1f) Press(*ball, *wall, {1, 0, 0}, overlap);
            if (ball->pose.position.x > 9.3f) Press(*ball, *paddle, {-1, 0, 0}, overlap);
            if (!isHeld) Press(*ball, floor, kUp, overlap);
        }
    }

    Fixture& AddBall(Vec3 position, Vec3 velocity) {
        Body& body = bodies.emplace_back(Body{.pose = {position},
                                              .velocity = velocity,
                                              .linearFreedom = {1, 0, 1},
                                              .inertiaPerMass = Vec3{0.4f * kRadius * kRadius},
                                              .ballRadius = kRadius});
        Fixture& fixture = fixtures.emplace_back(Fixture{.pose = {position}, .body = &body});
        fixture.shape.radius = kRadius;
        fixture.surface.material = &kBouncy;
        balls.push_back(&fixture);
        return fixture;
    }

    Fixture* AddStill(Vec3 position, Vec3 spin) {
        Body& body = bodies.emplace_back(Body{.pose = {position}, .angularVelocity = spin, .isKinematic = true});
        Fixture& fixture = fixtures.emplace_back(Fixture{.pose = {position}, .body = &body});
        fixture.shape.kind = Shape::Kind::Box;
        fixture.surface.material = &kRough;
        return &fixture;
    }

    void Touch(Fixture* a, Fixture* b) {
        const Vec3 apart = a->pose.position - b->pose.position;
        const float depth = 2 * kRadius - Length(apart);
        if (depth < -kSkin) return;
        const Vec3 normal = apart / Length(apart);
        contacts.push_back({a, b, a->pose.position - normal * (kRadius - depth / 2), normal, depth});
    }

    void Press(Fixture& ball, Fixture& other, Vec3 normal, float depth) {
        contacts.push_back({&ball, &other, ball.pose.position - normal * kRadius, normal, depth});
    }

    struct State {
        Vec3 position, velocity, spin;
    };

    /// Solves from the same start each time, and tells where the balls went.
    std::vector<State> Solve(std::span<const Contact> solved) {
        for (size_t i = 0; i < balls.size(); ++i) {
            Body& body = *balls[i]->body;
            if (start.size() < balls.size()) start.push_back({body.pose.position, body.velocity, body.angularVelocity});
            body.pose.position = start[i].position;
            body.velocity = start[i].velocity;
            body.angularVelocity = start[i].spin;
        }
        solver.Solve(solved, {}, kSeconds);
        std::vector<State> end;
        for (Fixture* ball : balls)
            end.push_back({ball->body->pose.position, ball->body->velocity, ball->body->angularVelocity});
        return end;
    }

    std::deque<Body> bodies;
    std::deque<Fixture> fixtures;
    std::vector<Fixture*> balls;
    Fixture *wall = nullptr, *paddle = nullptr;
    std::vector<Contact> contacts;
    std::vector<State> start;
    Solver solver;
};

// A body that is no ball and leaves a floor adds nothing to the crowd, but sends the whole substep to Bullet.
TEST_P(BallSolverTest, BallsGetTheVeryNumbersThatBulletGivesThem) {
    const std::vector<State> own = Solve(contacts);

    Fixture& box = AddBall({50, 0.5f, 0}, {0, 2, 0});
    box.body->ballRadius = 0;
    balls.pop_back();
    contacts.push_back({&box, wall, {50, 0, 0}, kUp, 0});
    const std::vector<State> bullet = Solve(contacts);

    float mostChange = 0;
    for (size_t i = 0; i < balls.size(); ++i) {
        EXPECT_EQ(own[i].position, bullet[i].position) << i;
        EXPECT_EQ(own[i].velocity, bullet[i].velocity) << i;
        EXPECT_EQ(own[i].spin, bullet[i].spin) << i;
        EXPECT_TRUE(!GetParam().isHeld || own[i].velocity.y == 0) << i;
        mostChange = std::max(mostChange, Distance(own[i].velocity, start[i].velocity));
    }
    EXPECT_GT(mostChange, 0.1f * GetParam().speed);
}

INSTANTIATE_TEST_SUITE_P(Physics, BallSolverTest,
                         testing::Values(Crowd{3, 0.05f, true}, Crowd{0.2f, 0, true}, Crowd{3, 0.05f, false},
                                         Crowd{0.2f, 0, false}));

}  // namespace
}  // namespace engine::physics
