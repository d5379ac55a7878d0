/*
 * Places items on a short straight road, sends balls at them and records what the game announces
 * on its event bus. Place comes first, since it starts the level and subscribes the counters; Roll
 * and SendSwarm then add balls, and PlayToTheEnd lets the bot finish.
 */
#include "support/ItemTest.h"

#include "foundation/events/GameEvents.h"
#include "level/loader/LevelPatternLoader.h"
#include "playtest/Bot.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallPooling.h"
#include "session/road/RoadPathHandler.h"

namespace support {

using namespace vorrkal;

void ItemTest::Place(std::string_view items, const Remote& remote) {
    StartLevel(R"("start", "straight", "straight", "straight", "finish")", items, remote);
    // Cleared once the level is up, so the counts leave out what happened while it loaded.
    heard = {};
    using E = GameEvents;
    Bus().Subscribe<E::OnBallCountUpdate>(
        *game, [this](const E::OnBallCountUpdate& event) { heard.bursts.push_back(event.SpawnedBallCount); });
    Bus().Subscribe<E::OnComboCounterUpdate>(
        *game, [this](const E::OnComboCounterUpdate& event) { heard.combos.push_back(event.Count); });
    Bus().Subscribe<E::OnBallSpawn>(*game, [this] { ++heard.spawns; });
    Bus().Subscribe<GameEvents::OnCloneRaised>(*game, [this] { ++heard.pops; });
}

Ball& ItemTest::Roll(Vec2 from, Vec2 velocity, BallType type) {
    BallContainer& registry = BallContainer::Instance();
    // The second part of a Vec2 is Z here, and the ball rests on the road at its radius.
    const Vec3 position{from.x, Ball::kRadius, from.y};
    Ball& ball = *BallPooling::Instance()->Instantiate(registry.GetPlayerBall()->BallUniqueID(), position, {});
    ball.type = type;
    registry.SetBallValues(ball);
    // A clone is left out of the container, so BallsInPlay does not count it.
    if (type != BallType::Clone) registry.AddBall(ball, false);
    ball.body->SetVelocity({velocity.x, 0, velocity.y});
    return ball;
}

void ItemTest::SendSwarm(float degrees) {
    playtest::Bot(*game).Throw(degrees);
    game->Wait(0.25);
    const Vec3 velocity = AngleAxis(degrees, kUp) * kForward * 28.f;
    // Three rows of five: x runs from -2.4 to 2.4 in steps of 1.2, and z is 1, 2.5 and 4.
    for (int i = 0; i < kSwarmSize; ++i)
        Roll({float(i % 5 - 2) * 1.2f, 1 + float(i / 5) * 1.5f}, {velocity.x, velocity.z});
}

void ItemTest::PlayToTheEnd() {
    const auto hasEnded = [this] { return game->EventCount("OnGameEnded") > 0; };
    ASSERT_TRUE(game->WaitFor([&] { return hasEnded() || playtest::Bot::CanAim(); }, 60));
    // A level that ended during the wait has nothing left to aim, so the bot is not called.
    if (!hasEnded()) playtest::Bot(*game).PlayLevel();
}

int ItemTest::BallsInPlay() { return int(BallContainer::Instance().Balls().size()); }

GameObject& ItemTest::LevelRoot() { return LevelPatternLoader::Instance()->roadPathHandler->gameObject; }

}  // namespace support
