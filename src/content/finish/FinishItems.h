#pragma once

namespace vorrkal {

/// Gives `ReachableLevelEnd` its built-in stages and its balls.
void InstallReachableFinish();

}  // namespace vorrkal
