#pragma once

namespace vorrkal {

enum class LevelKind { Normal, Boss, Challenge, Puzzle };

/// What the game scene builds or has built. Should several be chosen, they count in the order above, normal last.
LevelKind CurrentLevelKind();

// How the level that loads now ends.
/// On a pinball board, unless it is a puzzle.
bool EndsOnABoard();
/// In chain walls: neither on a pinball board nor as a puzzle.
bool EndsInChainWalls();
/// In chain walls along the endless or reachable road, whose finish raises `endlessLoadedEvent`.
bool HasEndlessRoad();

}  // namespace vorrkal
