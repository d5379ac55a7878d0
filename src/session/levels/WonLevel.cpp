#include "session/levels/WonLevel.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "foundation/BadValues.h"
#include "foundation/prefs/SaveKeywords.h"
#include "services/remote/ConfigVars.h"
#include "session/hub/Currency.h"
#include "session/hub/GameStatusHandler.h"
#include "session/levels/BossLevelsController.h"
#include "session/levels/ChallengeLevelKind.h"
#include "session/levels/LevelFunnelController.h"
#include "session/levels/LevelKind.h"
#include "session/levels/LevelSystem.h"

namespace vorrkal {
namespace {

constexpr PrefText kMark = SaveKeywords::PendingLevelWin;

/// The names of the special levels in the mark. A normal level has none, as in the saves from before them.
constexpr std::pair<LevelKind, std::string_view> kKindNames[] = {
    {LevelKind::Normal, ""}, {LevelKind::Challenge, "pro"}, {LevelKind::Puzzle, "puzzle"}, {LevelKind::Boss, "boss"}};

struct Mark {
    int level = -1;    ///< The levels passed when it was won, which is the level's place in the funnel.
    int coins = 0;     ///< Still owed.
    std::string kind;  ///< A special level's name.
    int index = 0;     ///< A pro or puzzle level's place in its list, and so its record's.
    int moves = 0;     ///< Those of a pro or puzzle level's win.
    void Fields(JsonFields& f) { f("level", level)("coins", coins)("kind", kind)("index", index)("moves", moves); }
};

std::optional<LevelKind> KindNamed(std::string_view name) {
    for (const auto& [kind, kindName] : kKindNames)
        if (kindName == name) return kind;
    return std::nullopt;
}

std::string_view NameOf(LevelKind kind) {
    return std::ranges::find(kKindNames, kind, &std::pair<LevelKind, std::string_view>::first)->second;
}

/// A pro or puzzle level's.
std::optional<ChallengeLevelKind> RecordKind(const Mark& mark) {
    switch (KindNamed(mark.kind).value_or(LevelKind::Normal)) {
        case LevelKind::Challenge: return ChallengeLevelKind::Pro();
        case LevelKind::Puzzle: return ChallengeLevelKind::Puzzle();
        default: return std::nullopt;
    }
}

void Write(const Mark& mark) { kMark.Set(ToJsonText(mark)); }

std::optional<std::string> Fault(const Mark& mark) {
    if (mark.level != LevelFunnelController::VirtualLevelIndex())
        return fmt::format("it is for level {}, not for the level to play", mark.level + 1);
    if (!KindNamed(mark.kind)) return fmt::format("no level is of the kind \"{}\"", mark.kind);
    if (RecordKind(mark) && mark.index < 0) return fmt::format("no level has the place {}", mark.index);
    return std::nullopt;
}

/// None when there is no mark, or when it is not for a level that can be settled.
std::optional<Mark> Read() {
    std::optional<Mark> mark = StoredJson<Mark>(kMark.key);
    if (const std::optional<std::string> fault = mark ? Fault(*mark) : std::nullopt) {
        ReportBadValue(kMark.key, *fault);
        mark.reset();
    }
    if (mark && mark->coins < 0) {
        ReportBadValue(kMark.key, "a debt of coins is not paid");
        mark->coins = 0;
    }
    if (!mark && kMark.Exists()) WonLevel::Forget();
    return mark;
}

/// The level being played, with nothing owed.
Mark Playing(LevelKind kind) {
    Mark mark{.level = LevelFunnelController::VirtualLevelIndex(), .kind = std::string(NameOf(kind))};
    if (const std::optional<ChallengeLevelKind> special = RecordKind(mark)) {
        mark.index = special->PlayingIndex();
        mark.moves = Hub().Counters().Aims() + 1;  // The first throw is no re-aim.
    }
    return mark;
}

int OwedCoins(const Mark& mark) {
    if (const std::optional<ChallengeLevelKind> special = RecordKind(mark))
        return special->Status(mark.index).RewardClaimed ? 0 : special->PlayingPrize();
    if (mark.kind == NameOf(LevelKind::Boss)) return BossLevelsController::Instance()->BossLevelData.Reward;
    // Under the older economy the coins were paid as they were collected.
    return ConfigVars::Instance().is_new_economy_remotes_on ? TruncateToInt(Hub().GetCollectedCurrency()) : 0;
}

void ClaimSpecial(const Mark& mark, int64_t coins) {
    if (const std::optional<ChallengeLevelKind> special = RecordKind(mark)) special->RecordWin(mark.index, mark.moves);
    WonLevel::Forget();
    Currency::Instance().AddCurrency(float(coins));
}

}  // namespace

void WonLevel::Keep(LevelKind kind) {
    Mark mark = Playing(kind);
    mark.coins = OwedCoins(mark);
    Write(mark);
}

void WonLevel::MarkPaid() {
    if (std::optional<Mark> mark = Read()) {
        mark->coins = 0;
        Write(*mark);
    }
}

void WonLevel::Forget() { Prefs::DeleteKey(kMark.key); }

void WonLevel::Claim(int64_t coins) { ClaimSpecial(Playing(CurrentLevelKind()), coins); }

void WonLevel::Settle() {
    const std::optional<Mark> mark = Read();
    if (!mark) return;
    if (!mark->kind.empty()) {
        log::Info(fmt::format("A {} level was won before the game was left: {}{} coins are paid", mark->kind,
                              RecordKind(*mark) ? "it is marked won, and " : "", mark->coins));
        return ClaimSpecial(*mark, mark->coins);
    }
    log::Info(fmt::format("Level {} was won before the game was left: {} coins are paid, and level {} comes next",
                          mark->level + 1, mark->coins, mark->level + 2));
    LevelSystem::Instance().ProceedToNextLevel();  // It forgets the mark.
    Currency::Instance().AddCurrency(float(mark->coins));
}

}  // namespace vorrkal
