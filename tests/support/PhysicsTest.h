/*
 * Builds simple physics scenes from balls, a floor and bouncy rails, and advances them one physics
 * step per frame. Objects are made through At, which places them before any collider or body is
 * added; RunSteps then moves the scene on.
 */
#pragma once

#include "engine/Physics.h"
#include "support/TestApp.h"

namespace support {

/// An application whose every frame is one physics step, and the things of a road.
class PhysicsTest : public AppTest {
protected:
    static constexpr float kHalfRoad = 6.25f;
    static constexpr engine::PhysicsMaterial kBouncy{.bounciness = 1, .bounceCombine = engine::Combine::Maximum};
    // A frozen height keeps balls from falling, so scenes without a floor work too.
    static constexpr engine::BodySettings kHeld{.mass = 1.2f, .constraints = engine::Constraints::FreezePositionY};

    void RunSteps(int count) {
        // A frame lasts kFrameSeconds times the scale, which comes to exactly one physics step.
        engine::Time::SetScale(engine::kPhysicsStepSeconds / engine::kFrameSeconds);
        RunFrames(count);
    }

    static engine::GameObject& At(engine::Vec3 position) {
        engine::GameObject& object = engine::GameObject::Create("Thing");
        object.transform.SetPosition(position);
        return object;
    }

    static engine::Rigidbody& AddBall(engine::Vec3 position, engine::Vec3 velocity = {},
                                      const engine::BodySettings& settings = kHeld) {
        engine::GameObject& object = At(position);
        object.Add<engine::SphereCollider>();
        engine::Rigidbody& body = object.Add<engine::Rigidbody>(settings);
        body.SetVelocity(velocity);
        return body;
    }

    /// Its top is at height 0.
    static engine::Collider& AddFloor() {
        return At({0, -0.5f, 0}).Add<engine::BoxCollider>(engine::Vec3{100, 1, 400});
    }

    static engine::Collider& AddRail(const std::vector<engine::Vec3>& foot) {
        engine::Collider& rail = At({}).Add<engine::RailCollider>(foot, 1.5f, 0.5f);
        rail.material = kBouncy;
        return rail;
    }

    /// Along Z, from -200 to 200.
    static void AddRoad() {
        AddFloor();
        // The offset is half of the 0.5 given in AddRail, so the rails stand at x = -6.5 and 6.5,
        // just outside kHalfRoad.
        for (const float x : {-kHalfRoad - 0.25f, kHalfRoad + 0.25f}) AddRail({{x, 0, -200}, {x, 0, 200}});
    }
};

}  // namespace support
