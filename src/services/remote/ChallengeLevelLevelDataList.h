#pragma once

#include <vector>

#include "engine/canvas/Sprite.h"
#include "foundation/Engine.h"

namespace vorrkal {

struct ChallengeLevelLevelData {
    int LevelID = 0;
    Sprite LevelImage;
};

/// The pictures of the challenge and boss levels.
struct ChallengeLevelLevelDataList {
    std::vector<ChallengeLevelLevelData> ChallengeLevelLevelDatas;

    /// That of the first entry with the id.
    Sprite ImageOf(int levelID, const Sprite& fallback) const {
        const auto found = std::ranges::find(ChallengeLevelLevelDatas, levelID, &ChallengeLevelLevelData::LevelID);
        return found == ChallengeLevelLevelDatas.end() ? fallback : found->LevelImage;
    }
};

}  // namespace vorrkal
