/*
 * Reads the league state under its preference key; the optional lets callers handle a missing
 * result.
 */
#include "meta/league/LeaderboardData.h"

#include "foundation/BadValues.h"
#include "foundation/prefs/PlayerPrefsController.h"

namespace vorrkal {

std::optional<LeaderboardData> PlayerPrefsController::GetLeaderboardData() {
    return StoredJson<LeaderboardData>(LEADERBOARD_DATA.key);
}

}  // namespace vorrkal
