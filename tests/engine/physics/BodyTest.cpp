/*
 * Tests bodies, colliders, triggers, joints, pools and queries by building small scenes and
 * running fixed physics steps or whole frames. The expected numbers follow from a step of 0.02
 * seconds and balls of radius 0.5. Components are set up first, then steps carry forces, contacts
 * and notices through the scene, and the checks read velocities, positions or the notices heard.
 * Several tests share one scene between cases and keep the cases apart by distance.
 */
#include "engine/core/Pools.h"
#include "engine/physics/Ragdoll.h"
#include "support/PhysicsTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Prints the vector on failure. The bound is inclusive, so a tolerance of 0 asks for an exact
// match.
MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return Distance(arg, expected) <= tolerance;
}

/// Writes down its notices; a run of stays counts as one.
class Ear : public Component {
public:
    std::vector<std::string> heard;

private:
    void Note(const std::string& notice) {
        // Only a repeated stay is dropped, of either kind. Two enters in a row are both kept, so a
        // doubled notice fails an exact comparison.
        if (heard.empty() || heard.back() != notice || !notice.ends_with("stay")) heard.push_back(notice);
    }
    void OnCollisionEnter(const Collision&) override { Note("enter"); }
    void OnCollisionStay(const Collision&) override { Note("stay"); }
    void OnCollisionExit(const Collision&) override { Note("exit"); }
    void OnTriggerEnter(Collider&) override { Note("trigger enter"); }
    void OnTriggerStay(Collider&) override { Note("trigger stay"); }
    void OnTriggerExit(Collider&) override { Note("trigger exit"); }
};

class PhysicsBodyTest : public support::PhysicsTest {
protected:
    // A mass other than 1 is what tells the modes that divide by mass from those that do not.
    static constexpr BodySettings kWeightless{.mass = 2, .useGravity = false};

    static Collider& AddTrigger(Vec3 position, Vec3 size = Vec3{2}) {
        Collider& trigger = At(position).Add<BoxCollider>(size);
        trigger.isTrigger = true;
        return trigger;
    }
};

TEST_F(PhysicsBodyTest, ForcesActByTheirModeAndDragDivides) {
    // A push of 10 on mass 2 gives 10 / 2 * 0.02 = 0.1 as a force, 10 * 0.02 = 0.2 as an
    // acceleration, 10 / 2 = 5 as an impulse and 10 as a change of velocity.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.1f},
                                                 {ForceMode::Acceleration, 0.2f},
                                                 {ForceMode::Impulse, 5},
                                                 {ForceMode::VelocityChange, 10}};
    for (const auto& [mode, speed] : cases) {
        Rigidbody& ball = AddBall({0, speed * 100, 0}, {}, kWeightless);
        ball.AddForce(kRight * 10.f, mode);
        // More than one step, to show that a force acts during a single step and is then used up.
        RunSteps(3);
        EXPECT_NEAR(ball.Velocity().x, speed, 1e-4f);
        ball.SetDrag(5);
        RunSteps(1);
        // The speed is divided by 1 + 5 * 0.02 = 1.1 and not multiplied by 0.9, so 5 becomes 4.545
        // and not 4.5.
        EXPECT_NEAR(ball.Velocity().x, speed / 1.1f, 1e-4f);
    }
}

TEST_F(PhysicsBodyTest, AnExplosionFadesWithDistanceAndScattersFromItsCentre) {
    const auto blast = [](Vec3 position) {
        Rigidbody& ball = AddBall(position, {}, kWeightless);
        ball.AddExplosionForce(20, {}, 10, 0, ForceMode::Impulse);
        // Read without a step in between: an impulse changes the velocity at once.
        return ball.Velocity();
    };
    // Halfway out of a radius of 10 half of the push is left: 20 * (1 - 5 / 10) / 2 = 5. Distance
    // counts to the ball's centre.
    EXPECT_THAT(blast({5, 0, 0}), IsNear(Vec3(5, 0, 0), 1e-4f));
    EXPECT_THAT(blast({11, 0, 0}), IsNear(Vec3(), 0));
    // At the very centre there is no direction away from it. The ball still gets the full 20 / 2 =
    // 10, and two such balls must leave in clearly different directions.
    const Vec3 first = blast({}), second = blast({});
    EXPECT_NEAR(Length(first), 10, 1e-3f);
    EXPECT_GT(Angle(first, second), 30);
}

