// The special balls that explode or change: whom a blast reaches, when it comes, and when the finish bonus ball is
// there at all.
#include "foundation/events/GameEvents.h"
#include "level/data/EffectContainer.h"
#include "level/items/bursts/MultiplierBall.h"
#include "level/items/explosions/CloneBall.h"
#include "level/items/explosions/ExplosionObject.h"
#include "level/items/explosions/FinishBonusBall.h"
#include "level/items/explosions/SecretBall.h"
#include "playtest/Bot.h"
#include "session/balls/BallBatch.h"
#include "session/balls/BallContainer.h"
#include "session/balls/CustomBall.h"
#include "session/levels/LevelLoader.h"
#include "session/road/SpawnPoint.h"
#include "session/skins/SkinContainer.h"
#include "session/upgrades/UpgradeConfigs.h"
#include "support/ItemTest.h"

namespace vorrkal {
namespace {

using support::ItemTest;

// Adds to the item tests a ball that lies still and a look into the container. Most tests place
// items by their level text, then set them off by a rolled ball or by a direct call and wait for
// the result.
class Exploding : public ItemTest {
protected:
    /// Ball `i` of the level lies still at (x, z).
    Ball& StillBall(float x, float z) { return Roll({x, z}, {}); }
    // A ball is lost once the container no longer holds it, whatever its object still shows.
    static bool IsInPlay(const Ball& ball) { return BallContainer::Instance().Contains(ball); }
};

TEST_F(Exploding, EachKindGivesTheEffectOfItsName) {
    const std::pair<const char*, const char*> kinds[] = {
        {"bomb-ball", "BombBall"}, {"toxic-ball", "ToxicBall"}, {"frozen-ball", "FrozenBall"}};
    for (const auto& [kind, effect] : kinds) {
        // Doubled braces are how fmt writes a single one; only the {} in the middle is filled in.
        Place(fmt::format(R"({{"type": "{}", "at": 30}})", kind));
        EXPECT_EQ(Item<ExplosionObject>().Effect().effectName, effect);
        EXPECT_EQ(Item<ExplosionObject>().explosionRadius, BombData{}.explosionRadius) << "An empty text gives these";
    }
}

TEST_F(Exploding, ABallThatTwoBlastsReachIsLostToTheSecond) {
    // The ball between the two is 2.5 from either and so within both radii of 4, while the two
    // items are 5 apart and out of each other's reach.
    Place(R"({"type": "frozen-ball", "at": 30, "x": -2.5, "settings": {"explosionRadius": 4}},
             {"type": "frozen-ball", "at": 30, "x": 2.5, "settings": {"explosionRadius": 4}})");
    Ball& ball = StillBall(0, 30);
    const std::vector<ExplosionObject*> bombs = Items<ExplosionObject>();
    ASSERT_EQ(bombs.size(), 2u);
    bombs[0]->StartExplosionSequence();
    game->Wait(1);
    ASSERT_TRUE(IsInPlay(ball)) << "The frozen effect slows and shrinks, but keeps the ball";
    // Proves that the first blast did reach the ball. Without this, a loss further down could not
    // be put down to being hit twice.
    EXPECT_LT(ball.transform.LocalScale().x, 0.9f);
    // The ball is still shrunk by the first effect when the second blast comes.
    bombs[1]->StartExplosionSequence();
    game->Wait(0.5);
    EXPECT_FALSE(IsInPlay(ball));
}

TEST_F(Exploding, AWaitingBallNeitherSetsItOffNorTakesTheEffect) {
    Place(R"({"type": "bomb-ball", "at": 30, "settings": {"explosionRadius": 5}}, {"type": "ball", "at": 30, "x": 3})");
    // The road may have spawn points of its own; the one placed here is the last.
    Ball& waiting = *Items<SpawnPoint>().back()->TargetBall();
    // A ball of the waiting kind is rolled straight at the bomb, 6 away at speed 20. It arrives
    // after about 0.3 seconds, well within the wait, and must not light the fuse.
    Roll({0, 24}, {0, 20}, BallType::Clone);
    game->Wait(1);
    EXPECT_FALSE(Item<ExplosionObject>().IsTriggered());
    // Now the blast is started by hand. The waiting ball is 3 away, inside the radius of 5, and
    // still has to keep its size and kind.
    Item<ExplosionObject>().StartExplosionSequence();
    game->Wait(1);
    EXPECT_EQ(waiting.transform.LocalScale().x, 1);
    EXPECT_TRUE(waiting.IsCloneBall());
}

TEST_F(Exploding, WithoutAWantedClipLengthTheBlastComesAtOnce) {
    Place(R"({"type": "bomb-ball", "at": 30})");
    ExplosionObject& bomb = Item<ExplosionObject>();
    // With no length to play there is no fuse, and everything happens inside the call. The checks
    // below therefore follow without a wait.
    bomb.animWantedDuration = 0;
    bomb.StartExplosionSequence();
    EXPECT_FALSE(bomb.bombObject->IsActive());
    EXPECT_FALSE(bomb.bombCollider->IsEnabled());
}

TEST_F(Exploding, ARestartDuringTheFuseCallsIntoNothingThatHasGone) {
    Place(R"({"type": "bomb-ball", "at": 30})");
    Item<ExplosionObject>().StartExplosionSequence();
    // The fuse is still burning here, so whatever it has scheduled must end with the old level.
    LevelLoader::Instance().RestartLevel();
    EXPECT_TRUE(game->WaitFor(playtest::Bot::CanAim, 10));
    // The item is looked up again, since a reference taken before the restart could point to one
    // that is gone.
    EXPECT_FALSE(Item<ExplosionObject>().IsTriggered());
}

TEST_F(Exploding, AnEmptyEffectListLeavesTheBallsAsTheyAre) {
    StartGame();
    EffectContainer effects;
    // With no effects at all a neutral one is handed out, which keeps the size and removes
    // nothing, and the log names the empty list.
    EXPECT_EQ(effects.GetEffectData("BombBall").effectTargetScale, 1);
    EXPECT_FALSE(effects.GetEffectData("BombBall").effectRemoveOnEffectEnded);
    EXPECT_TRUE(log.Count("EffectContainer.effectDatas") > 0);
    effects.effectDatas = {{.effectName = "A"}, {.effectName = "B"}};
    EXPECT_EQ(effects.GetEffectData("B").effectName, "B");
    // An unknown name in a filled list gives its first entry.
    EXPECT_EQ(effects.GetEffectData("C").effectName, "A");
}

TEST_F(Exploding, APlacedWaitingBallMovesWithItsItemUntilABallComes) {
    Place(R"({"type": "clone-ball", "at": 40, "move": {"steps": [[4, 0, 0]], "seconds": 2}})");
    game->Wait(0.5);
    CloneBall& item = Item<CloneBall>();
    ASSERT_TRUE(item.TargetBall());
    EXPECT_NEAR(item.TargetBall()->transform.Position().x, item.transform.Position().x, 0.01);
    // Guards the check above: if the item had not moved yet, two equal positions would prove
    // nothing.
    EXPECT_GT(std::abs(item.transform.Position().x), 0.1);
    // Aimed at the place where the item is now, as it goes on moving while the ball rolls the 10
    // up to it.
    Roll({item.transform.Position().x, 30}, {0, 25});
    ASSERT_TRUE(game->WaitFor([&] { return item.IsTriggered(); }, 3));
    const float stoppedAt = item.transform.Position().x;
    game->Wait(0.5);
    // The touch ends the movement, so half a second later the position is exactly the same.
    EXPECT_EQ(item.transform.Position().x, stoppedAt);
}

TEST_F(Exploding, APlacedCarWaitsTurnedInItsItemAndDrivesOffAtTheTouch) {
    StartGame();
    // The skin is bought before the item is placed, and the ball waiting in the item is then a
    // CustomBall.
    SkinContainer::Instance().Purchase(*SkinContainer::Instance().GetSkinValueWithName("CAR"), true);
    Place(R"({"type": "clone-ball", "at": 30})");
    auto* car = dynamic_cast<CustomBall*>(Item<CloneBall>().TargetBall());
    ASSERT_TRUE(car);
    // The lease tells later whether the ball is still in this same use, which a plain pointer
    // could not.
    const Lease<CustomBall> use = *car;
    // While it waits, the car does not drive its skin; the skin hangs on the ball and turns with
    // it. After the touch the same call returns true.
    EXPECT_FALSE(car->UpdateSkin());
    EXPECT_TRUE(car->Skin().IsChildOf(car->transform));
    Roll({0, 24}, {0, 20});
    ASSERT_TRUE(game->WaitFor([] { return Item<CloneBall>().IsTriggered(); }, 3));
    game->Wait(0.5);
    EXPECT_EQ(heard.bursts, std::vector{BurstSize::OfUpgrade().balls});
    // The car that waited must itself have gone into play, or the two checks below would look at a
    // ball put to another use.
    ASSERT_TRUE(use);
    EXPECT_TRUE(car->UpdateSkin());
    EXPECT_LT(Distance(car->Skin().Position(), car->transform.Position()), 1);
}

TEST_F(Exploding, ASecretBallOfAnUnknownKindIsAMultiplierBall) {
    // 5 stands for no known kind here, and the item settles for the multiplier ball.
    Place(R"({"type": "secret-ball", "at": 30, "settings": {"BallType": 5}})");
    SecretBall& secret = Item<SecretBall>();
    // The ball inside stays hidden until the item is used.
    EXPECT_FALSE(secret.GetCurrentBall().IsActive());
    Roll({0, 24}, {0, 20});
    ASSERT_TRUE(game->WaitFor([&] { return secret.IsUsed(); }, 3));
    EXPECT_TRUE(secret.GetCurrentBall().IsActive());
    EXPECT_TRUE(secret.GetCurrentBall().GetComponent<MultiplierBall>());
}

// Covers the bonus ball whose presence hangs on remote values, on the level number and on whether
// the level was played before.
class FinishBonus : public ItemTest {
protected:
    // Takes the extra values by copy and adds the two that switch the booster on. Remote values
    // are texts, so the level number is turned into one.
    void PlaceAtLevel(int startLevel, Remote more = {}) {
        more.push_back({"booster_finishBonusBall", "true"});
        more.push_back({"booster_finishBonusBall_startLevel", std::to_string(startLevel)});
        Place(R"({"type": "finish-bonus-ball", "at": 40})", more);
    }
    static FinishBonusBall& Bonus() { return Item<FinishBonusBall>(); }
    void RestartLevel() {
        LevelLoader::Instance().RestartLevel();
        game->WaitFor(playtest::Bot::CanAim, 10);
    }
};

TEST_F(FinishBonus, IsLiveTheFirstTimeAndDormantLaterUntilTheBoosterWakesIt) {
    PlaceAtLevel(1, {{"booster_finishBonusBall_transparency", "true"}});
    EXPECT_TRUE(Bonus().gameObject.IsActive());
    EXPECT_TRUE(Bonus().IsLive());
    // The first play was the live one. From the restart on the ball is dormant: its collider is
    // off and its uninteractable object is shown.
    RestartLevel();
    game->Wait(1);
    Photograph("finish_bonus_ball-dormant");
    EXPECT_FALSE(Bonus().IsLive());
    EXPECT_FALSE(Bonus().collider->IsEnabled());
    EXPECT_TRUE(Bonus().uninteractableObject->IsActive());
    // The ball wakes inside Fire, so no frame has to pass before the checks.
    Bus().Fire(GameEvents::OnFinishRWBallActivate{});
    EXPECT_TRUE(Bonus().IsLive());
    EXPECT_TRUE(Bonus().interactableObject->IsActive());
    EXPECT_FALSE(Bonus().uninteractableObject->IsActive());
}

TEST_F(FinishBonus, IsAbsentBelowItsStartLevelOrWithoutTheBooster) {
    PlaceAtLevel(2);
    // Absent means switched off, not missing: the item is still found in the scene.
    EXPECT_FALSE(Bonus().gameObject.IsActive());
    // Placed without any of the booster's values, which must have the same result as a level that
    // is too low.
    Place(R"({"type": "finish-bonus-ball", "at": 40})");
    EXPECT_FALSE(Bonus().gameObject.IsActive());
}

TEST_F(FinishBonus, BurstsIntoTheMultipleOfTheCountRoundedDownAndCountsAsASpecialBall) {
    // 2.5 times the count is written as 5 * count / 2 in whole numbers below, which rounds down: a
    // count of 5 would give 12.
    PlaceAtLevel(1, {{"booster_finishBonusBall_multiplier", "2.5"}});
    const int count = UpgradeConfigs::Instance().Count().GetValue();
    ASSERT_EQ(count % 2, 1) << "Else nothing is rounded";
    // Taken before the roll, so that only the progress made by the burst is compared.
    const int tasksBefore = game->EventCount("OnTaskProgressed");  // The offer's gift counts as a use.
    Roll({0, 30}, {0, 20});
    ASSERT_TRUE(game->WaitFor([] { return !Bonus().gameObject.IsActive(); }, 3));
    EXPECT_EQ(heard.bursts, std::vector{(5 * count) / 2});
    EXPECT_EQ(game->EventCount("OnTaskProgressed") - tasksBefore, 1);
    // The burst announces its number at once, but the balls come out over time and are counted
    // after a second.
    game->Wait(1);
    EXPECT_EQ(heard.spawns, (5 * count) / 2);
}

TEST_F(FinishBonus, AnUnusableMultiplierFallsBackToThree) {
    // A negative factor is refused: the log names the key, and the burst is that of a factor of 3.
    PlaceAtLevel(1, {{"booster_finishBonusBall_multiplier", "-1"}});
    Roll({0, 30}, {0, 20});
    ASSERT_TRUE(game->WaitFor([] { return !Bonus().gameObject.IsActive(); }, 3));
    EXPECT_EQ(heard.bursts, std::vector{BurstSize::OfUpgrade(3).balls});
    EXPECT_TRUE(log.Count("booster_finishBonusBall_multiplier") > 0);
}

}  // namespace
}  // namespace vorrkal
