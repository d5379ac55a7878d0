#include "session/levels/WonLevel.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "foundation/BadValues.h"
#include "foundation/prefs/SaveKeywords.h"
#include "services/remote/ConfigVars.h"
#include "session/hub/Currency.h"
#include "session/levels/LevelFunnelController.h"
#include "session/levels/LevelSystem.h"

namespace vorrkal {
namespace {

constexpr PrefText kMark = SaveKeywords::PendingLevelWin;

struct Mark {
    int level = -1;  ///< The levels passed when it was won, which is the level's place in the funnel.
    int coins = 0;   ///< Still owed.
    void Fields(JsonFields& f) { f("level", level)("coins", coins); }
};

void Write(const Mark& mark) { kMark.Set(ToJsonText(mark)); }

/// None when there is no mark, or when it is not for the level that the funnel stands at.
std::optional<Mark> Read() {
    std::optional<Mark> mark = StoredJson<Mark>(kMark.key);
    if (mark && mark->level != LevelFunnelController::VirtualLevelIndex()) {
        ReportBadValue(kMark.key, fmt::format("it is for level {}, not for the level to play", mark->level + 1));
        mark.reset();
    }
    if (mark && mark->coins < 0) {
        ReportBadValue(kMark.key, "a debt of coins is not paid");
        mark->coins = 0;
    }
    if (!mark && kMark.Exists()) WonLevel::Forget();
    return mark;
}

}  // namespace

void WonLevel::Keep(float collectedCurrency) {
    // Under the older economy the coins were paid as they were collected.
    const bool owesCoins = ConfigVars::Instance().is_new_economy_remotes_on;
    Write({LevelFunnelController::VirtualLevelIndex(), owesCoins ? TruncateToInt(collectedCurrency) : 0});
}

void WonLevel::MarkPaid() {
    if (std::optional<Mark> mark = Read()) Write({mark->level, 0});
}

void WonLevel::Forget() { Prefs::DeleteKey(kMark.key); }

void WonLevel::Settle() {
    const std::optional<Mark> mark = Read();
    if (!mark) return;
    log::Info(fmt::format("Level {} was won before the game was left: {} coins are paid, and level {} comes next",
                          mark->level + 1, mark->coins, mark->level + 2));
    LevelSystem::Instance().ProceedToNextLevel();  // It forgets the mark.
    Currency::Instance().AddCurrency(float(mark->coins));
}

}  // namespace vorrkal
