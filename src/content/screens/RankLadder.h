#pragma once

#include "content/ui/Elements.h"

namespace vorrkal {

class Leaderboard;

/// The ladder's opponents.
void InstallRankLadder();
/// A hidden group that fills its parent, with the ladder's card, 940 x 950 before the scale, at that position.
Leaderboard& AddRankLadder(kit::Parent parent, Vec2 position, float scale);

}  // namespace vorrkal
