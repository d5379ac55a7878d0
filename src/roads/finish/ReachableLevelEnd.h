#pragma once

// The stages of the reachable finish are data now, below the session; this name stays while the shrine includes it.
#include "level/data/ReachableLevelEnd.h"
