/*
 * Checks which level, boss, finish board or challenge a player is given, from the remote settings
 * and the position kept in the preferences. A typical test writes remote values, lets LevelLoader
 * or a controller read them, moves the player and compares the IDs that come back. Settings and
 * position are shared state, so order matters: the lists must be in RemoteConfig before
 * SetUsableLevelList runs, and the position must be set before an ID is asked for. Several cases
 * use damaged text, unknown IDs or positions out of range.
 */
#include "foundation/events/GameEvents.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "services/remote/RemoteConfig.h"
#include "services/sdk/ProcessDeepLinkManager.h"
#include "session/levels/BossLevelsController.h"
#include "session/levels/ChallengeLevelController.h"
#include "session/levels/Helpers.h"
#include "session/levels/LevelFunnelController.h"
#include "session/levels/LevelLoader.h"
#include "session/levels/LevelSystem.h"
#include "support/TestApp.h"

using namespace vorrkal;
using testing::ElementsAre;

namespace {

using Funnel = LevelFunnelController;
using Ids = std::vector<int>;

/// A build with the levels 1 to 12.
class FunnelTest : public support::AppTest {
protected:
    // Just the IDs are filled in, which is enough to tell existing levels from missing ones. The
    // Game scene gets a builder that adds nothing, so loading it creates no objects.
    FunnelTest() {
        Container::Initialize();
        Scene::Current().Add("Game", [](GameObject&) {});
        for (int id = 1; id <= 12; ++id) LevelLoader::Instance().patternDatas.push_back({.LevelID = id});
    }

    // Both lists travel in one JSON text, and more carries extra keys such as
    // NewLevelShowInterval. SetUsableLevelList comes last because it builds the playable lists
    // from that text.
    static void UseFunnel(const Ids& core, const Ids& loop, Json more = Json::Object()) {
        Remote("level_funnel_json_2", more.Set("LevelFunnel", core).Set("LoopLevelFunnel", loop).Dump());
        LevelLoader::Instance().SetUsableLevelList();
    }
    static void Remote(const std::string& key, const std::string& value) {
        RemoteConfig::GetInstance().Set(key, value);
    }
    // Shown levels count from 1 but the stored position from 0, so shown level 20 is stored as 19.
    static void Reach(int shownLevel) { Funnel::SetVirtualLevelIndex(shownLevel - 1); }

