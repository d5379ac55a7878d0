/*
 * Puts a written level in place of the active one in a running game and rolls blocks of balls
 * along its road. The game has to be started before LoadRoad, and the road loaded before
 * RollSwarm, which takes its positions from it.
 */
#include "support/RoadTest.h"

#include "level/data/LevelFile.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallPooling.h"
#include "session/levels/LevelLoader.h"
#include "session/road/RoadHandler.h"

namespace support {

using namespace vorrkal;

void RoadTest::LoadRoad(const std::string& items, const std::string& road) {
    LevelLoader& loader = LevelLoader::Instance();
    // The new level takes over the active id, so the restart below loads it. That id must be in
    // the list.
    const int id = loader.activeLevelID;
    const std::string text = R"({"id": )" + std::to_string(id) + R"(, "road": [)" + road +
                             R"(], "items": [{"type": "ball", "at": 1})" + (items.empty() ? "" : ",") + items + "]}";
    *std::ranges::find(loader.patternDatas, id, &PatternData::LevelID) = ParseLevelFile("test", text);
    loader.RestartLevel();
    RunFrames(3);
}

std::vector<Lease<Ball>> RoadTest::RollSwarm(int count, float at, float speed) {
    const RoadHandler& road = The<RoadHandler>();
    std::vector<Lease<Ball>> balls;
    for (int i = 0; i < count; ++i) {
        const float distance = at - float(i / 11) * 1.05f;
        const Quat along = road.GetRotationByDistance(distance);
        // Fills a row of eleven from the middle outwards: 0, 1.08, -1.08, 2.16 and so on to -5.4.
        // The small random shift keeps the rows from being perfectly regular.
        const float across = float((i % 11 + 1) / 2) * (i % 11 % 2 ? 1.08f : -1.08f) + Random().Range(-0.02f, 0.02f);
        const Vec3 position = road.GetPositionByDistance(distance) + along * kRight * across + kUp * Ball::kRadius;
        Ball& ball = *BallPooling::Instance()->SpawnBallAtPosition(position, true, false);
        BallContainer::Instance().SetBallValues(ball);
        ball.Body().SetVelocity(along * kForward * speed);
        balls.emplace_back(ball);
    }
    return balls;
}

}  // namespace support
