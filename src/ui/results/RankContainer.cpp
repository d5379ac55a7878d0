/*
 * Finds places on a ladder by binary search, which needs `ranks` sorted by score, and answers for
 * indexes outside it.
 */
#include "ui/results/RankContainer.h"

#include <algorithm>
#include "engine/core/Application.h"

namespace vorrkal {

RankContainer& RankContainer::Instance() { return App().Service<RankContainer>(); }

int RankContainer::GetScoreIndex(int score) const {
    const auto found = std::ranges::lower_bound(ranks, score, {}, &Rank::score);
    // 0 stands for a score above all opponents; those required below the player keep it from
    // meaning the lowest rank.
    return found == ranks.end() ? 0 : int(found - ranks.begin());
}

// Summed in 64 bits, as an int sum could overflow before the cap applies.
int RankContainer::ScoreAfter(int gain) { return int(std::min<int64_t>(int64_t(GetScore()) + gain, INT32_MAX)); }

std::array<int, 3> RankContainer::GetLeaderboardIndexes(int gain, int offset) const {
    const int now = GetScoreIndex(GetScore());
    return {now, now - offset, GetScoreIndex(ScoreAfter(gain)) + offset};
}

const Rank* RankContainer::GetRankByIndex(int index) const {
    return index >= 0 && index < GetRankCount() ? &ranks[size_t(index)] : nullptr;
}

}  // namespace vorrkal