TEST_F(PhysicsBodyTest, EveryShapeLandsOnEveryFloorSleepsAndFallsWhenItGoes) {
    Collider& box = AddFloor();
    Collider& mesh = At({200, 0, 0})
                         .Add<MeshCollider>(std::vector<Vec3>{{-9, 0, -9}, {-9, 0, 9}, {20, 0, 9}, {20, 0, -9}},
                                            std::vector<uint32_t>{0, 1, 2, 0, 2, 3});
    std::vector<Rigidbody*> bodies;
    for (const float x : {0.f, 200.f}) {
        for (int i = 0; i < 4; ++i) bodies.push_back(&At({x + 4 * float(i), 2, 0}).Add<Rigidbody>());
        // Picks from the four bodies added last, so the same indices serve for both floors.
        const auto object = [&](size_t i) -> GameObject& { return bodies[bodies.size() - 4 + i]->gameObject; };
        object(0).Add<SphereCollider>();
        object(1).Add<BoxCollider>();
        // Lying on its side, the capsule rests at its radius, so that every shape here shares the
        // expected height of 0.5.
        object(2).Add<CapsuleCollider>(0.5f, 2, Vec3{}, kRight);
        // The colliders sit on children and the body on their parent, which makes one body out of
        // two boxes.
        for (const float side : {-1.f, 1.f}) object(3).AddChild("Foot").Add<BoxCollider>(Vec3{1}, kRight * side);
    }
    RunSteps(250);
    for (Rigidbody* body : bodies) {
        EXPECT_NEAR(body->transform.Position().y, 0.5f, 0.05f) << body->Position().x;
        EXPECT_TRUE(body->IsSleeping()) << body->Position().x;
    }
    // The floors go in two ways, one disabled and one made a trigger. Either must wake the
    // sleepers, which then fall about 4.9 in the 50 steps.
    box.SetEnabled(false);
    mesh.isTrigger = true;
    RunSteps(50);
    for (Rigidbody* body : bodies) EXPECT_LT(body->Position().y, -3) << body->Position().x;
}

TEST_F(PhysicsBodyTest, AHeldBallRollsIsDrawnEvenlyAndFollowsItsHeight) {
    AddFloor();
    Rigidbody& ball = AddBall({0, 0.5f, 0}, kForward * 3.f);
    RunFrames(6);
    for (int frame = 0; frame < 12; ++frame) {
        const Vec3 position = ball.transform.Position();
        const Quat rotation = ball.transform.Rotation();
        // Height and scale are changed in every frame to show that neither disturbs the even
        // motion or the rolling.
        ball.MovePosition(WithY(ball.Position(), 0.3f));
        ball.transform.SetLocalScale(1 + 0.001f * float(frame));
        RunFrames(1);
        // A frame is 1/60 second and so does not line up with the steps, yet each must show the
        // same advance: 3 / 60 = 0.05.
        EXPECT_NEAR(ball.transform.Position().z - position.z, 0.05f, 1e-3f);
        // Rolling 0.05 on a radius of 0.5 turns the ball by 0.1 radians about the right axis.
        EXPECT_LT(Angle(ball.transform.Rotation(), AngleAxis(Degrees(0.1f), kRight) * rotation), 0.3f);
    }
    // Lower than the 0.5 at which a free ball rests: the floor does not lift a ball whose height
    // is held.
    EXPECT_FLOAT_EQ(ball.transform.Position().y, 0.3f);

    ball.transform.SetPosition({5, 3, 50});
    // Moving the transform moves the body without waiting for a step.
    EXPECT_THAT(ball.Position(), IsNear(Vec3(5, 3, 50), 1e-4f));
    ball.SetConstraints(Constraints::None);
    RunSteps(100);
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsBodyTest, AFreeBallRollsOverTheSeamsOfATiledFloor) {
    // Sixty tiles reach to z = 119, while 200 steps at no more than 20 cover at most 80, so the
    // ball stays on them.
    for (float z = 0; z < 120; z += 2) At({0, -0.5f, z}).Add<BoxCollider>(Vec3{4, 1, 2});
    Rigidbody& ball = AddBall({0, 0.5f, 0}, kForward * 20.f, {.angularDrag = 0});
    for (int step = 0; step < 200; ++step) {
        RunSteps(1);
        ASSERT_NEAR(ball.Position().y, 0.5f, 0.02f) << step;
    }
    // The ball starts by sliding. Friction trades speed for spin until it rolls, which leaves a
    // solid ball 5/7 of its speed, about 14.3. From then on spin times radius equals speed.
    EXPECT_NEAR(ball.Velocity().z, 20.f * 5 / 7, 0.3f);
    EXPECT_NEAR(ball.AngularVelocity().x * 0.5f, ball.Velocity().z, 0.1f);
}

