#pragma once

#include "engine/core/Subject.h"
#include "level/data/PatternData.h"
#include "services/remote/LevelFunnelData.h"

namespace vorrkal {

/// Holds the levels of this build, has the chosen one built, and reloads the game scene for the next attempt.
class LevelLoader {
public:
    static LevelLoader& Instance();

    /// A built level points into these: change them only before the scene starts.
    std::vector<PatternData> patternDatas;  ///< Normal, challenge and boss levels.
    std::vector<PatternData> PuzzleLevels;
    std::vector<PinballFinishData> PinballFinishDatas;
    LevelFunnelData FunnelData;
    int activeLevelID = 0;
    Subject<> onLoaded;  ///< Just before `onNextLevelLoaded`.

    /// Reads the funnel; once, at start-up.
    void SetUsableLevelList();

    // These build a level in the current scene.
    void StartLevel();
    void LoadLevel(int levelID);
    void LoadChallangeLevel(int levelID);
    void LoadBossLevel(int levelID);
    void LoadPuzzleLevel(int levelID);
    /// Makes it the active level. An unknown id is logged, and gives a random level.
    const PatternData& GetLevelData(int levelID);
    /// The pinball board whose turn it is; null when there is no such board, or that level end is off.
    const PinballFinishData* GetFinishData() const;
    void RaiseNextLevelLoaded();

    // These kill every tween, and reload the scene at the end of the frame.
    void LoadNextLevel();
    void LoadPreviousLevel();
    void RestartLevel() { LoadLevelScene(); }
    void LoadLevelScene();

    int GetActiveLevelID() const { return activeLevelID; }
    std::vector<int> GetLevelsThatExistOnClient(const std::vector<int>& funnel) const;
    int GetUniqueLevelCount() const { return int(patternDatas.size()); }
    int GetLastLevelId() const;
    /// The ids, between commas.
    std::string GetLevelList() const;

private:
    static void KillTweens() { tween::KillAll(); }
    void Load() const;
};

}  // namespace vorrkal
