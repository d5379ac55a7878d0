/*
 * Tests the pinball board that ends a level. The first tests call the planning functions directly:
 * how many balls a shot holds, how they line up and which prize comes next. The others play whole
 * games, in which remote values given to StartGame choose the mode and limits, LoadRoad builds the
 * finish, and balls rolled in near its end start the board. Results are read from reported events,
 * saved preferences and the items on the board. Hit points and progress are saved between loads,
 * and several tests depend on that.
 */
#include "engine/core/Assets.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "level/data/BoardFile.h"
#include "level/data/LevelPrefabList.h"
#include "level/loader/LevelEditorItem.h"
#include "playtest/Bot.h"
#include "roads/finish/Finish.h"
#include "roads/finish/PinballBoardElements.h"
#include "roads/finish/PinballFinishManager.h"
#include "roads/finish/PinballLockedFeature.h"
#include "services/remote/RemoteValues.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallPooling.h"
#include "session/hub/GameStatusHandler.h"
#include "session/levels/LevelLoader.h"
#include "support/RoadTest.h"

using namespace vorrkal;

namespace {

using Prefs = PlayerPrefsController;

// The count is the collected number held between 1 and the limit, and the damage spreads the
// collected number over it: 600 balls at a limit of 150 give 150 shots of 4. Nothing collected
// still shoots one ball, and a limit of 0 or -5 counts as 1, so 10 collected balls become one shot
// of 10.
TEST(PinballShotTest, AShotHoldsAtLeastOneBallAndAtMostTheLimitAndTakesExactlyTheCollectedCount) {
    struct Case {
        int collected, most, count;
        float damage;
    };
    for (const Case& c : {Case{600, 150, 150, 4},
                          {7, 150, 7, 1},
                          {0, 150, 1, 1},
                          {1, 150, 1, 1},
                          {10, 3, 3, 10 / 3.f},
                          {10, 0, 1, 10},
                          {10, -5, 1, 10}}) {
        SCOPED_TRACE(testing::Message() << c.collected << " of at most " << c.most);
        const PinballShot shot = PlanPinballShot(c.collected, c.most);
        EXPECT_EQ(shot.count, c.count);
        EXPECT_FLOAT_EQ(shot.damage, c.damage);
        // Each take is a whole number although the damage may not be, so the taker has to carry
        // the remainder. For 10 balls in 3 shots the damage is 3.33; cutting it off each time
        // would take 9 instead of 10.
        PinballCountTaker taker(shot.damage);
        int taken = 0;
        for (int i = 0; i < shot.count; ++i) taken += taker.Take();
        EXPECT_EQ(taken, std::max(c.collected, 1));
    }
}

// Offsets are one apart, centred on zero and listed from the middle outwards. An even number has
// no ball in the middle, so four start at half a step to either side.
TEST(PinballShotTest, AVolleyStandsAcrossTheAimAroundItsMiddle) {
    EXPECT_THAT(PinballVolleyOffsets(1), testing::ElementsAre(0));
    EXPECT_THAT(PinballVolleyOffsets(3), testing::ElementsAre(0, -1, 1));
    EXPECT_THAT(PinballVolleyOffsets(4), testing::ElementsAre(-0.5f, 0.5f, -1.5f, 1.5f));
}

TEST(PinballRewardTest, CoinsArePaidOnceEachInOrderAndASkinStaysThePrizeUntilItIsOwned) {
    const std::vector<std::string> list{"10", "20", "pixel", "50", "scifi"};
    // Marker addresses, which serve only to tell the two skins apart. The function under test has
    // to hand them back without reading through them.
    SkinValue* pixel = reinterpret_cast<SkinValue*>(1);
    SkinValue* scifi = reinterpret_cast<SkinValue*>(2);
    std::set<std::string> owned;
    // Gives null both for a skin already owned and for a name that is no skin.
    const auto unowned = [&](const std::string& id) -> SkinValue* {
        if (owned.contains(id)) return nullptr;
        return id == "pixel" ? pixel : id == "scifi" ? scifi : nullptr;
    };
    int paid = 0;
    // Feeds the number of paid coin entries back in, as a caller has to do between prizes. Skins
    // are passed over because they are owned, not because they were counted, so pixel is offered
    // twice here and 50 follows only after it joins the owned set.
    const auto next = [&] {
        const PinballReward reward = ChoosePinballReward(list, paid, unowned);
        paid = reward.paidCoinEntries;
        return reward;
    };
    EXPECT_EQ(next().coins, 10);
    EXPECT_EQ(next().coins, 20);
    EXPECT_EQ(next().skin, pixel);
    EXPECT_EQ(next().skin, pixel);
    owned.insert("pixel");
    EXPECT_EQ(next().coins, 50);
    EXPECT_EQ(next().skin, scifi);
    owned.insert("scifi");
    const PinballReward none = next();
    EXPECT_EQ(none.coins, 0);
    EXPECT_EQ(none.skin, nullptr);
    // A list with no usable entry gives no coins and does not throw.
    EXPECT_EQ(ChoosePinballReward({"pixel", "nothing"}, 0, [](const std::string&) { return nullptr; }).coins, 0);
}

class PinballTest : public support::RoadTest {
protected:
    /// Plays the first level's road to the finish with that mode.
    void PlayToTheBoard(const std::string& mode, const std::string& board = "") {
        StartGame({{"level_end_mode", mode}});
        // The board has to be swapped after StartGame and before LoadRoad, so that the finish is
        // built from it. An empty board text keeps the game's own.
        if (!board.empty()) LevelLoader::Instance().PinballFinishDatas = {ParseBoardFile("test", board)};
        LoadRoad("");
        playtest::Bot(*game).Throw(0);
        RollSwarm(30, 58);
    }
    /// Claims a dome's prize on the way.
    void AwaitWin() {
        // The comma makes the predicate false whatever the tap returns, so claiming a prize never
        // counts as winning. Once the win is reported, no further tap is made.
        const auto isWon = [this] { return game->EventCount("OnGameWon") > 0 || (game->TryTap("Claim"), false); };
        if (!game->WaitFor(isWon, 90)) throw std::runtime_error("the level was not won");
    }
    static std::string OneItemBoard(const std::string& item) { return R"({"id": 14, "items": [)" + item + "]}"; }
    static LevelEditorItem& BoardItem(int64_t uid) {
        // Looks only below the finish, and at inactive items too, since what a lock guards is
        // hidden until it opens.
        for (LevelEditorItem* item :
             The<Finish>().PinBallContent->GetComponentsInChildren<LevelEditorItem>(engine::Inactive::Include)) {
            if (item->UID == uid) return *item;  // The game's boards use uids below 900.
        }
        throw std::runtime_error("no board item has that uid");
    }
};

TEST_F(PinballTest, AWallMultipliesEachBallOnceAndReflectsEveryHit) {
    StartGame();
    const float size = 0.75f;  // The remote default.
    // Offsets go out in pairs, right and left, growing by one size each time: 0.75, -0.75, 1.5,
    // -1.5, 2.25.
    const std::vector<float> expected{size, -size, 2 * size, -2 * size, 3 * size};
    for (int i = 0; i < int(expected.size()); ++i) EXPECT_FLOAT_EQ(WallSplitOffset(i), expected[i]) << i;

    // Squarely in the way, so that the pull holds the balls against it for many steps.
    PlayToTheBoard("2",
                   OneItemBoard(R"({"type": "pinball-wall", "at": [0, 20], "settings": {"value": 3, "wallType": 1}})"));
    RunSeconds(4);
    // A reference to the live list, while the count below is a copy, so the two can be compared
    // after more time has passed.
    const auto& spawned = The<Finish>().PinBallContent->Get<PinballSpawnedBalls>().balls;
    const size_t made = spawned.size();
    // A wall of value 3 adds two balls for each one that hits it, hence an even number and at most
    // 60 for 30 balls.
    EXPECT_EQ(made % 2, 0u);
    EXPECT_GT(made, 0u);
    EXPECT_LE(made, 60u) << "each of the 30 balls makes two";
    RunSeconds(2);
    EXPECT_EQ(spawned.size(), made) << "held against the wall, no ball is multiplied again";
}

TEST_F(PinballTest, AFlipperHitByABallPunchesItsArm) {
    PlayToTheBoard("2", OneItemBoard(R"({"type": "pinball-flipper", "at": [0, 25]})"));
    const auto* flipper = The<Finish>().PinBallContent->GetComponentInChildren<PinballAnimatedPusher>();
    ASSERT_TRUE(flipper);
    const Transform& arm = *flipper->animatedPart;
    // The arm rests at a scale of exactly 1, so any difference shows the punch.
    EXPECT_TRUE(game->WaitFor([&] { return arm.LocalScale() != Vec3{1}; }, 8));
}

TEST_F(PinballTest, EveryModeButZeroEndsTheLevelOnTheBoard) {
    // Only 1 has a meaning of its own here; -1 and the largest int must act like 2. Nobody taps in
    // this test, so mode 1 ends with its balls bursting.
    for (const char* mode : {"1", "2", "-1", "2147483647"}) {
        SCOPED_TRACE(mode);
        PlayToTheBoard(mode);
        AwaitWin();
        const std::vector<Json> started = Reported("level_end_started");
        // Calling back() on an empty list would be undefined, so the test stops here if nothing
        // was reported.
        ASSERT_FALSE(started.empty());
        EXPECT_EQ(started.back()["end_type"].As<std::string>(),
                  std::string(mode) == "1" ? "burst_balls" : "enter_inside");
        EXPECT_FALSE(Reported("level_end_completed").empty());
    }
}

TEST_F(PinballTest, ATapShootsTheCollectedBallsFromTheAimBall) {
    PlayToTheBoard("1");
    game->Until("OnReachedFinish");
    const PinballFinishManager& board = *The<Finish>().pinballFinishManager;
    game->WaitFor([&] { return board.IsWaitingInput(); }, 10);
    Play("touch 0.5 0.6");
    game->Until("OnInputPinballDeactivated", 10);
    EXPECT_EQ(Reported("level_end_started").back()["end_type"].As<std::string>(), "aim_balls");
    // The shot takes the whole collected count, which therefore drops to zero.
    EXPECT_EQ(GameStatusHandler::Instance()->GetCollectedBallCount(), 0);
    AwaitWin();
}

// Balls that arrive while the board waits for aim must neither end the level early nor set off a
// second shot.
TEST_F(PinballTest, TheAimedFinishWaitsForItsShotEvenWhenLateBallsRollIn) {
    PlayToTheBoard("1");
    const PinballFinishManager& board = *The<Finish>().pinballFinishManager;
    ASSERT_TRUE(game->WaitFor([&] { return board.IsWaitingInput(); }, 10));
    RollSwarm(3, 58);
    game->Wait(2);
    EXPECT_TRUE(Reported("level_end_completed").empty()) << "Over before the shot";
    AwaitWin();
    EXPECT_EQ(Reported("level_end_started").size(), 1u) << "Shot again once it was over";
}

TEST_F(PinballTest, ALockedFeatureKeepsItsWornHitPointsAndOpensForGood) {
    const std::string board = OneItemBoard(
        R"({"type": "pinball-dome", "uid": 901, "at": [0, 53], "settings": {"HP": 500}},
           {"type": "pinball-lock", "uid": 902, "at": [-6, 30], "settings": {"HP": 40, "UnlockItemsUIDs": [903]}},
           {"type": "pinball-bumper", "uid": 903, "at": [-6, 30]})");
    // The first level end has the factor 1.5, so the lock's 40 points become 60 and the dome's 500
    // become 750. The entry after it is no number and must not spoil the first.
    StartGame({{"level_end_mode", "2"}, {"level_end_counts", "1.5,x"}});
    LevelLoader::Instance().PinballFinishDatas = {ParseBoardFile("test", board)};
    LoadRoad("");
    auto& lock = *BoardItem(902).GetComponent<PinballFinishLockedFeature>();
    EXPECT_EQ(lock.HP(), 60);
    EXPECT_EQ(Prefs::GetPinballLevelEndItemsHP(902, 0), 60);
    EXPECT_FALSE(BoardItem(903).gameObject.IsActive());
    // Leaves 0.5 of 60, which a lock counts as nothing: it opens and uncovers item 903.
    lock.TakeDamage(59.5f);
    EXPECT_EQ(lock.HP(), 0) << "below one is none";
    EXPECT_TRUE(BoardItem(903).gameObject.IsActive());
    // Builds the board anew. The items are looked up again, since the earlier reference belongs to
    // the former board.
    LoadRoad("");
    EXPECT_FALSE(BoardItem(902).gameObject.IsActive()) << "an open feature stays open";
    EXPECT_TRUE(BoardItem(903).gameObject.IsActive());

    EXPECT_EQ(PinballLevelEndFactor(3), 1) << "past the end of a short list";
    auto& dome = *BoardItem(901).GetComponent<PinballFinishLockedDome>();
    EXPECT_EQ(dome.RemotedHp(), 750);
    // Leaves 0.9 of 750. Unlike the lock, the dome needs its points to run out, and while it
    // stands its crack value goes only to about one half.
    dome.TakeDamage(749.1f);
    EXPECT_FALSE(dome.IsDead()) << "a dome at 0.9 still stands";
    EXPECT_NEAR(dome.CrackValue(), 0.5f, 0.001f);
}

TEST_F(PinballTest, ABrokenDomePaysAndMovesTheBoardOnAndTheNextOneStartsWhole) {
    const std::string board =
        OneItemBoard(R"({"type": "pinball-dome", "uid": 901, "at": [0, 53], "settings": {"HP": 3}},
                        {"type": "pinball-lock", "uid": 902, "at": [-7, 12], "settings": {"HP": 50}})");
    // Leftover points for the lock under the next level end, index 1. They are saved before the
    // game starts and must be gone once the dome breaks, or that lock would start worn.
    Prefs::SetPinballLevelEndItemsHP(902, 1, 7);
    PlayToTheBoard("2", board);
    GameStatusHandler::Instance()->Counters().AddBalls(30);
    AwaitWin();
    // Breaking the dome moves the current index from 0 to 1 and counts one completion for index 0.
    EXPECT_EQ(Prefs::GetPinballLevelEndCurrentIndex(), 1);
    EXPECT_EQ(Prefs::GetPinballLevelEndCompleteCount(0), 1);
    EXPECT_FALSE(Prefs::KeyExist(902, 1)) << "the next level end starts from full hit points";
    EXPECT_EQ(Reported("level_end_passed").size(), 1u);
    EXPECT_EQ(Reported("level_end_unlocked").back()["level_end_index"].As<int>(), 1);
    EXPECT_EQ(PinballFinishManager::RewardedCoinAmount(), 1);
    // In this mode the balls are not spent as they are by an aimed shot, so the 30 added above
    // remain.
    EXPECT_EQ(GameStatusHandler::Instance()->GetCollectedBallCount(), 30) << "rolling in, the balls are the score";
}

TEST_F(PinballTest, BallsThatComeAfterTheDomeBrokeAreClosedToo) {
    PlayToTheBoard("2",
                   OneItemBoard(R"({"type": "pinball-dome", "uid": 901, "at": [0, 53], "settings": {"HP": 900}})"));
    RunSeconds(2);
    // Far more than the dome's 900 points, so it breaks at once, and the five frames let the board
    // begin to close.
    BoardItem(901).GetComponent<PinballFinishLockedDome>()->TakeDamage(10000);
    RunFrames(5);
    // While the board closes the others, in the back corners, out of the dome's reach.
    const Transform& board = The<Finish>().transform;
    // The places are given in the finish's own space. A ball left open there would keep the level
    // from ending, and the wait below would throw.
    for (const float x : {-8.f, 8.f}) BallPooling::Instance()->SpawnBallAtPosition(board.TransformPoint({x, 0.5f, 58}));
    AwaitWin();
}

TEST_F(PinballTest, SettingsThatCannotBeUsedStillShootAndEndTheLevel) {
    // Played once without a tap and once with one, since the shot must come about either way.
    for (const char* tap : {"", "touch 0.5 0.6"}) {
        SCOPED_TRACE(tap);
        StartGame({{"level_end_mode", "1"},
                   {"level_end_max_ball_spawn", "0"},
                   {"pinball_input_aimed_ball_count", "-2"},
                   {"pinball_burst_points_count", "0"},
                   {"pinball_ball_speed_clamp", "-5"},
                   {"level_end_gravity_increase", "-1"},
                   {"level_end_order", ""}});
        LoadRoad("");
        playtest::Bot(*game).Throw(0);
        RollSwarm(10, 58);
        const PinballFinishManager& board = *The<Finish>().pinballFinishManager;
        game->WaitFor([&] { return board.IsWaitingInput(); }, 10);
        Play(tap);
        game->Until("OnInputPinballDeactivated", 10);
        AwaitWin();
    }
    // Only these four settings have to be named in the log; for the others it is enough that the
    // level ends.
    for (const char* key : {"level_end_max_ball_spawn", "pinball_input_aimed_ball_count", "pinball_burst_points_count",
                            "pinball_ball_speed_clamp"})
        EXPECT_GT(log.Count(fmt::format("\"{}\"", key)), 0) << key;
}

// Up to 300 the value is used as given. Above that it is not cut to 300 but replaced by 150, so
// 301 yields fewer shots than 300. The 1000 collected balls exceed each limit, which makes the
// count show the limit itself.
TEST_F(PinballTest, ABoardShootsNoMoreBallsThanItsCountdownHasTimeFor) {
    for (const auto& [most, shots] : {std::pair{"300", 300}, {"301", 150}, {"2147483647", 150}}) {
        StartGame({{"level_end_max_ball_spawn", most}});
        EXPECT_EQ(PlanPinballShot(1000, RemoteValues::LevelEndMaxBallSpawn()).count, shots) << most;
    }
}

// The order names a board that does not exist. The level must still be won, and the log has to
// mention the number.
TEST_F(PinballTest, WithNoBoardForTheOrderTheLevelStillEnds) {
    StartGame({{"level_end_mode", "1"}, {"level_end_order", "77"}});
    LoadRoad("");
    playtest::Bot(*game).Throw(0);
    RollSwarm(10, 58);
    AwaitWin();
    EXPECT_GT(log.Count("names board 77"), 0);
}

// Guards the shipped data: each id in the default order needs a board with exactly one dome,
// counted by prefab because that is what the parsed objects store.
TEST_F(PinballTest, EachEntryOfTheOrderHasABoardWithADome) {
    StartGame();
    const LevelItemInfo& dome = *LevelPrefabList::Instance().Find("pinball-dome");
    for (const int id : RemoteValues::PinballLevelEndOrder()) {
        SCOPED_TRACE(id);
        const auto& boards = LevelLoader::Instance().PinballFinishDatas;
        const auto board = std::ranges::find(boards, id, &PinballFinishData::FinishID);
        // Stops before the iterator is read, which would be invalid if no board had the id.
        ASSERT_NE(board, boards.end());
        EXPECT_EQ(std::ranges::count(board->LevelObjectDatas, dome.prefabId, &LevelObjectData::PrefabID), 1);
    }
}

// Works like the check of level files: the complaint names the file and the exact field, down to
// an entry in a list of uids. An x of 14 is already off the board, and an unlock uid must belong
// to an item of the same board.
TEST_F(PinballTest, ABadBoardIsRefusedWithItsNameAndField) {
    StartGame();
    const std::pair<std::string, std::string> cases[] = {
        {R"("items": [{"type": "pinball-domb", "at": [0, 50]}])", "items[0].type: no item"},
        {R"("items": [{"type": "pinball-dome", "at": [14, 50]}])", "items[0].at: lies off the board"},
        {R"("items": [{"type": "pinball-dome", "at": [0, 50], "x": 1}])", "items[0].x"},
        {R"("items": [{"type": "pinball-lock", "at": [0, 9], "settings": {"UnlockItemsUIDs": [5]}}])",
         "items[0].settings.UnlockItemsUIDs[0]: names no item"},
        {R"("items": [{"type": "pinball-wall", "at": [0, 9], "settings": "x2"}])", "items[0].settings: must be"},
        {R"("items": [])", "items: a board needs items"},
    };
    for (const auto& [members, complaint] : cases) {
        EXPECT_THAT([&] { ParseBoardFile("boards/7.json", R"({"id": 7, )" + members + "}"); },
                    testing::ThrowsMessage<FormatError>(testing::HasSubstr("boards/7.json: " + complaint)));
    }
}

class EachBoardTest : public PinballTest, public testing::WithParamInterface<int> {};

// Plays one board from aiming to the win, taking pictures on the way. The order is reduced to this
// board's id, so the first level end has to use it, which is checked before any ball rolls.
TEST_P(EachBoardTest, ItIsAimedAtBrokenAndEnded) {
    const int id = GetParam();
    StartGame({{"level_end_mode", "1"}, {"level_end_order", std::to_string(id)}});
    LoadRoad("");
    ASSERT_EQ(LevelLoader::Instance().GetFinishData()->FinishID, id);
    playtest::Bot(*game).Throw(0);
    RollSwarm(40, 58);
    const PinballFinishManager& board = *The<Finish>().pinballFinishManager;
    game->WaitFor([&] { return board.IsWaitingInput(); }, 10);
    GameStatusHandler::Instance()->Counters().AddBalls(60);
    Photograph(fmt::format("pinball-{}-idle", id));
    Play("touch 0.5 0.6");
    RunSeconds(1.5);
    Photograph(fmt::format("pinball-{}-shot", id));
    auto* dome = The<Finish>().PinBallContent->GetComponentInChildren<PinballFinishLockedDome>();
    ASSERT_NE(dome, nullptr);
    // Damage equal to the full hit points breaks the dome whatever the shot has already taken from
    // it.
    dome->TakeDamage(float(dome->RemotedHp()));
    RunSeconds(1.2);  // The cracks run through, and the chest opens.
    EXPECT_TRUE(dome->IsDead());
    Photograph(fmt::format("pinball-{}-broken", id));
    AwaitWin();
}

// The ids are listed by hand, so a new board needs an entry here to be played. Each id also
// becomes part of its test's name and must not be repeated.
INSTANTIATE_TEST_SUITE_P(Boards, EachBoardTest, testing::Values(14, 1, 3, 2, 4), testing::PrintToStringParamName());

}  // namespace
