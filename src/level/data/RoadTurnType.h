/*
 * Lists the road piece types and recognises two groups of finishes by comparing a value with the
 * group's first and last names. The tests depend on the order of the list, so a new type must not
 * be put inside either group unless it belongs there.
 */
#pragma once

namespace vorrkal {

/// The kinds of road piece. Forward, Left and Right are headings in the world: +Z, -X and +X.
enum class RoadTurnType {
    // clang-format off
    First, Left, LeftTurn, Right, RightTurn, Forward, ForwardLeft, ForwardRight,
    ForwardUpShort, ForwardUpLong, LeftUpShort, LeftUpLong, RightUpShort, RightUpLong,
    ForwardDownShort, ForwardDownLong, LeftDownShort, LeftDownLong, RightDownShort, RightDownLong,
    // These have the values 20 to 22, counted from `First` at 0, and are the range of `IsFinish`.
    FinishForward, FinishLeft, FinishRight,
    ForwardStraightDownShort, ForwardStraightDownLong, LeftStraightDownShort, LeftStraightDownLong,
    RightStraightDownShort, RightStraightDownLong,
    ForwardUpJump, LeftUpJump, RightUpJump,
    ForwardDownJump, LeftDownJump, RightDownJump,
    ForwardRamp, LeftRamp, RightRamp,
    ForwardUpRamp, LeftUpRamp, RightUpRamp,
    ForwardDownRamp, LeftDownRamp, RightDownRamp,
    ForwardSpiral, LeftSpiral, RightSpiral,
    ForwardUpLongLong, LeftUpLongLong, RightUpLongLong,
    ForwardNewSpiral, LeftNewSpiral, RightNewSpiral,
    ForwardBridge, LeftBridge, RightBridge,
    ForwardShortRoad, LeftShortRoad, RightShortRoad,
    RightSidewaysSplitRoad, LeftSidewaysSplitRoad,
    F_LeftMergeSplitRoad, F_RightMergeSplitRoad, R_LeftMergeSplitRoad, L_RightMergeSplitRoad,
    ForwardCannonRoad, LeftCannonRoad, RightCannonRoad,
    ForwardBilliardsRoad, LeftBilliardsRoad, RightBilliardsRoad,
    PuzzleLevelFinishForward, PuzzleLevelFinishLeft, PuzzleLevelFinishRight,
    GolemBossRoadForward, GolemBossRoadLeft, GolemBossRoadRight,
    // In this group and the two after it right comes before left, so left is 2 past forward here
    // but 1 past it in the golem group above.
    FoosBallForward, FoosBallRight, FoosBallLeft,
    MarbleRaceForward, MarbleRaceRight, MarbleRaceLeft,
    BottleThrowForward, BottleThrowRight, BottleThrowLeft,
    // clang-format on
};

// False for the puzzle finishes, which lie at 71 to 73, so a caller that means both kinds has to
// ask both functions.
constexpr bool IsFinish(RoadTurnType type) {
    return type >= RoadTurnType::FinishForward && type <= RoadTurnType::FinishRight;
}
constexpr bool IsPuzzleFinish(RoadTurnType type) {
    return type >= RoadTurnType::PuzzleLevelFinishForward && type <= RoadTurnType::PuzzleLevelFinishRight;
}

}  // namespace vorrkal
