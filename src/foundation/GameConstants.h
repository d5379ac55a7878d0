#pragma once

namespace vorrkal {

struct GameConstants {
    /// World units around the centre of the balls within which the road path is searched.
    static constexpr float CHECK_ROAD_POINT_RADIUS = 55;
    /// Frames between two measurements of the centre of the balls.
    static constexpr int FIND_BALLS_CENTER_POINT_INTERVAL = 10;
    /// Units per second; the speed limit on a capsule road.
    static constexpr float BALLS_CLAMP_VELOCITY = 28;
    static constexpr const char* BALL_TAG = "Ball";
    /// Coins. No price of a growing curve goes past it: far beyond any sensible design, and far from a float's limit.
    static constexpr float MOST_PRICE = 1e9f;
    /// Coins per ball claimed at the finish, whatever the upgrades and the skin add up to.
    static constexpr float MOST_INCOME = 1000;

    // The skill ids of a skin.
    static constexpr const char* BALL_SKILL_SPEED = "speed";
    static constexpr const char* BALL_SKILL_BALL_COUNT = "ball_count";
    static constexpr const char* BALL_SKILL_INCOME = "income";
    static constexpr const char* BALL_SKILL_LUCK = "luck";
};

}  // namespace vorrkal
