#pragma once

#include "session/balls/Ball.h"
#include "support/GameTest.h"

namespace support {

/// Road items on a short, straight road that runs along +Z from the origin.
class ItemTest : public GameTest {
public:
    /// What the game was told since the level started.
    struct Heard {
        std::vector<int> bursts;  ///< The count of each OnBallCountUpdate,
        std::vector<int> combos;  ///< and of each OnComboCounterUpdate.
        int spawns = 0;           ///< OnBallSpawn.
        int pops = 0;             ///< OnCloneRaised.
    };

    /// Starts a level with these entries of an "items" list. The road is 80 long up to the finish.
    void Place(std::string_view items, const Remote& remote = {});
    /// One more ball, at (x, z) on the road. Any but a clone is in play.
    vorrkal::Ball& Roll(engine::Vec2 from, engine::Vec2 velocity, vorrkal::BallType type = vorrkal::BallType::Ball);
    /// Throws the player's ball that many degrees to the right, and rolls `kSwarmSize` more after it.
    void SendSwarm(float degrees = 0);
    /// Has the bot play on if need be; fails unless the level is won or lost.
    void PlayToTheEnd();

    static int BallsInPlay();
    /// The first of its kind in the level, hidden or not.
    template <class T>
    static T& Item() {
        return *Items<T>().at(0);
    }
    template <class T>
    static std::vector<T*> Items() {
        return LevelRoot().GetComponentsInChildren<T>(engine::Inactive::Include);
    }

    using GameTest::game;
    using GameTest::Reported;
    static constexpr int kSwarmSize = 15;
    Heard heard;

private:
    static engine::GameObject& LevelRoot();
};

}  // namespace support