TEST_F(PhysicsBodyTest, SwitchesDecideWhetherABallMeetsAWall) {
    physics::SetLayersCollide(3, 0, false);
    struct Case {
        std::function<void(Rigidbody& ball, Collider& wall)> change;
        float finalSpeed;
    };
    // The plain wall stops the ball. Bounciness of 1 on the wall alone returns half the speed, as
    // the average of 1 and the ball's 0 would, while the bouncy material returns all of it.
    const Case cases[] = {
        {[](Rigidbody&, Collider&) {}, 0},
        {[](Rigidbody&, Collider& wall) { wall.material = kBouncy; }, -10},
        {[](Rigidbody&, Collider& wall) { wall.material.bounciness = 1; }, -5},
        {[](Rigidbody& ball, Collider&) { ball.gameObject.SetLayer(3); }, 10},
        {[](Rigidbody&, Collider& wall) { wall.SetEnabled(false); }, 10},
        {[](Rigidbody&, Collider& wall) { wall.isTrigger = true; }, 10},
        {[](Rigidbody&, Collider& wall) { wall.transform.SetLocalScale(0.1f); }, 10},
        {[](Rigidbody& ball, Collider&) { ball.gameObject.Get<Collider>().SetEnabled(false); }, 10},
    };
    float x = 0;
    for (const Case& test : cases) {
        x += 10;
        // One unit off the wall's middle, so that the wall shrunk to a tenth, reaching only 0.2 to
        // each side, is missed by a ball whose edge is at 0.5.
        Rigidbody& ball = AddBall({x + 1, 0, 0}, kForward * 10.f);
        Collider& wall = At({x, 0, 3}).Add<BoxCollider>(Vec3{4, 2, 1});
        // The change comes while the ball is already under way, so it must take effect on
        // colliders that are in use.
        RunSteps(2);
        test.change(ball, wall);
        RunSteps(25);
        EXPECT_NEAR(ball.Velocity().z, test.finalSpeed, 0.01f) << "case " << x / 10;
    }
}

TEST_F(PhysicsBodyTest, MovedCollidersPushSleepingBalls) {
    for (const bool hasBody : {false, true}) {
        const float x = hasBody ? 20 : 0;
        Rigidbody& ball = AddBall({x, 0, 2});
        ball.Sleep();
        GameObject& pusher = At({x, 0, 0});
        pusher.AddChild("Blade").Add<BoxCollider>();
        if (hasBody) pusher.Add<Rigidbody>(BodySettings{.isKinematic = true});
        for (int step = 0; step < 30; ++step) {
            pusher.transform.Translate(kForward * 0.1f);
            RunSteps(1);
        }
        // The blade's front ends at 3 + 0.5, which puts the ball's centre at 4. The push of 0.1
        // per step is a speed of 5, and the ball has to take it on though nothing but the
        // collider's transform moved.
        EXPECT_GT(ball.Position().z, 3.95f);
        EXPECT_NEAR(ball.Velocity().z, 5, 0.1f);
    }
}

TEST_F(PhysicsBodyTest, ContactsAreToldPerColliderAndToTheBody) {
    GameObject& wall = At({0, 0, 3});
    wall.Add<Rigidbody>(BodySettings{.isKinematic = true});
    // Sits on the body while the colliders are on its children, so it hears what any of them
    // touches.
    const Ear& ear = wall.Add<Ear>();
    Collider& struck = wall.AddChild("Struck").Add<BoxCollider>();
    Collider& spared = wall.AddChild("Spared").Add<BoxCollider>(Vec3{1}, kRight * 5.f);
    Rigidbody& ball = AddBall({}, kForward * 10.f);
    int hits = 0;
    // Belongs to the same body but is never touched, so a contact must not be passed on to it.
    spared.CollisionEntered().Subscribe(wall, [&] { ADD_FAILURE(); });
    struck.CollisionEntered().Subscribe(wall, [&](const Collision& collision) {
        ++hits;
        EXPECT_EQ(&collision.gameObject, &ball.gameObject);
        // The struck box is centred at 3 with its face at 2.5, so the ball's centre is at 2 when
        // they meet. The relative velocity is the one from before the impact, though the wall
        // stops the ball.
        EXPECT_THAT(collision.point, IsNear(Vec3(0, 0, 2.5f), 0.02f));
        EXPECT_THAT(ball.transform.Position(), IsNear(Vec3(0, 0, 2), 0.02f));
        EXPECT_THAT(collision.normal, IsNear(kForward, 1e-3f));
        EXPECT_THAT(collision.relativeVelocity, IsNear(kForward * 10.f, 1e-3f));
    });
    RunSteps(80);
    EXPECT_TRUE(ball.IsSleeping());
    // The ball is asleep against the wall by now. Giving it a velocity must wake it, and leaving
    // brings the one exit.
    ball.SetVelocity(kForward * -10.f);
    RunSteps(5);
    EXPECT_EQ(hits, 1);
    EXPECT_THAT(ear.heard, ElementsAre("enter", "stay", "exit"));
}

