/*
 * Checks the timed runs, the stored progress and the small helpers for text, dates, angles and
 * rectangles. The runs note the frame in which they act, and since a second is 60 frames here, a
 * list of frame numbers proves both their order and their clocks. The tests of stored values write
 * raw text or go through the setters, then read back through the getters to see defaults, limits
 * and log lines. The helpers are called directly with values at the edges of their ranges.
 */
#include "foundation/BadValues.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "foundation/prefs/ShopPrefManager.h"
#include "foundation/scheduling/Run.h"
#include "foundation/util/UiExtensions.h"
#include "foundation/util/Utils.h"
#include "support/TestApp.h"

namespace vorrkal {
namespace {

using Progress = PlayerPrefsController;
using testing::ElementsAre;
using Scheduler = vorrkal::Run;  // A test has a `Run` of its own.

class FoundationTest : public support::AppTest {
protected:
    // Registers a scene that builds nothing, so that Reload has something to load.
    FoundationTest() {
        Scene::Current().Add("Empty", [](GameObject&) {});
    }
    void Reload() {
        Scene::Current().Load(0);
        RunFrames(1);
    }
    Scheduler::Action NoteFrame() {
        return [this] { frames.push_back(Time::FrameCount()); };
    }
    std::vector<int> frames;
    // Belongs to the fixture and not to the scene, so runs tied to it outlive a scene load.
    Lifetime owner;
};

TEST_F(FoundationTest, RunsWaitByTheirOwnClocksAcrossSceneLoads) {
    Time::SetScale(0.5f);
    const auto scaled = Scheduler::After(owner, 2, NoteFrame());
    Scheduler::AfterRealtime(owner, 2, NoteFrame());
    Scheduler::After(
        owner, [] { return Time::FrameCount() >= 9; }, NoteFrame());
    Scheduler::AfterFrame(owner, NoteFrame(), 3);
    // A wait of no frames acts inside the call itself, which is the 0 that opens the list below.
    EXPECT_TRUE(Scheduler::AfterFrame(owner, NoteFrame(), 0).Finished());
    Reload();
    EXPECT_TRUE(scaled.IsRunning());
    RunSeconds(5);
    // At half speed 2 scaled seconds take 4 real ones, or 240 frames, while the real-time run is
    // due after 120.
    EXPECT_THAT(frames, ElementsAre(0, 3, 9, 120, 240));
    EXPECT_TRUE(scaled.Finished());
}

TEST_F(FoundationTest, RunsEndWhenAbortedOrOrphanedOrOver) {
    const auto aborted = Scheduler::After(owner, 1, NoteFrame());
    aborted.Abort();
    // The owner is an object of the scene, so the reload takes it away and the run ends without
    // acting.
    const auto orphaned = Scheduler::After(GameObject::Create("Owner"), 1, NoteFrame());
    // The action aborts its own run through the variable, which must be assigned before the first
    // second is over.
    Scheduler self = Scheduler::EverySecond(owner, 1, 1, [&] {
        frames.push_back(-1);
        self.Abort();
    });
    Reload();
    RunSeconds(3);
    EXPECT_THAT(frames, ElementsAre(-1));
    EXPECT_TRUE(aborted.Aborted() && !aborted.Finished() && !orphaned.IsRunning() && !self.IsRunning());

    frames.clear();
    const int now = Time::FrameCount();
    Scheduler::EverySecondUntil(
        owner, [&] { return frames.size() >= 2; }, 1, NoteFrame(), 0, NoteFrame());
    // A condition that holds from the start ends the run within the call, with no frame in
    // between.
    EXPECT_TRUE(Scheduler::EveryFrameUntil(
                    owner, [] { return true; }, NoteFrame())
                    .Finished());
    RunSeconds(3);
    // The second entry fulfils the condition, and the closing action follows in that same frame,
    // hence now + 60 twice.
    EXPECT_THAT(frames, ElementsAre(now, now + 60, now + 60));
}

TEST_F(FoundationTest, LevelRecordsAreStoredWholeAndReadOverTheirDefaults) {
    EXPECT_EQ(Progress::GetChallengeLevelStatusData(7).LivesLeft, 3);
    // Reading an absent record hands out the defaults without storing them.
    EXPECT_FALSE(Prefs::HasKey("challenge_level_status_data7"));
    // Lives are kept between 0 and 3: -5 is stored as 0 here, and 5 is cut to 3 further down.
    // Changing one member writes the whole record.
    Progress::SetChallengeLevelLiveLeft(7, -5);
    EXPECT_EQ(
        Prefs::GetString("challenge_level_status_data7"),
        R"({"Index":7,"Unlocked":false,"Success":false,"BestInputCount":-1,"LivesLeft":0,"Failed":false,"RewardClaimed":false})");
    Prefs::SetString("puzzle_level_status_data2", R"({"LivesLeft":2})");
    Progress::SetPuzzleLevelLiveLeft(2, 5);
    EXPECT_EQ(Progress::GetPuzzleLevelStatusData(2).LivesLeft, 3);
}

TEST_F(FoundationTest, StoredRubbishReadsAsAbsentWithOneLineForEachKey) {
    for (const char* key : {"puzzle_level_status_data1", "no_ads_reward_end_time", "stamp"})
        Prefs::SetString(key, "{\"Unl");
    // The second round must add no further lines: a bad text is reported once for its key, and a
    // key that was never stored not at all.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Progress::GetPuzzleLevelStatusData(1).BestInputCount, -1);
        EXPECT_EQ(Progress::GetNoAdsRewardEndTime(), DateTime());
        EXPECT_EQ(StoredBinaryDate("stamp"), std::nullopt);
        EXPECT_EQ(StoredDate("never_stored"), std::nullopt);
    }
    EXPECT_EQ(log.lines.size(), 3);
    EXPECT_EQ(log.Count("\"no_ads_reward_end_time\""), 1);
}

TEST_F(FoundationTest, StocksAndStagesStayInTheirRanges) {
    // Each row goes on from the stock of the one before: 4, then 4 + 3 cut to 5, then a sum that
    // would overflow an int, then 5 - 9 raised to 0.
    for (const auto& [added, stock] : {std::pair{4, 4}, {3, 5}, {INT32_MAX, 5}, {-9, 0}}) {
        Progress::AddDoubleShotBooster(added);
        EXPECT_EQ(Progress::GetDoubleShotBoosterCount(), stock);
    }
    // With 10 stages, 9 is the last. The step after it goes back by the loop length to 10 - 4 = 6,
    // or to 0 where 10 - 12 would be negative. A start far beyond the end lands on 9.
    for (const auto& [from, loop, to] : {std::tuple{8, 4, 9}, {9, 4, 6}, {9, 12, 0}, {50, 4, 9}}) {
        Progress::SetReachableLevelEndIndex(from);
        Progress::IncreaseReachableLevelEndIndex(10, loop);
        EXPECT_EQ(Progress::GetReachableLevelEndIndex(), to);
    }
    EXPECT_FALSE(ShopPrefManager::IsShopSpecialTabActive(true, {"Special"}));
    EXPECT_TRUE(ShopPrefManager::IsShopSpecialTabActive(false, {"RARE", "SPECIAL"}));
}

TEST_F(FoundationTest, HelpersHandleTheirEdges) {
    using namespace Extensions;
    EXPECT_THROW(GetIntSplit("3,5,,7", ','), FormatError);
    // Given a fallback, a piece that is no number is replaced by it; without one the same piece
    // throws, as two lines below.
    EXPECT_THAT(GetFloatSplit("1.5,x", ',', 2), testing::ElementsAre(1.5f, 2.f));
    EXPECT_THAT(PlayerPrefsController::GetFloatSplit("1.5,-2", ','), testing::ElementsAre(1.5f, -2.f));
    EXPECT_THROW(PlayerPrefsController::GetFloatSplit("1.5,x", ','), FormatError);
    // 90061 seconds are a day, an hour, a minute and a second, and the whole day is dropped.
    EXPECT_EQ(Utils::FormatTime(90061), "01:01:01");
    const DateTime monday(2026, 12, 14, 8);
    // The day itself counts as the next one of its name, so the search ahead covers 0 to 6 days.
    // The hour is kept.
    EXPECT_EQ(GetNextWeekday(monday, DayOfWeek::Monday), monday);
    EXPECT_EQ(GetNextWeekday(monday, DayOfWeek::Sunday), monday.AddDays(6));
    EXPECT_EQ(GetPreviousWeekday(monday, DayOfWeek::Tuesday), monday.AddDays(-6));
    // 270 - 360 is -90 and -270 + 360 is 90, but 540 comes back unchanged, so a result may exceed
    // half a turn.
    for (const auto& [angle, result] : {std::pair{270, -90}, {-270, 90}, {540, 540}})
        EXPECT_EQ(ConvertAngleToSigned(angle), result);
    // A name gives its index and digits give their number; the case of letters matters, so "b"
    // falls back to 9.
    for (const auto& [text, value] : {std::pair{"B", 1}, {"0", 0}, {"b", 9}})
        EXPECT_EQ(ConvertEnum(text, 9, {"A", "B"}), value);

    Vec3 meeting;
    // The meeting point lies behind the start of the second line, so lines are endless both ways
    // and not rays.
    EXPECT_TRUE(LineLineIntersection(meeting, {}, kForward, {2, 0, 3}, kRight));
    EXPECT_EQ(meeting, Vec3(0, 0, 3));
    EXPECT_FALSE(LineLineIntersection(meeting, {}, kForward, kRight, kForward));
    EXPECT_LT(Distance(RotateYDegree(kForward, 90), kRight) + Distance(RotateZDegree(kUp, 90), kRight), 1e-5f);
}

TEST_F(FoundationTest, ARectangleIsCentredOnAnotherUnderADifferentParent) {
    auto& from = GameObject::Create("From").Add<RectTransform>();
    from.SetPivot({0, 1});
    from.SetSizeDelta({100, 40});
    auto& parent = GameObject::Create("Parent").Add<RectTransform>();
    parent.SetAnchoredPosition({-200, 300});
    parent.transform.SetLocalScale(2);
    auto& to = parent.gameObject.AddChild("To").Add<RectTransform>();
    to.SetPivot({1, 0});
    to.SetSizeDelta({30, 30});
    // Pivots, parent offset and parent scale all differ. The centre of the first lies at (50, -20)
    // from its pivot, that of the second at (-15, 15), which the parent's scale doubles.
    to.SetAnchoredPosition(Extensions::SwitchToRectTransform(from, to));
    EXPECT_LT(glm::distance(to.WorldRect().Center(), from.WorldRect().Center()), 0.01f);
}

}  // namespace
}  // namespace vorrkal
