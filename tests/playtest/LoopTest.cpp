/*
 * Drives the game through script lines and checks the state that it leaves. One test compares
 * level, coins, upgrades and league standing before and after a restart; others lose a level and
 * get back into it, climb a hill, or let random touches loose. The last suite runs under four ad
 * outcomes, with the default screens and with the variants. A closing "play 1" shows that a game
 * left in an odd state can still be played on.
 */
#include "../ui/ScreenTest.h"
#include "meta/league/LeaderboardManager.h"
#include "playtest/Bot.h"
#include "session/balls/Ball.h"
#include "session/balls/BallContainer.h"
#include "session/hub/Currency.h"
#include "session/levels/LevelSystem.h"
#include "session/upgrades/UpgradeConfigs.h"

namespace vorrkal {
namespace {

using testing::ElementsAre;

/// The game from level to level, by finger alone.
class LoopTest : public ScreenTest {
protected:
    static const LeaderboardUser& InLeague() { return LeaderboardManager::Instance()->Standings().Player(); }
    // Callers unpack this tuple by position, so a new or moved member must be matched in the
    // structured binding of the restart test.
    static auto Progress() {
        UpgradeConfigs& upgrades = UpgradeConfigs::Instance();
        return std::tuple(LevelSystem::GetLevelIndex(), Currency::Instance().CurrentCurrency(),
                          upgrades.GetLevel(UpgradeType::Count), upgrades.GetLevel(UpgradeType::Income),
                          InLeague().LeagueID, InLeague().Score);
    }
    /// The screens that are off by default.
    static Remote Variants() {
        // These two keys reach their other screens by being turned off, while the keys in the loop
        // are turned on.
        Remote remote{{"new_leaderboard_active", "false"}, {"newShop_active", "false"}};
        for (const char* key :
             {"new_success_ui_active", "new_fail_ui_active", "dynamic_bar_active", "special_offer_mode",
              "is_level_end_skin_animations_active", "combo_mode", "directionUpgrade_enabled"})
            remote.emplace_back(key, "true");
        return remote;
    }
};

TEST_F(LoopTest, ANewPlayerWinsTenLevelsAndFindsAllOfItAfterARestart) {
    StartGame();
    Play("play 10");
    const auto progress = Progress();
    const auto [level, coins, countLevel, incomeLevel, league, leagueScore] = progress;
    EXPECT_EQ(level, 11);
    EXPECT_TRUE(coins > 0 && countLevel > 1 && incomeLevel > 1 && leagueScore > 10);
    EXPECT_EQ(game->EventCount("OnShowLeaderboard"), 10);
    EXPECT_THAT(AdsShown("rewarded"), ElementsAre());

    StartAndWait();
    // The whole tuple must match, so a single coin lost or paid twice over the restart fails here.
    EXPECT_EQ(Progress(), progress);
    Play("play 1");
    EXPECT_GT(InLeague().Score, leagueScore);
}

TEST_F(LoopTest, AThrowThatHitsNothingIsRevivedOrRetried) {
    for (const bool revives : {true, false}) {
        StartLevel(R"("start", "straight", "straight", "straight", "straight", "straight", "straight", "finish")", "");
        Play("wait 2\nthrow 0\nuntil OnGameLost\nwait 0.5");
        Play(revives ? "tap Revive" : "tap NoThanks\nwait 0.5\ntap Retry");
        EXPECT_TRUE(game->WaitFor(playtest::Bot::CanAim, 5));
        EXPECT_EQ(game->EventCount("OnGameRevive"), revives);
        // A revive goes on in the level already loaded, so the count stays at 1; a retry loads it
        // again, which makes 2.
        EXPECT_EQ(game->EventCount("OnNextLevelLoaded"), revives ? 1 : 2);
        EXPECT_EQ(LevelSystem::GetLevelIndex(), 1);
        Play("throw 0");
    }
}

TEST_F(LoopTest, BallsClimbHillsWithThePathOptimisationOn) {
    StartLevel(R"("start", "up", "straight", "straight", "finish")", "", {{"new_path_optimization_on", "true"}});
    const Ref<Transform> ball = BallContainer::Instance().GetPlayerBall()->transform;
    // Read before the throw, since the climb is measured from where the ball rests.
    const float foot = ball->Position().y;
    Play("throw 0");
    EXPECT_TRUE(game->WaitFor([&] { return ball->Position().y > foot + 1; }, 3));
}

TEST_F(LoopTest, TenMinutesOfMonkeyLeaveAGameThatPlays) {
    StartGame();
    Play("monkey 600\nplay 1");
}

class AdEndingsTest : public LoopTest, public testing::WithParamInterface<const char*> {};

TEST_P(AdEndingsTest, NoScreenIsADeadEnd) {
    for (const Remote& remote : {Remote{}, Variants()}) {
        StartAt(2, 100, remote);
        // The monkey may stop on whatever screen it has reached, and the last line must still get
        // from there to a win.
        Play(fmt::format("ads {}\nplay 2\nmonkey 90\nplay 1", GetParam()));
    }
}

// The parameter is both the word after "ads" in the script and the test's name suffix, so it may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Loop, AdEndingsTest, testing::Values("finished", "skipped", "failed", "unavailable"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace vorrkal
