/*
 * Drives an animator with two one-second states on a chest: a looping Idle that scales the lid,
 * and an Open that lifts the lid and shows the glow. The fixture collects the events the clips
 * send, and the tests let time pass and compare state, pose and events.
 */
#include "engine/animation/Animator.h"

#include "support/TestApp.h"

using namespace engine;

namespace {

struct Animators : support::AppTest {
    Animators() {
        lid.transform.SetLocalPosition({0, 1, 0});
        animator.AddState("Idle", 1)
            .Loop()
            .UniformScale(lid.transform, {{0, 1}, {0.5f, 2}, {1, 1}})
            .Event(0.5f, "breath");
        animator.AddState("Open", 1)
            .Position(lid.transform, {{0, {0, 1, 0}}, {1, {0, 5, 0}, Ease::Linear}})
            .Visible(glow, 0.5f)
            .Event(1, "opened");
        animator.onEvent.Subscribe(chest, [this](const std::string& name) { events.push_back(name); });
        glow.SetActive(false);
    }

    GameObject& chest = GameObject::Create("Chest");
    GameObject& lid = chest.AddChild("Lid");
    GameObject& glow = chest.AddChild("Glow");
    Animator& animator = chest.Add<Animator>();
    std::vector<std::string> events;
};

TEST_F(Animators, FollowTriggersAndClipEndsAndSendEachEventOnce) {
    // With no from state given, this can start from Idle; it needs both the trigger and the right
    // number of keys.
    animator.AddTransition({.to = "Open", .trigger = "open", .parameter = "keys", .value = 2, .fadeSeconds = 0});
    animator.AddTransition({.from = "Open", .to = "Idle"});
    animator.SetTrigger("open");
    RunSeconds(2);
    EXPECT_EQ(animator.CurrentState(), "Idle");

    // The trigger set earlier is still waiting, so the keys alone now open the chest.
    animator.SetInteger("keys", 2);
    animator.speed = 2;
    RunSeconds(0.2);
    // 0.2 s at speed 2 is 0.4 s of the clip: 1 + 4 * 0.4 = 2.6.
    EXPECT_NEAR(lid.transform.LocalPosition().y, 2.6f, 0.01f);
    EXPECT_FALSE(glow.IsActive());
    RunSeconds(0.1);
    EXPECT_TRUE(glow.IsActive());
    RunSeconds(0.35);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    // Idle has no position track, yet the lid must not stay at 5.
    EXPECT_EQ(lid.transform.LocalPosition().y, 1);
    EXPECT_THAT(events, testing::ElementsAre("breath", "breath", "opened"));
}

TEST_F(Animators, BlendWhileFadingAndBeginAnewWhenReactivated) {
    animator.Play("Open", 1);
    RunFrames(1);
    animator.CrossFade("Idle", 1);
    RunSeconds(0.5);
    // Half of the fade lies between Open's 5 and the resting 1.
    EXPECT_NEAR(lid.transform.LocalPosition().y, 3, 0.01f);

    animator.Play("Open");
    chest.SetActive(false);
    chest.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_THROW(animator.Play("Dance"), std::invalid_argument);
}

}  // namespace
