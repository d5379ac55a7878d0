// The items that hold balls for a while: their timing, and the promise that keeps an empty road from losing.
#include "level/items/swallow/BufferIglo.h"
#include "level/items/swallow/Jackpot.h"
#include "level/items/swallow/PortalGateway.h"
#include "playtest/Bot.h"
#include "session/balls/BallBatch.h"
#include "session/balls/BallContainer.h"
#include "support/ItemTest.h"

namespace vorrkal {
namespace {

using support::ItemTest;

class Swallowing : public ItemTest {
protected:
    /// Throws the lone player ball, and returns the game time at which the item has taken it.
    double ThrowInto(const std::string& type, const std::function<bool()>& hasTakenIt) {
        Place(fmt::format(R"({{"type": "{}", "at": 24}})", type));
        game->Wait(1);
        Play("throw 0");
        EXPECT_TRUE(game->WaitFor(hasTakenIt, 5)) << type;
        return Time::Now();
    }
    template <class Item>
    static std::function<bool()> HasEntered() {
        return [] { return ItemTest::Item<Item>().EnteredBallCount() > 0; };
    }
};

TEST_F(Swallowing, APortalLetsItsBallsOutAfterTheCameraHasFlownAndTheLevelGoesOn) {
    const double entered = ThrowInto("portal", HasEntered<PortalGateway>());
    game->Wait(1);
    EXPECT_TRUE(BallContainer::Instance().Balls().empty());
    game->Until("OnBallCountUpdate", 5);
    EXPECT_NEAR(Time::Now() - entered, 2.4, 0.1);
    EXPECT_EQ(heard.bursts, std::vector{1});
    EXPECT_EQ(game->EventCount("OnGameLost"), 0);
    ASSERT_TRUE(game->WaitFor(playtest::Bot::CanAim, 10));  // The ball that came out is the next to aim.
    PlayToTheEnd();
    EXPECT_EQ(game->EventCount("OnGameLost"), 0);
}

TEST_F(Swallowing, AnIglooLetsOneBatchOutASecondAfterItsFirstBall) {
    const double entered = ThrowInto("igloo", [] { return BallContainer::Instance().Balls().empty(); });
    game->Until("OnBallCountUpdate", 5);
    EXPECT_NEAR(Time::Now() - entered, 1, 0.1);
    game->Wait(2);
    EXPECT_EQ(heard.bursts, std::vector{BurstSize::OfUpgrade().balls});
    EXPECT_EQ(game->EventCount("OnComboCounterUpdate"), 1);
    EXPECT_EQ(game->EventCount("OnGameLost"), 0);
}

TEST_F(Swallowing, AJackpotLetsItsBallsAndItsPrizeOutWithoutACount) {
    ThrowInto("jackpot", HasEntered<Jackpot>());
    game->WaitFor([] { return BallContainer::Instance().Balls().size() >= 11; }, 8);
    EXPECT_EQ(BallContainer::Instance().Balls().size(), 1u + 10u);
    EXPECT_TRUE(heard.bursts.empty());
    EXPECT_TRUE(game->WaitFor(playtest::Bot::CanAim, 10));
    EXPECT_EQ(game->EventCount("OnGameLost"), 0);
}

}  // namespace
}  // namespace vorrkal
