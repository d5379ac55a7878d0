#pragma once

#include "engine/core/GameObject.h"
#include "foundation/Engine.h"

namespace vorrkal {

class ChallengeLevelController;
class ScriptableReferences;

/// Initialises the special levels, the reachable finish and the shared assets, and counts this run's levels.
class GameController : public Component {
public:
    /// Null before the game scene's first load.
    static GameController* Instance();

    Ref<ChallengeLevelController> challangeLevelController;
    Ref<ScriptableReferences> scriptableReferences;

    int SessionTotalLevelCompleteCount() const { return sessionTotalLevelCompleteCount; }
    int SessionTotalLevelEndCount() const { return sessionTotalLevelEndCount; }

private:
    void OnCreate() override;

    int sessionTotalLevelCompleteCount = 0;
    int sessionTotalLevelEndCount = 0;
};

}  // namespace vorrkal