TEST_F(PhysicsBodyTest, TriggersNoticePassersKinematicBodiesAndBallsSpawnedInside) {
    const Ear& thin = AddTrigger({0, 0, 5}, {2, 2, 0.05f}).gameObject.Add<Ear>();
    // At 68 the ball covers 1.36 per step, more than the 1.05 over which it overlaps the thin
    // trigger, so it can be found inside after one step at most.
    const Ear& fastBall = AddBall({}, kForward * 68.f).gameObject.Add<Ear>();
    const Ear& visited = AddTrigger({10, 0, 0}).gameObject.Add<Ear>();
    const Ear& nest = AddTrigger({20, 0, 0}).gameObject.Add<Ear>();
    GameObject& visitor = At({10, 0, -3});
    visitor.Add<CapsuleCollider>(0.5f, 2);
    visitor.Add<Rigidbody>(BodySettings{.isKinematic = true});
    RunSteps(2);
    // Put to sleep inside the trigger, it must be noticed without ever moving in.
    AddBall({20, 0, 0}).Sleep();
    for (int step = 0; step < 20; ++step) {
        visitor.transform.Translate(kForward * 0.3f);
        RunSteps(1);
    }
    // Entering and leaving must both be told, while a stay in between is left open.
    EXPECT_THAT(thin.heard, testing::IsSupersetOf({"trigger enter", "trigger exit"}));
    EXPECT_EQ(fastBall.heard, thin.heard);
    // The visitor moves from z = -3 to 3 and touches the trigger only between -1.5 and 1.5, so it
    // passes through all three stages.
    EXPECT_THAT(visited.heard, ElementsAre("trigger enter", "trigger stay", "trigger exit"));
    EXPECT_THAT(nest.heard, ElementsAre("trigger enter", "trigger stay"));
}

TEST_F(PhysicsBodyTest, APooledBallCanBeReleasedInANoticeAndComesBackWithoutAPast) {
    const Template ball("Ball", [](GameObject& root) {
        root.Add<Rigidbody>(kHeld);
        root.Add<SphereCollider>();
    });
    int entries = 0;
    // Two triggers lie in the same place and each would release the ball.
    for (int i = 0; i < 2; ++i) {
        AddTrigger({}).TriggerEntered().Subscribe(Owner::None(), [&](Collider& other) {
            ++entries;
            Pools::Instance().Release(other.gameObject);
        });
    }
    for (int use = 1; use <= 3; ++use) {
        Rigidbody& body = Pools::Instance().Spawn(ball, {0, 0, -0.5f}, {}).Get<Rigidbody>();
        // The last use left the ball moving, so a speed of 0 shows that the pool hands it out
        // without its old motion.
        EXPECT_EQ(body.Speed(), 0);
        EXPECT_THAT(body.Position(), IsNear(Vec3(0, 0, -0.5f), 0));
        body.SetVelocity(kForward);
        RunSteps(3);
        // One entry per use: after the first trigger has released the ball, the second must not
        // report it.
        EXPECT_EQ(entries, use);
    }
}

