#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/storage/Prefs.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// One opponent of the ladder.
struct Rank {
    int nameIndex = 0;
    int flagIndex = 0;
    int score = 0;
};

/// The rank ladder's fixed opponents, and the player's score on it.
class RankContainer {
public:
    static RankContainer& Instance();

    std::vector<std::string> names;
    std::vector<Sprite> flags;
    std::vector<Rank> ranks;  ///< From the lowest score up. At least five must lie below a new player's score.

    static int GetScore() { return kScore.Get(); }
    /// With that gain, as far as an int goes.
    static int ScoreAfter(int gain);
    static void SetScore(int score) { kScore.Set(score); }

    int GetRankCount() const { return int(ranks.size()); }
    /// The first rank that reaches the score; 0 when none does.
    int GetScoreIndex(int score) const;
    /// The player's rank, that less the offset, and the rank after the gain plus the offset.
    std::array<int, 3> GetLeaderboardIndexes(int gain, int offset) const;
    /// Null outside the ladder.
    const Rank* GetRankByIndex(int index) const;
    const Sprite& GetFlag(const Rank& rank) const { return flags.at(size_t(rank.flagIndex)); }
    const std::string& GetName(const Rank& rank) const { return names.at(size_t(rank.nameIndex)); }

private:
    /// The league keeps its score under the same key.
    static constexpr PrefInt kScore{"_current_player_rank", 10};
};

}  // namespace vorrkal
