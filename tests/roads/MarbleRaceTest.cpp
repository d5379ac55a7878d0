// The marble race and its panel, raced on a short road.
#include "engine/canvas/Button.h"
#include "foundation/events/GameEvents.h"
#include "playtest/Bot.h"
#include "roads/rooms/MarbleRaceRoad.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallPooling.h"
#include "session/hub/GameStatusHandler.h"
#include "session/skins/SkinContainer.h"
#include "support/RoadTest.h"
#include "ui/hud/MarbleRaceMainPanel.h"

namespace vorrkal {
namespace {

// Five prizes for five racers, the player and four rivals, in order of place: the tests expect 9
// balls for the first and 2 for the last.
constexpr const char* kRaceRoad =
    R"("start", {"piece": "marble-race", "settings": {"Prizes": [9, 7, 5, 3, 2]}}, "straight", "finish")";
/// Bands that cover nothing: every throw leaves at the lowest speed.
const std::vector<std::pair<std::string, std::string>> kNoBands = {{"marbleRace_ui_midArea_percentage", "0"},
                                                                   {"marbleRace_ui_maxArea_percentage", "0"}};

class MarbleRace : public support::RoadTest {
protected:
    /// Throws the player's ball into the track, and waits until it stands on the start line.
    void ReachTheStart(const Remote& remote = {}) {
        StartGame(remote);
        LoadRoad("", kRaceRoad);
        Play("throw 0");
        game->Until("OnMarbleRaceActivated", 10);
    }
    /// Also once the road behind the swarm has been hidden.
    static MarbleRaceRoad& Road() { return *engine::Scene::Current().Find<MarbleRaceRoad>(Inactive::Include); }
    static MarbleRaceMainPanel& Panel() {
        return *engine::Scene::Current().Find<MarbleRaceMainPanel>(Inactive::Include);
    }
    /// Presses the throw button with the needle held at `x`.
    void PressAt(float x) {
        Panel().inputLine->SetAnchoredX(x);
        game->Tap("MarbleRaceThrow");
    }
    /// Prizes turn no faster than a radian a second.
    static int PrizeBalls() {
        // A prize is known only by its turning limit, compared exactly, so the limit must be a
        // value that no ordinary ball has. Empty entries of the list are skipped.
        return int(std::ranges::count_if(BallContainer::Instance().Balls(), [](const auto& ball) {
            return ball && ball->Body().MaxAngularVelocity() == MarbleRaceRoad::kPrizeMaxAngularVelocity;
        }));
    }
    /// Keeps the speed of each throw that the panel reports in `heardSpeeds`.
    void ListenToThrows() {
        // The listener is tied to the present road, so a test that loads a new road for each case
        // must call this again after ReachTheStart. The list outlives the road, and is cleared so
        // that one case's speeds don't reach the next.
        heardSpeeds.clear();
        Bus().Subscribe<GameEvents::OnMarbleRaceThrowBall>(
            &Road(), [this](const GameEvents::OnMarbleRaceThrowBall& thrown) { heardSpeeds.push_back(thrown.Speed); });
    }
    std::vector<float> heardSpeeds;
};

TEST_F(MarbleRace, TheBotTapsItsRacerToFirstPlaceAndIsPaidTheFirstPrize) {
    StartGame();
    LoadRoad("", kRaceRoad);
    // The listeners are set before play-level, which plays on to the end in one call, so what
    // holds only at one moment has to be checked inside its event. The road is the active ball
    // holder at the activation and no longer when the player comes first.
    Bus().Subscribe<GameEvents::OnMarbleRaceActivated>(&Road(), [&] {
        EXPECT_EQ(&Hub().Holders().Active(), static_cast<IBallHolder*>(&Road()));
        EXPECT_TRUE(playtest::Bot::RaceWaitsForThrow());
    });
    std::vector<int> watchesByFinisher;
    // Each change of the throw watch notes how many balls have come out by then, so 1 to 5 in a
    // row shows one change for each finisher, with none left out and none doubled.
    Bus().Subscribe<GameEvents::OnChangeThrowAction>(&Road(),
                                                     [&] { watchesByFinisher.push_back(Road().ExitedBallCount()); });
    Bus().Subscribe<GameEvents::OnMarbleRacePlayerFirstPlace>(&Road(), [&] {
        EXPECT_NE(&Hub().Holders().Active(), static_cast<IBallHolder*>(&Road())) << "The prizes are the road's";
    });
    Bus().Subscribe<GameEvents::OnMarbleRaceDeactivated>(
        &Road(), [&] { Run::After(&Road(), 2, [&] { EXPECT_EQ(PrizeBalls(), 9); }); });
    Bus().Subscribe<GameEvents::OnGameEnded>(&Road(), [&] { EXPECT_FALSE(Road().IsRaceActive()); });
    Play("play-level");
    EXPECT_GT(game->EventCount("OnMarbleRaceTap"), 10);
    ASSERT_EQ(Reported("marble_race_results").size(), 1u);
    EXPECT_EQ(Reported("marble_race_results")[0].Get("result", 0), 1);
    EXPECT_EQ(game->EventCount("OnMarbleRacePlayerFirstPlace"), 1);
    EXPECT_EQ(watchesByFinisher, (std::vector{1, 2, 3, 4, 5})) << "Every finisher restarts the throw watch";
    EXPECT_EQ(game->EventCount("OnGameEnded"), 1);
}

TEST_F(MarbleRace, AnUntappedRacerAtTheLowestSpeedComesLastAndGetsTheLastPrize) {
    ReachTheStart(kNoBands);
    PressAt(0);
    ASSERT_TRUE(game->WaitFor([] { return Road().IsRacing(); }, 1));
    // The range is 10 to 25, and with both bands at 0 even the needle at 0 gives the 10. The fill
    // is (10 - 10) / 15, so it starts empty.
    EXPECT_FLOAT_EQ(Road().CurrentPlayerSpeedClamp(), 10);
    EXPECT_EQ(Panel().TapFill(), 0);
    game->Until("OnMarbleRaceDeactivated", 10);
    game->Wait(2);
    EXPECT_EQ(PrizeBalls(), 2);
    ASSERT_EQ(Reported("marble_race_results").size(), 1u);
    EXPECT_EQ(Reported("marble_race_results")[0].Get("result", 0), 5);
    EXPECT_EQ(game->EventCount("OnMarbleRacePlayerFirstPlace"), 0);
    for (const auto& rival : Road().AiBalls()) EXPECT_FALSE(BallContainer::Instance().Contains(*rival));
}

TEST_F(MarbleRace, TapsRaiseTheSpeedUpToTheHighestAndItFallsBackInProportion) {
    ReachTheStart(kNoBands);
    PressAt(0);
    // A tap every 0.05 s finishes its rise just before the fall would begin.
    for (int i = 0; i < 20; ++i) {
        Bus().Fire<GameEvents::OnMarbleRaceTap>();
        game->Wait(0.05);
        EXPECT_LE(Road().CurrentPlayerSpeedClamp(), 25.f + 1e-4f);
    }
    EXPECT_NEAR(Road().CurrentPlayerSpeedClamp(), 25, 0.5f);
    // After the last tap: 0.06 s of wait, then 1.35 s from the highest speed to the lowest.
    game->Wait(0.06 + 1.35 / 2);
    // The fall loses 15 in 1.35 s, about 11 a second, so half of that time leads from 25 to 17.5.
    // The allowed 1 stands for some 0.09 s of falling.
    EXPECT_NEAR(Road().CurrentPlayerSpeedClamp(), 17.5f, 1) << "Half way down, give or take a few frames";
    game->Wait(1.35 / 2 + 0.05);
    EXPECT_FLOAT_EQ(Road().CurrentPlayerSpeedClamp(), 10);
}

TEST_F(MarbleRace, EqualLowestAndHighestSpeedsLeaveNothingToFallOrFill) {
    // With 20 for all three speeds the range is 0, and a share of it would be 0 divided by 0. The
    // fill has to read 0 instead, and taps must not lift the speed.
    ReachTheStart({{"marbleRace_throwSpeed_min", "20"},
                   {"marbleRace_throwSpeed_mid", "20"},
                   {"marbleRace_throwSpeed_max", "20"}});
    PressAt(0);
    game->Wait(0.6);
    for (int i = 0; i < 3; ++i) game->Tap("MarbleRaceTap");
    game->Wait(0.3);
    EXPECT_EQ(Road().CurrentPlayerSpeedClamp(), 20);
    EXPECT_EQ(Panel().TapFill(), 0);
    game->Until("OnMarbleRaceDeactivated", 10);
}

TEST_F(MarbleRace, TheNeedleChoosesTheSpeedByBandWithItsBoundsExclusive) {
    // The needle's place is a function because the bands are known only once a road with its panel
    // is loaded, which happens anew for each case. In each range x is one bound and y the other,
    // with y the upper one.
    struct Case {
        const char* where;
        float (*at)(Vec2 green, Vec2 gray);
        float speed;
    };
    // A bound belongs to the next band outwards: the needle right on the green's edge gives the
    // middle 17.5, and right on the grey's edge the lowest 10.
    const Case cases[] = {
        {"inside the green", [](Vec2 green, Vec2) { return (green.x + green.y) / 2; }, 25},
        {"on the green's bound", [](Vec2 green, Vec2) { return green.x; }, 17.5f},
        {"on the grey's bound", [](Vec2, Vec2 gray) { return gray.y; }, 10},
        {"beyond the grey", [](Vec2, Vec2 gray) { return gray.y + 5; }, 10},
    };
    for (const Case& c : cases) {
        ReachTheStart();
        ListenToThrows();
        const float x = c.at(Panel().GreenRange(), Panel().GrayRange());
        PressAt(x);
        game->TryTap("MarbleRaceThrow");
        EXPECT_EQ(heardSpeeds, std::vector{c.speed}) << c.where << "; a second press reports nothing";
    }
}

TEST_F(MarbleRace, TheTapFillRisesByAFifteenthAndDrainsAfterAPause) {
    ReachTheStart();
    PressAt(Panel().GreenRange().x);  // The middle speed, half way up.
    // The middle speed gives (17.5 - 10) / (25 - 10) = 0.5.
    EXPECT_EQ(Panel().TapFill(), 0.5f);
    const auto shown = [] {
        std::vector<bool> bars;
        for (const auto& bar : Panel().tapBars) bars.push_back(bar->gameObject.IsActiveSelf());
        return bars;
    };
    EXPECT_EQ(shown(), (std::vector{true, true, true, false}));
    game->Wait(0.6);
    // The whole fill drains in 1.35 s, so 0.6 s takes at most about 0.44 and some 0.06 is left.
    // The rise is then measured from a fill that is neither empty nor full, where a bound could
    // hide part of it.
    EXPECT_GT(Panel().TapFill(), 0) << "From 0.5 the drain takes 0.675 s";
    EXPECT_LT(Panel().TapFill(), 0.1f);
    ASSERT_TRUE(Panel().tapPanel->IsActive());
    const float before = Panel().TapFill();
    game->Tap("MarbleRaceTap");
    EXPECT_NEAR(Panel().TapFill(), before + 1 / 15.f, 0.01f);
}

TEST_F(MarbleRace, RivalsShareASkinOnlyWhenThereAreTooFewOthers) {
    StartGame();
    std::vector<SkinValue> skins(6);
    std::vector<SkinValue*> all;
    for (SkinValue& skin : skins) all.push_back(&skin);
    for (const size_t others : {6u, 4u, 2u, 1u}) {
        const std::vector<SkinValue*> offered(all.begin(), all.begin() + long(others));
        const std::vector<SkinValue*> dealt = DealSkins(offered, 4);
        ASSERT_EQ(dealt.size(), 4u) << others;
        for (const SkinValue* skin : offered) {
            const long uses = std::ranges::count(dealt, skin);
            // The limit is 4 divided by the number of skins, rounded up: 1 use each with 6 or 4
            // skins, 2 uses with 2, and 4 uses with 1.
            EXPECT_LE(uses, long((4 + others - 1) / others)) << others << " skins to go round";
        }
    }
}

TEST_F(MarbleRace, RemoteValuesThatCannotRaceGiveTheDefaults) {
    struct Case {
        Remote remote;
        MarbleRaceTuning expected;
    };
    const MarbleRaceTuning defaults;
    MarbleRaceTuning even = defaults;
    // Speeds may meet but not cross: three equal speeds of 12 are kept, while a lowest speed of 30
    // is refused because it lies above the highest, 25.
    even.throwSpeedMin = even.throwSpeedMid = even.throwSpeedMax = 12;
    const Case cases[] = {
        {{{"marbleRace_throwSpeed_min", "30"}}, defaults},
        {{{"marbleRace_throwSpeed_max", "-5"}}, defaults},
        {{{"marbleRace_throwSpeed_mid", "nan"}}, defaults},
        {{{"marbleRace_tap_decrease_waitTime", "-1"}}, defaults},
        {{{"marbleRace_tap_decrease_completeDuration", "1e9"}}, defaults},
        {{{"marbleRace_ui_ai_minSpeed", "40"}}, defaults},
        {{{"marbleRace_ui_maxArea_percentage", "0.5"}}, defaults},
        {{{"marbleRace_ui_midArea_percentage", "2"}}, defaults},
        {{{"marbleRace_throwSpeed_min", "12"},
          {"marbleRace_throwSpeed_mid", "12"},
          {"marbleRace_throwSpeed_max", "12"}},
         even},
    };
    for (const Case& c : cases) {
        StartGame(c.remote);
        const MarbleRaceTuning read = MarbleRaceTuning::Read();
        const std::string key = c.remote.front().first;
        EXPECT_EQ(read.throwSpeedMin, c.expected.throwSpeedMin) << key;
        EXPECT_EQ(read.throwSpeedMid, c.expected.throwSpeedMid) << key;
        EXPECT_EQ(read.throwSpeedMax, c.expected.throwSpeedMax) << key;
        EXPECT_EQ(read.tapDecreaseWait, c.expected.tapDecreaseWait) << key;
        EXPECT_EQ(read.tapDecreaseDuration, c.expected.tapDecreaseDuration) << key;
        EXPECT_EQ(read.aiMinSpeed, c.expected.aiMinSpeed) << key;
        EXPECT_EQ(read.maxAreaShare, c.expected.maxAreaShare) << key;
        EXPECT_EQ(read.midAreaShare, c.expected.midAreaShare) << key;
        // With equal speeds a plain division would give NaN, which is equal to nothing, itself
        // included, so this comparison also fails if the share is not a number.
        EXPECT_EQ(read.SpeedShare(read.throwSpeedMax), c.expected.SpeedShare(c.expected.throwSpeedMax)) << key;
    }
}

TEST_F(MarbleRace, ASecondBallIntoTheTrackOnlyFallsAsleep) {
    ReachTheStart();
    // The racer is remembered from before the second ball, so that a swap of the one for the other
    // would show.
    Ball& racer = *Road().PlayerBall();
    auto late = RollSwarm(1, 20 + 1, 8);
    game->Wait(0.5);
    ASSERT_TRUE(late.front());
    EXPECT_EQ(Road().PlayerBall(), &racer);
    EXPECT_LT(late.front()->GetSpeed(), 0.1f) << "It waits at the entry";
}

}  // namespace
}  // namespace vorrkal

namespace vorrkal {
namespace {

TEST_F(MarbleRace, APrizeBallBackFromThePoolTurnsFreelyAgain) {
    StartGame();
    LoadRoad("", kRaceRoad);
    Ball& prize = *BallPooling::Instance()->SpawnBallAtPosition({0, 0.5f, 30}, false, false);
    // The usual limit is read before it is lowered, and must be above the prize's, or the
    // comparison at the end would prove nothing. Getting the same address back shows that the ball
    // did go through the pool, so the limit read last is a restored one and not that of a new
    // ball.
    const float usual = prize.Body().MaxAngularVelocity();
    ASSERT_GT(usual, MarbleRaceRoad::kPrizeMaxAngularVelocity);
    prize.Body().SetMaxAngularVelocity(MarbleRaceRoad::kPrizeMaxAngularVelocity);
    BallContainer::Instance().ForceRemoveBall(&prize);
    Ball& next = *BallPooling::Instance()->SpawnBallAtPosition({0, 0.5f, 30}, false, false);
    ASSERT_EQ(&next, &prize) << "The pool hands out the ball it has just taken back";
    EXPECT_EQ(next.Body().MaxAngularVelocity(), usual);
}

}  // namespace
}  // namespace vorrkal
