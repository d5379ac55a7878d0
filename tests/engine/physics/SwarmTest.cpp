/*
 * Sends crowds of physics balls against rails, one another and a jointed chain, and mostly checks
 * bounds on the outcome; only the seeded scene must repeat itself exactly. The throw tests first
 * ask a sphere cast where a ball would hit, then throw a real ball and compare the two. The swarm
 * and chain tests share a fixture that builds the seeded scene and the chain. Where one world
 * serves several rounds, the balls of a round are deactivated before the next, so that they cannot
 * get in its way.
 */
#include "support/PhysicsTest.h"

namespace engine {
namespace {

// Compares each pair once. With fewer than two balls it returns 1e9, which passes any lower bound.
float SmallestGap(const std::vector<Rigidbody*>& balls) {
    std::vector<Vec3> positions;
    for (Rigidbody* ball : balls) positions.push_back(ball->Position());
    float smallest = 1e9f;
    for (size_t i = 0; i < positions.size(); ++i) {
        for (size_t j = 0; j < i; ++j) smallest = std::min(smallest, Distance(positions[i], positions[j]));
    }
    return smallest;
}

// The parameter is the speed of the throw.
class PhysicsThrowTest : public support::PhysicsTest, public testing::WithParamInterface<float> {
protected:
    static constexpr int kThrows = 200;

    /// Throws from the origin's side at the rail, from 8 to 88 degrees right of straight ahead.
    void ExpectTrueBounces(Collider& rail) {
        AddFloor();
        int trueBounces = 0;
        for (int i = 0; i < kThrows; ++i) {
            // Brace initialisers are evaluated left to right, so the random draws come in a fixed
            // order.
            const Vec3 start{Random().Range(-2.f, 2.f), 0.5f, Random().Range(0.f, 3.f)};
            // The sweep stops just short of its end: the last throw, i = 199, goes at 8 + 80 *
            // 0.995 = 87.6 degrees.
            const Vec3 aim = Euler(0, Lerp(8, 88, float(i) / kThrows), 0) * kForward;
            // The cast comes before the ball is added, so it cannot hit the ball it speaks for.
            const auto hit = physics::SphereCast(start, 0.5f, aim);
            ASSERT_TRUE(hit && hit->collider == &rail) << i;

            Rigidbody& ball = AddBall(start, aim * GetParam());
            std::optional<Collision> bounce;
            ball.gameObject.Get<Collider>().CollisionEntered().SubscribeOnce(
                ball, [&](const Collision& collision) { bounce.emplace(collision); });
            // Single steps, so that position and velocity are read right after the step that
            // reported the bounce, before anything else changes them.
            for (int step = 0; step < 200 && !bounce; ++step) RunSteps(1);

            ASSERT_TRUE(bounce) << "throw " << i << " passed through";
            EXPECT_LT(Distance(bounce->point, hit->point), 0.3f) << i;
            // Measured along the normal, so it is negative for a ball on the far side. A ball of
            // the cast's radius may sink in by 0.05 at most.
            EXPECT_GT(glm::dot(ball.Position() - hit->point, hit->normal), 0.45f) << i;
            EXPECT_NEAR(ball.Speed(), GetParam(), 0.01f * GetParam()) << i;
            // A bounce more than 2 degrees off is only counted, not failed: 196 of the 200 have to
            // be true.
            trueBounces += Angle(ball.Velocity(), glm::reflect(aim, hit->normal)) <= 2;
            ball.gameObject.SetActive(false);
        }
        EXPECT_GE(trueBounces, kThrows * 98 / 100);
        RecordProperty("trueBounces", trueBounces);
    }

