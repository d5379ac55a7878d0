#pragma once

namespace vorrkal {

enum class LevelKind { Normal, Boss, Challenge, Puzzle };

/// What the game scene builds or has built. Should several be chosen, they count in the order above, normal last.
LevelKind CurrentLevelKind();

}  // namespace vorrkal
