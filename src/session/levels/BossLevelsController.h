#pragma once

#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "services/remote/LevelFunnelData.h"

namespace vorrkal {

/// Offers a boss level every few levels, going round those that have not been won. It is kept across scene loads.
class BossLevelsController : public Component {
public:
    /// The shown level number of the last offer, or that from which the first is counted.
    static constexpr PrefInt LastPlayedBossLevelIndex{"LastPlayedBossLevelIndex"};
    static constexpr PrefText PLAYED_LEVEL_IDS{"PlayedLevelIDs"};
    static constexpr PrefText COMPLETED_BOSS_LEVEL_IDS{"CompletedBossLevelIDs"};

    /// Null before the game scene's first load.
    static BossLevelsController* Instance();

    Color skyTint;
    bool IsLoadingBossLevel = false;
    vorrkal::BossLevelData BossLevelData{-1, 100, 60};

    /// Whether a boss level is due. If so it is chosen and counts as offered, so ask once for each level.
    bool CheckShowBossLevel();
    /// Reloads the game scene with the chosen boss level.
    void SetGameForBossLevel();
    void CloseBossLevel() { IsLoadingBossLevel = false; }

    std::vector<int> GetPlayableBossLevelIDs() const;
    /// Those offered in the current round.
    std::vector<int> GetPlayedBossLevelIDs() const;
    std::vector<int> GetCompletedBossLevelIDs() const;
    void SetPlayedBossLevelIds(const std::vector<int>& ids) const;
    void SetCompletedBossLevelIds(const std::vector<int>& ids) const;

private:
    void OnCreate() override;
    void OnBossLevelLoaded() const;
    void OnBossLevelCompleted() const;
    void OnBossLevelFailed() const;
    void ChooseBossLevel(const std::vector<int>& playable);
};

}  // namespace vorrkal