    /// From (6.5, 0, 0) on, bending left round a positive radius and right round a negative one.
    static std::vector<Vec3> Arc(float radius, float degrees) {
        std::vector<Vec3> foot;
        // Starts 20 degrees early: at radius 30 the rail begins at z = -10.3, well behind the
        // throws, which start from z = 0 to 3. The absolute radius below keeps z growing when a
        // negative radius bends the rail the other way.
        for (float angle = -20; angle <= degrees; angle += 2) {
            foot.push_back(
                {6.5f - radius * (1 - std::cos(Radians(angle))), 0, std::abs(radius) * std::sin(Radians(angle))});
        }
        return foot;
    }
};

TEST_P(PhysicsThrowTest, BouncesOffAStraightRailAsTheCastSaid) {
    std::vector<Vec3> foot;
    // The flattest throw, 8 degrees from x = -2, travels about 60 units in z before it reaches x =
    // 6.5, so the rail has to be long.
    for (float z = -10; z < 100; ++z) foot.push_back({6.5f, 0, z});
    ExpectTrueBounces(AddRail(foot));
}

TEST_P(PhysicsThrowTest, BouncesOffACurvedRailAsTheCastSaid) { ExpectTrueBounces(AddRail(Arc(30, 120))); }

TEST_P(PhysicsThrowTest, MissesNoBallInItsPath) {
    for (int i = 0; i < kThrows; ++i) {
        const Vec3 aim = Euler(0, 1.8f * float(i), 0) * kForward;
        // Runs from one grazing side to the other every 20 throws. Balls of radius 0.5 touch while
        // their centres pass within 1 of each other, so 0.98 is barely a hit.
        const float aside = Lerp(-0.98f, 0.98f, float(i % 20) / 19);
        Rigidbody& target = AddBall(aim * Random().Range(3.f, 5.f) + glm::cross(kUp, aim) * aside);
        target.Sleep();
        // Taken while the target is the only ball about. The optional's value() throws if the cast
        // finds nothing.
        const RaycastHit hit = physics::SphereCast({}, 0.5f, aim).value();
        Rigidbody& ball = AddBall({}, aim * GetParam());
        int hits = 0;
        target.gameObject.Get<Collider>().CollisionEntered().Subscribe(target, [&] { ++hits; });
        RunSteps(12);

        // Two would mean that one contact was reported twice, none that the ball passed through.
        EXPECT_EQ(hits, 1) << "aside " << aside;
        // The push acts along the line of centres, against the normal that faces the thrower. At
        // 0.98 aside only about 0.2 of the speed lies along that line, some 5.6 of 28, hence the
        // low bound on speed below.
        EXPECT_LT(Angle(target.Velocity(), -hit.normal), 4) << "aside " << aside;
        EXPECT_GT(target.Speed(), 2) << "aside " << aside;
        target.gameObject.SetActive(false);
        ball.gameObject.SetActive(false);
    }
}

// At 42 units/s a ball moves most of its width in a single substep.
INSTANTIATE_TEST_SUITE_P(Physics, PhysicsThrowTest, testing::Values(28.f, 42.f, 45.f, 68.f));

class PhysicsSwarmTest : public support::PhysicsTest {
protected:
    // The frozen height is what lets the pop test compare y with 0.5 exactly.
    static constexpr BodySettings kBall{.mass = 1.2f, .drag = 0.7f, .constraints = Constraints::FreezePositionY};

    std::vector<Vec3> PositionsAfterAThousandSteps(uint64_t seed) {
        // The seed has to be set before the restart, which begins the new run with it.
        options.seed = seed;
        Restart();
        AddRoad();
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < 80; ++i) {
            const Vec3 position{Random().Range(-5.f, 5.f), 0.5f, Random().Range(0.f, 20.f)};
            bodies.push_back(&AddBall(position, Random().OnUnitSphere() * 28.f));
        }
        for (int i = 0; i < 5; ++i) {
            GameObject& crate = At({0, 2 + 2 * i, 10});
            crate.Add<BoxCollider>();
            bodies.push_back(&crate.Add<Rigidbody>());
        }
        RunSteps(1000);
        std::vector<Vec3> positions;
        for (Rigidbody* body : bodies) positions.push_back(body->Position());
        return positions;
    }