TEST_F(PhysicsBodyTest, ARagdollFallsInOnePieceWithinItsLimits) {
    AddFloor();
    std::vector<Rigidbody*> limbs;
    GameObject* limb = &At({0, 3, 0});
    for (int i = 0; i < 4; ++i) {
        limb->Add<CapsuleCollider>(0.2f, 1);
        Rigidbody& body = limb->Add<Rigidbody>(BodySettings{.isKinematic = true});
        // The list still ends with the limb below, because the new one is added afterwards. The
        // anchor is the lower end of this capsule, which meets the upper end of that limb.
        if (i > 0) limb->Add<SocketJoint>(limbs.back(), kUp * -0.5f).swingDegrees = 30;
        limbs.push_back(&body);
        limb = &limb->AddChild("Limb");
        limb->transform.SetLocalPosition(kUp);
    }
    RunSteps(5);
    // All limbs are held until the chain is complete, then set free together.
    for (Rigidbody* body : limbs) body->SetKinematic(false);
    limbs.back()->AddForce({6, 0, 2}, ForceMode::Impulse);
    RunSteps(300);
    for (size_t i = 1; i < limbs.size(); ++i) {
        const Transform &upper = limbs[i]->transform, &lower = limbs[i - 1]->transform;
        EXPECT_THAT(upper.TransformPoint(kUp * -0.5f), IsNear(lower.TransformPoint(kUp * 0.5f), 0.05f));
        // The swing limit of 30 plus 5 for the give of the solver.
        EXPECT_LT(Angle(upper.Up(), lower.Up()), 35);
        // Each limb lies flat, so its centre is one capsule radius above the floor.
        EXPECT_NEAR(upper.Position().y, 0.2f, 0.1f);
    }
}

TEST_F(PhysicsBodyTest, AStandingRagdollKeepsItsPoseAndFallsFromItInOnePiece) {
    AddFloor();
    GameObject& figure = At({0, 3, 0});
    Ragdoll& ragdoll = figure.Add<Ragdoll>();
    GameObject* part = &figure;
    std::vector<Vec3> joints;  ///< Of each part, in the space of the part it hangs from.
    for (int i = 0; i < 3; ++i) {
        part = &part->AddChild("Part");
        if (i > 0) part->transform.SetLocalPosition(kUp * -1.f);
        // The capsule hangs below the part's origin, which makes the origin the joint with the
        // part above.
        part->Add<CapsuleCollider>(0.2f, 1, kUp * -0.5f);
        ragdoll.AddPart(*part, 1, {.swingDegrees = 20});
        joints.push_back(part->transform.LocalPosition());
    }
    RunSteps(20);
    part->transform.SetLocalEulerAngles({0, 0, 90});  // Posed far beyond its limits, as they were built.
    RunSteps(20);
    // Until it goes limp the ragdoll is not moved by physics, hence the tolerance of 0.
    EXPECT_THAT(ragdoll.Root().Position(), IsNear(Vec3(0, 3, 0), 0));

    ragdoll.GoLimp();
    // A second call must change nothing.
    ragdoll.GoLimp();
    RunSteps(2);
    for (const auto& body : ragdoll.Bodies()) EXPECT_LT(body->AngularVelocity().z, 1) << "No jolt into its limits";
    RunSteps(300);
    const auto& bodies = ragdoll.Bodies();
    for (size_t i = 1; i < bodies.size(); ++i) {
        EXPECT_THAT(bodies[i]->transform.Position(), IsNear(bodies[i - 1]->transform.TransformPoint(joints[i]), 0.05));
        EXPECT_LT(bodies[i]->transform.Position().y, 0.5f);
    }
    // The bend of 90 survives a swing limit of 20 because limits count from the pose in which the
    // ragdoll went limp. Counted from the pose it was built in, they would have straightened the
    // part.
    EXPECT_NEAR(Angle(bodies[2]->transform.Up(), bodies[1]->transform.Up()), 90, 25);
}

TEST_F(PhysicsBodyTest, ASpringCarriesItsWeightUntilItsAnchorIsDestroyed) {
    Rigidbody& anchor = At({0, 2, 0}).Add<Rigidbody>(BodySettings{.isKinematic = true});
    Rigidbody& weight = AddBall({}, {}, {.mass = 2});
    weight.gameObject.Add<SpringJoint>(&anchor).spring = 50;
    RunSteps(200);
    // In balance the spring's pull equals the weight: 2 * 9.81 / 50 is a sag of about 0.39 below
    // the start.
    EXPECT_NEAR(weight.Position().y, -2 * 9.81f / 50, 0.05f);
    anchor.gameObject.Destroy();
    // One second of free fall adds about 4.9, so the weight passes -4 only if the joint has let
    // go.
    RunSteps(50);
    EXPECT_LT(weight.Position().y, -4);
}