    // Reads the ID at the current position and then moves on by one, so a second call continues
    // where the first stopped.
    static Ids Play(int count) {
        Ids played;
        while (std::ssize(played) < count) {
            played.push_back(Funnel::GetLevelID(Funnel::VirtualLevelIndex()));
            LevelSystem::Instance().ProceedToNextLevel();
        }
        return played;
    }
};

// Levels 99 and 98 do not exist here and are skipped, which leaves 1, 2, 3 as the core and 7, 8 as
// the loop.
TEST_F(FunnelTest, PlaysTheExistingCoreLevelsOnceAndThenLoops) {
    UseFunnel({1, 99, 2, 3}, {7, 98, 8});
    EXPECT_THAT(Play(8), ElementsAre(1, 2, 3, 7, 8, 7, 8, 7));
    EXPECT_EQ(LevelSystem::GetLevelIndex(), 9);

    UseFunnel({1, 99, 2, 3}, {7, 98, 8});
    EXPECT_EQ(log.Count("Loop Levels Created"), 0);

    LevelSystem::Instance().SetLevel(1);
    EXPECT_THAT(Play(3), ElementsAre(2, 3, 7));
    // SetLevel takes the position counted from 0. Position 8 is 5 past the three core levels, and
    // 5 % 2 = 1 picks the second loop level, 8.
    LevelSystem::Instance().SetLevel(8);
    EXPECT_THAT(Play(2), ElementsAre(8, 7));
}

TEST_F(FunnelTest, ACoreListThatShrankBelowThePlayerLeadsIntoTheLoop) {
    // Positions 6 and 4 lie beyond the four core levels, numbered 0 to 3, so a loop level follows.
    // Below zero the core list still answers: -1 gives its last level and -50 its first.
    for (const auto& [index, expected] : {std::pair{6, 7}, {4, 6}, {-1, 4}, {-50, 1}}) {
        // The preferences outlive a pass of this loop, so the flag and both indexes are written
        // again before the list is read.
        Funnel::IsLooping.Set(false);
        Funnel::CurrentLevelIndex.Set(index);
        Funnel::SetVirtualLevelIndex(index);
        UseFunnel({1, 2, 3, 4}, {5, 6, 7});
        EXPECT_THAT(Play(1), ElementsAre(expected)) << index;
    }
}

TEST_F(FunnelTest, MergesAChangedLoopListAtThePlayersPosition) {
    struct Case {
        const char* lastUsed;
        Ids loop;
        int interval;
        const char* order;
        int next;
    };
    // In the loop last used, 5 and 6 stand before index 2. Where 6 survives, play goes on at the
    // second entry of the merged order; where neither does, at the first. Levels missing from the
    // new list drop out, 6 and 7 keep their relative order, and the interval decides where new
    // levels land: 3 gives 6,10,9,7 but -5 gives 10,6,9,7.
    const Case cases[] = {{"5,6,7,8", {6, 7, 9, 10}, 3, "6,10,9,7", 10},
                          {"5,6,7,8", {9, 10}, 3, "10,9", 10},
                          {"5,6,7,8", {6, 7, 9, 10, 11}, 100, "6,9,11,10,7", 9},
                          {"5,6,7,8", {6, 7, 9, 10}, -5, "10,6,9,7", 6},
                          {"damaged", {9}, 3, "9", 9}};
    for (const Case& c : cases) {
        Funnel::IsLooping.Set(true);
        Funnel::LastUsedLoopLevelsFunnel.Set(c.lastUsed);
        Funnel::CurrentLevelIndex.Set(2);
        UseFunnel({1}, c.loop, Json::Object().Set("NewLevelShowInterval", c.interval));
        EXPECT_EQ(Funnel::LoopLevelsSave.Get(), c.order);
        EXPECT_THAT(Play(1), ElementsAre(c.next)) << c.order;
    }
}

TEST_F(FunnelTest, BadListsAndStoredValuesStillGiveLevels) {
    Prefs::SetInt("virtualLevel", -7);
    // Neither loop level exists, so the core levels repeat in place of a loop.
    UseFunnel({1, 2}, {98, 99});
    EXPECT_EQ(LevelSystem::GetLevelIndex(), 1);
    EXPECT_THAT(Play(5), ElementsAre(1, 2, 1, 2, 1));

    // The damaged saved loop does not disturb the sequence: after five plays the next two are
    // still 2 and 1.
    Funnel::LoopLevelsSave.Set("1,,x");
    EXPECT_THAT(Play(2), ElementsAre(2, 1));

    UseFunnel({}, {});
    EXPECT_THAT(Play(3), testing::Each(testing::Gt(0)));
}

// The partner's list replaces the core 1, 2, 3 and loses its unknown 99, while the loop still
// comes from the common funnel.
TEST_F(FunnelTest, APartnersPlayerHasACoreListOfTheirOwn) {
    ProcessDeepLinkManager::Instance().SetIsCustomUser(true);
    Remote("trelvo_level_list", "9,99,4");
    UseFunnel({1, 2, 3}, {7});
    EXPECT_THAT(Play(3), ElementsAre(9, 4, 7));
}

TEST_F(FunnelTest, AMissingLevelIsReplacedByOneThatExists) {
    LevelLoader& loader = LevelLoader::Instance();
    // The funnel's length limits the draw: 4 entries allow levels 1 to 3, and 50 allow all 12. As
    // many different IDs as the highest ID means that none was left out. With 200 draws from 12
    // levels, missing one by chance is less likely than one in a million.
    for (const auto& [funnelLength, choices] : {std::pair{4, 3}, {50, 12}, {1, 1}}) {
        UseFunnel(Ids(size_t(funnelLength), 1), {1});
        std::set<int> drawn;
        for (int i = 0; i < 200; ++i) drawn.insert(loader.GetLevelData(500).LevelID);
        EXPECT_EQ(std::ssize(drawn), choices);
        EXPECT_EQ(*drawn.rbegin(), choices);
    }
    EXPECT_EQ(loader.activeLevelID, 1);
    EXPECT_EQ(log.Count("A Random level loaded"), 600);
}

TEST_F(FunnelTest, PinballBoardsComeInTheRemoteOrderWhateverIsStored) {
    LevelLoader& loader = LevelLoader::Instance();
    loader.PinballFinishDatas = {{.FinishID = 1}, {.FinishID = 3}, {.FinishID = 14}};
    EXPECT_EQ(loader.GetFinishData(), nullptr);
    Remote("level_end_mode", "1");
    const std::tuple<const char*, int, int> cases[] = {
        {"14,1,3,2,4", 7, 3}, {"3,1", -3, 3}, {"", 1, 1}, {"3,x", 0, 14}, {"99", 0, 0}};
    // Index 7 runs past the five entries and -3 lies before the first, yet both find a board. The
    // list "3,x" gives 14 and not its readable 3, so one bad entry discards it. An unknown board
    // alone gives none, written here as 0.
    for (const auto& [order, index, boardID] : cases) {
        Remote("level_end_order", order);
        PlayerPrefsController::SetPinballLevelEndCurrentIndex(index);
        const PinballFinishData* board = loader.GetFinishData();
        EXPECT_EQ(board ? board->FinishID : 0, boardID) << order << " at " << index;
    }
}

TEST_F(FunnelTest, OffersEachBossThatIsNotBeatenInTurn) {
    auto& bosses = GameObject::Create("Bosses").Add<BossLevelsController>();
    // Visits the levels in ascending order, as a player would, and reads the boss right after
    // CheckShowBossLevel has chosen it.
    const auto offersUpTo = [&](int from, int to) {
        std::vector<std::pair<int, int>> offers;
        for (int level = from; level <= to; ++level) {
            Reach(level);
            if (bosses.CheckShowBossLevel()) offers.emplace_back(level, bosses.BossLevelData.LevelID);
        }
        return offers;
    };
    using testing::Pair;
    UseFunnel({1}, {1}, Json::Object().Set("BossStartLevel", 10001));
    EXPECT_THAT(offersUpTo(10000, 10020), ElementsAre());

    // Starting from 10, the first offer comes at 15 and then one follows at each fifth level,
    // turning through three bosses.
    UseFunnel({1}, {1}, Json::Object().Set("BossStartLevel", 10));
    EXPECT_THAT(offersUpTo(3, 30), ElementsAre(Pair(15, 316), Pair(20, 395), Pair(25, 232), Pair(30, 316)));

    // The last offer was 316 at level 30, so that boss now counts as beaten and the turn goes on
    // with the other two.
    Bus().Fire<GameEvents::OnBossLevelCompleted>();
    Bus().Fire<GameEvents::OnBossLevelFailed>();  // Leaves the played list stored empty.
    EXPECT_THAT(offersUpTo(31, 45), ElementsAre(Pair(35, 395), Pair(40, 232), Pair(45, 395)));

    bosses.SetCompletedBossLevelIds({316, 395, 232});
    EXPECT_THAT(offersUpTo(46, 60), ElementsAre());
}

TEST_F(FunnelTest, ChallengeAndPuzzleListsForgiveBadPositions) {
    Remote("pro_level_funnel", "500,x,502");
    Remote("puzzle_levels_data", "{broken");
    auto& special = GameObject::Create("Challenges").Add<ChallengeLevelController>();
    special.Initialize();
    // Position 7 lands on the last entry instead of wrapping, since 7 % 3 = 1 would hit the
    // unreadable x and give the fallback 313.
    for (const auto& [index, id] : {std::pair{0, 500}, {1, 313}, {7, 502}, {-1, 502}}) {
        special.SetGameForChallangeLevel(index);
        EXPECT_EQ(special.GetChallangeLevelId(), id);
        EXPECT_EQ(Helpers::GetIntFromRemoteString("500,x,502", ',', index, 313), id);
    }
    special.SetGameForPuzzleLevel(0);
    EXPECT_FALSE(special.IsLoadingPuzzleLevel());
    EXPECT_EQ(special.GetPuzzleLevelId(), 313);
}

TEST_F(FunnelTest, KnowsWhenAChallengeIsNewToThePlayer) {
    Remote("pro_level_popup", "true");
    auto& special = GameObject::Create("Challenges").Add<ChallengeLevelController>();
    Reach(5);
    EXPECT_FALSE(special.IsLastUnlockedChallengeLevelPlayed());
    EXPECT_FALSE(special.IsChallangeLevelPopUpActive());

    Reach(20);
    EXPECT_TRUE(special.IsChallangeLevelPopUpActive());
    special.SetPopUpShowed();
    EXPECT_FALSE(special.IsChallangeLevelPopUpActive());

    EXPECT_TRUE(special.IsLastUnlockedChallengeLevelPlayed());
    PlayerPrefsController::SetChallengeLevelStatus({.Index = 1, .Failed = true});
    EXPECT_FALSE(special.IsLastUnlockedChallengeLevelPlayed());
    // The unlock levels are read at each call, so the same controller changes its answer without
    // being rebuilt.
    Remote("pro_unlock_levels", "10");
    EXPECT_TRUE(special.IsLastUnlockedChallengeLevelPlayed());
}

}  // namespace