    /// Links on a line across the road, with a spring at each end.
    static std::vector<Rigidbody*> AddChain(float linkMass) {
        constexpr int kLinks = 14;
        constexpr float kLength = 2 * kHalfRoad / kLinks;
        std::vector<Rigidbody*> links;
        for (int i = 0; i < kLinks; ++i) {
            GameObject& link = At({kLength * (float(i) + 0.5f) - kHalfRoad, 0.5f, 0});
            // Each capsule is 0.3 longer than the spacing of the links, so neighbours overlap and
            // leave no gap at the joints.
            link.Add<CapsuleCollider>(0.25f, kLength + 0.3f, Vec3{}, kRight);
            link.SetLayer(1);
            // Leaves a link free to slide in the plane of the road and to turn about the vertical.
            const Constraints level =
                Constraints::FreezePositionY | Constraints::FreezeRotationX | Constraints::FreezeRotationZ;
            Rigidbody& body = link.Add<Rigidbody>(BodySettings{.mass = linkMass, .drag = 1, .constraints = level});
            // Anchored at the link's left end. links.back() is still the previous link here,
            // because this one is pushed only at the end of the loop.
            if (i > 0) link.Add<SocketJoint>(links.back(), Vec3{-kLength / 2, 0, 0});
            // The springs sit on the outer ends: the left end of the first link and the right end
            // of the last.
            if (i == 0 || i == kLinks - 1)
                link.Add<SpringJoint>(nullptr, Vec3{i ? kLength / 2 : -kLength / 2, 0, 0}).maxStretch = 0.3f;
            links.push_back(&body);
        }
        return links;
    }
};

TEST_F(PhysicsSwarmTest, APopFansOutAndStaysOnTheRoad) {
    AddRoad();
    for (const float power : {0.f, 15.f}) {
        std::vector<Rigidbody*> balls;
        float fastest = 0;
        for (int step = 0; step < 250; ++step) {
            // Two balls a step put all 100 out within 50 steps, which leaves 200 steps to spread.
            // They start at the very same point, so at power 0 only their overlap drives them
            // apart.
            for (int i = 0; i < 2 && balls.size() < 100; ++i) {
                balls.push_back(&AddBall({0, 0.5f, 0}, {}, kBall));
                balls.back()->AddExplosionForce(power, {0, 0.5f, -0.5f}, 10, 0.1f, ForceMode::Impulse);
            }
            RunSteps(1);
            for (const Rigidbody* ball : balls) fastest = std::max(fastest, ball->Speed());
        }

        EXPECT_LT(fastest, power + 8) << power;
        EXPECT_GT(SmallestGap(balls), 0.9f) << power;
        std::array<int, 4> inLane{};
        for (Rigidbody* ball : balls) {
            // Must stay ahead of the lane count: it stops the test before an x beyond the road
            // could index outside the array.
            ASSERT_LT(std::abs(ball->Position().x), kHalfRoad - 0.45f);
            EXPECT_EQ(ball->Position().y, 0.5f);
            // Four lanes of half a kHalfRoad each: x = 0 gives 2, the lane just right of the
            // middle.
            ++inLane[size_t((ball->Position().x + kHalfRoad) / (kHalfRoad / 2))];
            ball->gameObject.SetActive(false);
        }
        EXPECT_THAT(inLane, testing::Each(testing::Ge(12))) << power;
    }
}

TEST_F(PhysicsSwarmTest, TheSameSeedGivesTheSamePositions) {
    const std::vector<Vec3> first = PositionsAfterAThousandSteps(7);
    // The run with seed 8 in between also shows that nothing of one run leaks into the next.
    EXPECT_TRUE(PositionsAfterAThousandSteps(8) != first);
    EXPECT_TRUE(PositionsAfterAThousandSteps(7) == first);
}

struct ChainCase {
    float linkMass;
    int ballCount;
    float speed;
};
class PhysicsChainTest : public PhysicsSwarmTest, public testing::WithParamInterface<ChainCase> {};

TEST_P(PhysicsChainTest, HoldsBallsComesToRestAndGivesWayOnceCut) {
    AddRoad();
    // The balls go on layer 2, so they still meet the links on layer 1, while things on layer 0 do
    // not.
    physics::SetLayersCollide(0, 1, false);
    const std::vector<Rigidbody*> links = AddChain(GetParam().linkMass);
    std::vector<Rigidbody*> balls;
    for (int i = 0; i < GetParam().ballCount; ++i) {
        // Rows of ten from x = -5.4 to 5.4, each 1.1 behind the last. Ball 25 stands in the third
        // row at x = 0.6, z = -5.2.
        const Vec3 position{1.2f * (float(i % 10) - 4.5f), 0.5f, -3 - 1.1f * float(i / 10)};
        balls.push_back(&AddBall(position, {Random().Range(-3.f, 3.f), 0, GetParam().speed}, kBall));
        balls.back()->gameObject.SetLayer(2);
    }

    float widestLink = 0, deepest = 0, lateSpeed = 0;
    for (int step = 0; step < 400; ++step) {
        for (Rigidbody* ball : balls) ball->AddForce(kForward * 2.f, ForceMode::Acceleration);
        RunSteps(1);
        for (size_t i = 1; i < links.size(); ++i) {
            widestLink = std::max(widestLink, Distance(links[i]->Position(), links[i - 1]->Position()));
            // The furthest any link after the first got in the whole run, not where it ended. It
            // serves below as the line no ball may have crossed.
            deepest = std::max(deepest, links[i]->Position().z);
            if (step > 350) lateSpeed = std::max(lateSpeed, links[i]->Speed());
        }
    }

    EXPECT_LT(widestLink, 1.2f);
    EXPECT_GT(deepest, 0.5f);
    EXPECT_LT(deepest, 4);
    EXPECT_LT(lateSpeed, 0.8f);
    EXPECT_EQ(std::ranges::count_if(balls, [&](Rigidbody* ball) { return ball->Position().z > deepest; }), 0);
    EXPECT_GT(SmallestGap(balls), 0.85f);
    for (Rigidbody* ball : balls) ASSERT_LT(std::abs(ball->Position().x), kHalfRoad - 0.4f);

    // The eighth of 14, just right of the middle. Its pointer in links must not be used from here
    // on.
    links[7]->gameObject.Destroy();
    for (int step = 0; step < 100; ++step) {
        // Ten times the push that the whole chain held.
        for (Rigidbody* ball : balls) ball->AddForce(kForward * 20.f, ForceMode::Acceleration);
        RunSteps(1);
    }
    // Whole division: of 10 balls more than 2 must get through, of 300 more than 75.
    EXPECT_GT(std::ranges::count_if(balls, [&](Rigidbody* ball) { return ball->Position().z > deepest; }),
              GetParam().ballCount / 4);
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsChainTest,
                         testing::Values(ChainCase{1, 300, 28}, ChainCase{0.3f, 500, 28}, ChainCase{0.3f, 10, 68},
                                         ChainCase{1, 4, 68}));

}  // namespace
}  // namespace engine
