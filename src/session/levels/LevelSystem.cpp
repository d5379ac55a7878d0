/*
 * Moves the player between levels by changing the funnel's two counters together: the position in
 * the list in use, and the number of levels passed, from which the shown number comes. It builds
 * nothing itself; LevelLoader reloads the scene after a step.
 */
#include "session/levels/LevelSystem.h"

#include "engine/core/Application.h"
#include "engine/core/Math.h"
#include "foundation/events/GameEvents.h"
#include "session/levels/LevelFunnelController.h"
#include "session/levels/WonLevel.h"

namespace vorrkal {

using Funnel = LevelFunnelController;

LevelSystem& LevelSystem::Instance() { return App().Service<LevelSystem>(); }

int LevelSystem::GetLevelIndex() { return Funnel::VirtualLevelIndex() + 1; }

void LevelSystem::ProceedToNextLevel() const {
    Funnel::ProceedToNextLevel();
    // Only after the step: a save between the two would still hold the mark, and the level would
    // not be lost.
    WonLevel::Forget();
    Bus().Fire(GameEvents::OnLevelPassed{Funnel::CurrentLevelIndex.Get()});
}

void LevelSystem::ProceedToPreviousLevel() const {
    // Steps back by one but not below the first: 5 gives 4, and 0 stays 0.
    const auto previous = [](int index) { return Clamp(index, 1, std::max(Funnel::GetTotalLevelCount(), 1)) - 1; };
    Funnel::CurrentLevelIndex.Set(previous(Funnel::CurrentLevelIndex.Get()));
    Funnel::SetVirtualLevelIndex(previous(Funnel::VirtualLevelIndex()));
}

void LevelSystem::SetLevel(int index) const {
    log::Info("level index setlevel " + std::to_string(index));
    // With 50 core levels and a loop of 20, index 73 is 23 into the loop, and so at position 3 of
    // its second round.
    const int intoLoop = std::max(index, 0) - int(Funnel::CoreLevelList().size());
    if (intoLoop < 0) {
        Funnel::IsLooping.Set(false);
        Funnel::CurrentLevelIndex.Set(std::max(index, 0));
    } else {
        // Skipped for a player already in the loop, since it would overwrite the saved order.
        if (!Funnel::IsLooping.Get()) Funnel::LoopingStarted();
        Funnel::CurrentLevelIndex.Set(intoLoop % std::max(int(Funnel::LoopLevels().size()), 1));
    }
    Funnel::SetVirtualLevelIndex(index);
}

void LevelSystem::LevelReset() const {
    Funnel::CurrentLevelIndex.Set(0);
    Funnel::SetVirtualLevelIndex(0);
    Bus().Fire<GameEvents::OnLevelsReset>();
}

}  // namespace vorrkal