TEST_F(PhysicsBodyTest, CastsFindTheNearestOnTheirLayersAndSkipWhatTheyStartIn) {
    At({}).Add<BoxCollider>();
    Collider& trigger = AddTrigger({0, 0, 3});
    Collider& ball = AddBall({0, 0, 6}).gameObject.Get<Collider>();
    Collider& post = At({0, 0, 9}).Add<CapsuleCollider>(1, 4);
    post.gameObject.SetLayer(4);

    // The direction is not of unit length, yet the distance is in world units: the ball's surface
    // at 5.5 less the sphere's 0.25. The box around the start and the trigger are both passed
    // over.
    const auto hit = physics::SphereCast({}, 0.25f, kForward * 3.f).value();
    EXPECT_EQ(hit.collider, &ball);
    EXPECT_NEAR(hit.distance, 5.25f, 1e-3f);
    EXPECT_THAT(hit.point, IsNear(Vec3(0, 0, 5.5f), 1e-3f));
    EXPECT_THAT(hit.normal, IsNear(-kForward, 1e-3f));
    // Ends at 5, short of the ball at 5.5, and triggers do not count unless asked for.
    EXPECT_FALSE(physics::Raycast({}, kForward, 5));
    EXPECT_EQ(physics::Raycast({}, kForward, 5, kAllLayers, Triggers::Include).value().collider, &trigger);
    EXPECT_EQ(physics::RaycastAll({}, kForward).size(), 2u);
    // No step follows: the query must see the new place at once. The post's near side is then at
    // 10 - 1 = 9, and the layer mask takes the ball out of the way.
    post.transform.Translate(kForward);
    EXPECT_NEAR(physics::Raycast({}, kForward, 20, LayerBit(4)).value().distance, 9, 1e-3f);
}

TEST_F(PhysicsBodyTest, RaysNeverSlipThroughAMeshAndACastLeavesARailItStartsOn) {
    At({0, 0, 700})
        .Add<MeshCollider>(std::vector<Vec3>{{-9, 0, 0}, {-9, 5, 20}, {9, 5, 20}, {9, 0, 0}},
                           std::vector<uint32_t>{0, 1, 2, 0, 2, 3});
    std::vector<Vec3> foot;
    for (float z = 0; z < 100; ++z) foot.push_back({0.25f, 0, z});
    AddRail(foot);
    for (int i = 1; i < 200; ++i) {
        const float z = 0.1f * float(i);
        const auto hit = physics::Raycast({Random().Range(-8.f, 8.f), 9, 700 + z}, -kUp);
        ASSERT_TRUE(hit) << i;
        // The slope rises 5 over a length of 20, so the height is a quarter of z. Random x values
        // send rays to both triangles and near the edge they share.
        EXPECT_NEAR(hit->point.y, z / 4, 1e-3f);
        EXPECT_GT(hit->normal.y, 0.96f);
        // At x = 0 the sphere of radius 0.25 just reaches the rail's points at x = 0.25. Each cast
        // heads away from them, by 0.1 to 19.9 degrees, so the touch at the start must not count
        // as a hit.
        EXPECT_FALSE(physics::SphereCast({0, 0.5f, z}, 0.25f, Euler(0, -z, 0) * kForward, 50)) << i;
    }
}

TEST_F(PhysicsBodyTest, OverlapsTestShapesAndNotTheirBounds) {
    Collider& box = At({}).Add<BoxCollider>(Vec3{2});
    Collider& ball = AddBall({3, 0, 0}).gameObject.Get<Collider>();
    ball.gameObject.SetLayer(6);
    EXPECT_THAT(physics::OverlapSphere({1.8f, 0, 0}, 1), ElementsAre(&box, &ball));
    EXPECT_THAT(physics::OverlapSphere({1.8f, 0, 0}, 1, LayerBit(6)), ElementsAre(&ball));
    // The sphere's bounds overlap the box's, but the nearest corner is 0.8 * sqrt(2) = 1.13 away,
    // beyond its radius of 1.
    EXPECT_THAT(physics::OverlapSphere({-1.8f, 0, 1.8f}, 1), IsEmpty());
    // The size counts from the centre to each side: 1.8 - 1 = 0.8 reaches into the box and 2.8
    // into the ball.
    EXPECT_THAT(physics::OverlapBox({1.8f, 0, 0}, Vec3{1}), ElementsAre(&box, &ball));
    // A thin plate set across the corner. Its near face is about 2.16 from the origin along the
    // diagonal and the corner only 1.41, though the bounds overlap.
    EXPECT_THAT(physics::OverlapBox({1.6f, 0, 1.6f}, {3, 1, 0.1f}, Euler(0, 45, 0), LayerBit(0)), IsEmpty());
}

}  // namespace
}  // namespace engine
