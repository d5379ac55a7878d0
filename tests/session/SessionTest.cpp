/*
 * Runs the whole game through GameTest and checks a session from loading to win, loss, revival and
 * restart. Tests act through scripted play, events on the bus or direct calls to
 * GameStatusHandler, let game time pass, and then compare event counts, reports and stored values.
 * Preferences survive a new start, so a test can prepare a returning player beforehand or start
 * twice to imitate a restart. Timing is part of what is checked: many results appear only after a
 * wait, and some waits stop just short of a deadline on purpose.
 */
#include "engine/Physics.h"
#include "engine/render/RenderSettings.h"
#include "engine/window/Desktop.h"
#include "foundation/events/GameEvents.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "foundation/prefs/ShopPrefManager.h"
#include "services/remote/ConfigVars.h"
#include "services/remote/RemoteConfig.h"
#include "session/balls/BallContainer.h"
#include "session/hub/Currency.h"
#include "session/hub/GameStatusHandler.h"
#include "session/levels/BossLevelsController.h"
#include "session/levels/ChallengeLevelController.h"
#include "session/levels/LevelLoader.h"
#include "session/levels/LevelSystem.h"
#include "session/startup/DeviceQualityManager.h"
#include "session/startup/GameController.h"
#include "session/startup/LoadingManager.h"
#include "session/throwing/MovementController.h"
#include "session/upgrades/UpgradeConfigs.h"
#include "support/GameTest.h"

using namespace vorrkal;
using testing::ElementsAre;
using E = GameEvents;

