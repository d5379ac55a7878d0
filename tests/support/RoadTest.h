#pragma once

#include "session/balls/Ball.h"
#include "support/GameTest.h"

namespace support {

/// The real game on a level that the test writes.
class RoadTest : public GameTest {
protected:
    static constexpr const char* kShortRoad = R"("start", "straight", "straight", "finish")";

    /// Reloads the running game with that level. Both texts are the insides of a level file's lists; the player's ball
    /// is added.
    void LoadRoad(const std::string& items, const std::string& road = kShortRoad);
    /// Rolls a block of balls along the road. Its front is at that distance, and it reaches back a unit for every ten.
    std::vector<engine::Lease<vorrkal::Ball>> RollSwarm(int count, float at, float speed = 20);

    /// The first in the scene.
    template <class T>
    static T& The() {
        T* found = engine::Scene::Current().Find<T>();
        if (!found) throw std::runtime_error("The scene has no such component");
        return *found;
    }
};

}  // namespace support