namespace {

// Call Start before the other helpers, as they need a running game. Remote values and preferences
// that are read while loading have to be in place by then.
class SessionTest : public support::GameTest {
protected:
    /// Waits for the loading screen to go.
    void Start(const Remote& remote = {}) {
        StartGame(remote);
        game->Wait(2);
    }
    void Touch() { Play("touch 0.5 0.6"); }
    // Ends the level without a throw. The outcome is marked finished first, so that LevelCompleted
    // finds a level that may end.
    void Win() {
        Hub().Outcome().MarkFinished();
        Hub().LevelCompleted();
    }
    int Fired(const std::string& event) const { return game->EventCount(event); }
    // Looks the instance up at each call, so that no test keeps a reference across a level load or
    // a restart.
    static GameStatusHandler& Hub() { return *GameStatusHandler::Instance(); }
};

TEST_F(SessionTest, LevelsArePlayedInTheFunnelsOrderAndKeptAcrossRestarts) {
    Start();
    for (const int level : {1, 2}) {
        EXPECT_EQ(Hub().GetLevelID(), level);
        Play("play-level");
        // Event counts carry on across level loads, so the total equals the number of the level
        // just won.
        ASSERT_EQ(Fired("OnGameWon"), level);
        LevelLoader::Instance().LoadNextLevel();
        game->Wait(1);
    }
    // A restart builds the level again without moving the funnel or adding to the completed count,
    // so the player stays on level 3 with 2 wins.
    LevelLoader::Instance().RestartLevel();
    game->Wait(1);
    EXPECT_EQ(Hub().GetLevelID(), 3);
    EXPECT_FALSE(Hub().Outcome().IsEnded());
    EXPECT_EQ(GameController::Instance()->SessionTotalLevelCompleteCount(), 2);
    // The scene has been loaded several times by now, and a second controller or loading manager
    // would handle each event twice.
    EXPECT_EQ(Scene::Current().FindAll<GameController>().size(), 1u);
    EXPECT_EQ(Scene::Current().FindAll<LoadingManager>().size(), 1u);

    const float earned = Currency::Instance().CurrentCurrency();
    EXPECT_GT(earned, 0);
    // The second start keeps the preferences, so position and balance must come back from storage.
    Start();
    EXPECT_EQ(LevelSystem::GetLevelIndex(), 3);
    EXPECT_EQ(Currency::Instance().CurrentCurrency(), earned);
    EXPECT_TRUE(LoadingManager::LastQuitStr.Exists());
}

TEST_F(SessionTest, OnlyTheFirstTouchOnTheRoadStartsTheLevel) {
    Start();
    // Neither a start over the interface nor a touch while the shop is open may begin the level.
    Hub().RaiseGameStart({.isOverGui = true});
    Bus().Fire<E::OnShopEnabled>();
    Touch();
    EXPECT_EQ(Fired("OnLevelStarted"), 0);
    Bus().Fire<E::OnShopDisabled>();
    Touch();
    Touch();
    EXPECT_EQ(Fired("OnLevelStarted"), 1);
}

TEST_F(SessionTest, IsWonOnceHalfASecondAfterTheLastClaim) {
    Start();
    Touch();
    Hub().Outcome().MarkFinished();
    // The slowed clock must not stretch the delay. After the second claim 0.45 seconds have
    // passed, though 0.75 since the first, so each claim starts the half second again; another 0.1
    // completes it.
    Time::SetScale(0.1f);
    Hub().BallClaimed({});
    game->Wait(0.3);
    Hub().BallClaimed({});
    game->Wait(0.45);
    EXPECT_FALSE(Hub().Outcome().IsEnded());
    game->Wait(0.1);
    // Once the level has ended, a late claim or loss changes nothing. The balance stays at two
    // claims of 0.1 each, so the third is not paid.
    Hub().BallClaimed({});
    Hub().LevelFail();
    EXPECT_EQ(Fired("OnLevelCompleted"), 1);
    EXPECT_EQ(Fired("OnGameEnded"), 1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FLOAT_EQ(SaveKeywords::Currency.Get(), 0.2f);
}

TEST_F(SessionTest, LossesAddBallsUntilARevivedLevelIsWon) {
    Start({{"temporary_fail_bonus_for_ballCount", "2"}});
    Touch();
    Hub().Outcome().MarkFinished();
    Hub().BallClaimed({});
    // The loss comes before the claim's half second is over and must cancel the pending win, which
    // the full second of waiting would otherwise reveal.
    Hub().LevelFail();
    game->Wait(1);
    EXPECT_EQ(Fired("OnLevelFailed"), 1);
    EXPECT_EQ(Fired("OnGameWon"), 0);
    // The base of 5 balls plus 2 for the loss. The win after the revival takes the bonus away
    // again.
    EXPECT_EQ(UpgradeConfigs::Instance().Count().GetValue(), 7);

    Hub().Revive();
    game->Wait(1.2);
    EXPECT_TRUE(Hub().MovementController().IsThrowable());
    Play("play-level");
    EXPECT_EQ(Fired("OnGameWon"), 1);
    EXPECT_EQ(UpgradeConfigs::Instance().Count().GetValue(), 5);
}

TEST_F(SessionTest, ALossBonusOutOfRangeAddsNoBalls) {
    // The first three rows store a bonus out of range: it counts as none at the start, and the
    // next loss still adds 2 to 5. The last two have an unusable bonus per loss, so the count
    // stays 5; adding the largest int to 5 would overflow.
    const std::tuple<int, const char*, int> cases[] = {
        {-1, "2", 7}, {std::numeric_limits<int>::min(), "2", 7}, {10001, "2", 7}, {0, "-1", 5}, {0, "2147483647", 5}};
    for (const auto& [stored, perLoss, afterALoss] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", stored, perLoss));
        SaveKeywords::TemporaryFailBonusForCountValue.Set(stored);
        Start({{"temporary_fail_bonus_for_ballCount", perLoss}});
        EXPECT_EQ(UpgradeConfigs::Instance().Count().GetValue(), 5);
        Touch();
        Hub().Outcome().MarkFinished();
        Hub().LevelFail();
        EXPECT_EQ(UpgradeConfigs::Instance().Count().GetValue(), afterALoss);
    }
}

TEST_F(SessionTest, AStoredBalanceOutOfRangeMovesToItsNearestEnd) {
    // Negative balances become 0 and huge ones 1e12, while 12.5 passes unchanged. That makes three
    // log lines for four starts.
    for (const auto& [stored, balance] : {std::pair{-1.f, 0.f}, {-1e38f, 0.f}, {1e38f, 1e12f}, {12.5f, 12.5f}}) {
        SaveKeywords::Currency.Set(stored);
        Start();
        EXPECT_EQ(Currency::Instance().CurrentCurrency(), balance) << stored;
        EXPECT_EQ(SaveKeywords::Currency.Get(), stored) << "kept until the balance changes";
    }
    EXPECT_EQ(log.Count("\"currency\" is unusable"), 3) << "a line for each ruined balance";
}

TEST_F(SessionTest, CountsBatchesSideBySide) {
    Start();
    // After a quarter of a second both batches are about half counted, 25 + 25, and the tolerance
    // of 4 allows for frame steps. The batch of -3 must not lower the total.
    for (const int count : {50, 50, -3}) Bus().Fire(E::OnBallCountUpdate{count, 0});
    game->Wait(0.25);
    EXPECT_NEAR(Hub().GetCollectedBallCount(), 50, 4);
    game->Wait(0.3);
    EXPECT_EQ(Hub().GetCollectedBallCount(), 100);
}

TEST_F(SessionTest, ChestLevelsFollowTheirSchedule) {
    Start({{"chest_panel_active", "true"}});
    // Level 12 is a multiple of 3 and still has no chest, so divisibility is not the whole rule. A
    // frequency of 0 means no chests, and must not end in a division by zero.
    const std::tuple<const char*, int, bool> cases[] = {
        {"3", 15, true}, {"3", 16, false}, {"3", 12, false}, {"0", 15, false}};
    for (const auto& [frequency, level, hasChest] : cases) {
        RemoteConfig::GetInstance().Set("chest_freq", frequency);
        // The position counts from 0, hence level - 1. The restart makes the hub decide about the
        // chest again.
        LevelSystem::Instance().SetLevel(level - 1);
        Hub().ForceRestart();
        game->Wait(0.1);
        EXPECT_EQ(Hub().IsChestActive(), hasChest) << level << " by " << frequency;
    }
}

TEST_F(SessionTest, SpecialLevelsAreBuiltAndReportedAsSuch) {
    Start({{"pro_level_funnel", "3"}});
    std::vector<TaskType> tasks;
    Bus().Subscribe<E::OnTaskProgressed>(*game, [&](const E::OnTaskProgressed& e) { tasks.push_back(e.TaskType); });
    ChallengeLevelController::Instance()->SetGameForChallangeLevel(0);
    game->Until("OnChallangeLevelLoaded");
    EXPECT_EQ(Hub().GetLevelID(), 3);
    Win();

    BossLevelsController& bosses = *BossLevelsController::Instance();
    // The boss is set by hand, because no offer has been made that would choose one.
    bosses.BossLevelData.LevelID = 2;
    bosses.SetGameForBossLevel();
    game->Until("OnBossLevelLoaded");
    EXPECT_EQ(RenderSettings::Instance().skybox->tint, bosses.skyTint);
    Win();
    EXPECT_THAT(bosses.GetCompletedBossLevelIDs(), ElementsAre(2));
    EXPECT_THAT(tasks, ElementsAre(TaskType::Complete_X_Pro_Levels, TaskType::Complete_X_Boss_Levels));
    EXPECT_EQ(Reported("boss_level_completed").size(), 1u);
    // A special level must not also count as a normal one in the reports.
    EXPECT_THAT(Reported("level_completed"), ElementsAre());
}

TEST_F(SessionTest, TheSecondBallOfADoubleShotAvoidsAnObstacle) {
    for (const char* skin : {"classic", "car"}) {
        ShopPrefManager::SetEquippedBallID(skin);
        Start();
        Touch();
        const Vec3 player = BallContainer::Instance().GetPlayerBall()->transform.Position();
        GameObject& obstacle = GameObject::Create("Obstacle");
        // The obstacle fills the place to the right, so the second ball has to settle 1.6 to the
        // left. The car skin repeats the check for a ball with a custom body, which is why the
        // visible transform is measured.
        obstacle.transform.SetPosition(player + kRight * 1.6f);
        obstacle.Add<SphereCollider>(0.4f);

        Bus().Fire<E::OnDoubleShotActivate>();
        const Lease<Ball> second = Hub().Boosters().DoubleShotBall();
        // A second activation during the move must not bring another ball; the lease below still
        // has to point at the first one.
        Bus().Fire<E::OnDoubleShotActivate>();
        EXPECT_FALSE(Hub().MovementController().IsThrowable());
        game->Wait(0.5);
        ASSERT_TRUE(second && second == Hub().Boosters().DoubleShotBall()) << skin;
        EXPECT_LT(Distance(second->VisibleTransform().Position(), player - kRight * 1.6f), 0.05f) << skin;

        Play("throw 0");
        EXPECT_EQ(BallContainer::Instance().Balls().size(), 2u) << skin;
        EXPECT_FALSE(second) << skin;
    }
}

TEST_F(SessionTest, APowerPunchLastsForOneBatchOfEveryLaterThrow) {
    Start({{"booster_powerPunch", "true"}});
    Touch();
    PlayerPrefsController::SetPowerPunchCurrentValue(9);
    Bus().Fire<E::OnSetNextThrowPowerPunch>();
    EXPECT_TRUE(Hub().IsPowerPunchActive());
    game->Wait(1);
    // Both steps stand in one script, so the wait begins right after the throw. The punch ends
    // with that batch and the stored value drops to 0, yet the next aim has it active again.
    Play("throw 0\nuntil OnBallBatchSpawned");
    EXPECT_FALSE(Hub().IsPowerPunchActive());
    EXPECT_EQ(PlayerPrefsController::GetPowerPunchCurrentValue(), 0);
    Play("until OnAimBall");
    EXPECT_TRUE(Hub().IsPowerPunchActive());
}

TEST_F(SessionTest, AReturningPlayerMeetsTheBoostersOneAfterAnother) {
    // Position 29 is shown level 30. Boosters already due there would arrive together, so the
    // later two move to 33 and 36, three levels apart.
    Prefs::SetInt("virtualLevel", 29);
    StartGame({{"booster_powerPunch", "true"}, {"booster_doubleShot", "true"}, {"booster_finishBonusBall", "true"}});
    EXPECT_EQ(ConfigVars::Instance().booster_doubleShot_startLevel, 33);
    EXPECT_EQ(ConfigVars::Instance().booster_finishBonusBall_startLevel, 36);
    EXPECT_EQ(Reported("booster_collectable_active").at(0).Get("doubleShot", 0), 1);
}

TEST_F(SessionTest, QualityFollowsTheDevicesMemory) {
    StartGame({{"quality_configuration_active", "true"}});
    // The order of the rows matters: exactly 2000 keeps the level chosen before, 1 after 1999 but
    // 0 after 2001.
    for (const auto& [megabytes, level] : {std::pair{1999, 1}, {2000, 1}, {2001, 0}, {2000, 0}}) {
        Desktop::Instance().memoryMegabytes = megabytes;
        DeviceQualityManager::SetQuality();
        EXPECT_EQ(Reported("quality_level").back().Get("level", -1), level) << megabytes;
    }
}

}  // namespace
