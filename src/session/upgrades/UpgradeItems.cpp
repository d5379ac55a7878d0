/*
 * Turns the saved level of each upgrade into its price, its multiplier and its effect in play. The
 * base class keeps the level and the lists, while each item adds its own formula and cap, some of
 * which depend on the economy in use. SetRequiredValues must have supplied filled lists before a
 * price or multiplier is read. The ball count alone also takes in deleted levels and a bonus for
 * losses.
 */
#include "session/upgrades/UpgradeItems.h"

#include "foundation/BadValues.h"
#include "foundation/GameConstants.h"
#include "foundation/events/GameEvents.h"
#include "services/analytics/Quillbex.h"
#include "services/remote/ConfigVars.h"
#include "session/hub/Currency.h"
#include "session/levels/ChallengeLevelController.h"
#include "session/levels/LevelSystem.h"
#include "session/skins/SkinContainer.h"
#include "session/startup/LoadingManager.h"

namespace vorrkal {
namespace {

constexpr PrefInt kDeletedLevels{"get_opt_level_delete"};

const ConfigVars& Vars() { return ConfigVars::Instance(); }
bool IsNewEconomy() { return Vars().is_new_economy_remotes_on; }
const SkinValue& Skin() { return SkinContainer::Instance().GetCurrentSkinValue(); }

/// The last entry holds for every later level.
template <class T>
T EntryFor(int level, const std::vector<T>& list) {
    // Levels start at 1: in a list of three, level 2 reads index 1 and level 9 reads index 2. For
    // an empty list the size minus one wraps to a huge number, and at() throws.
    return list.at(std::min(size_t(level - 1), list.size() - 1));
}

double OldEconomyCount(int steps) {
    return RemoteKeywords::StartCountUpgradeValue() + double(steps) * RemoteKeywords::IncreaseCountUpgradePerValue();
}

}  // namespace

void IUpgradeItem::SetRequiredValues(std::vector<float> currencyValues, std::vector<int> multiplierValues) {
    curValues = std::move(currencyValues);
    mulValues = std::move(multiplierValues);
}

bool IUpgradeItem::IsAvailableToUpgrade() const {
    return Currency::Instance().CurrentCurrency() >= float(GetCurrency());
}

// A saved level below 1 reads as 1, which keeps the list index from going negative.
int IUpgradeItem::GetLevel() const { return std::max(level.Get(), 1); }
// The sum is made as a double, so that it cannot overflow an int.
void IUpgradeItem::IncreaseLevel() { level.Set(TruncateToInt(GetLevel() + 1.0)); }
void IUpgradeItem::DecreaseLevel() { level.Set(std::max(GetLevel() - 1, 1)); }
int IUpgradeItem::GetCurrency() const { return TruncateToInt(EntryFor(GetLevel(), curValues)); }
int IUpgradeItem::GetMultiplier() const { return EntryFor(GetLevel(), mulValues); }
// Level 1 means no steps. With a cap of 5, level 4 gives 3 steps and level 9 gives 5. The price is
// read by the level itself and does not stop at this cap.
int IUpgradeItem::EffectiveSteps() const { return std::max(std::min(GetLevel() - 1, GetMaxUpgrade()), 0); }

int CountUpgradeItem::GetValue() const {
    // A puzzle level sets its own ball count, without upgrades, skin or bonus.
    if (const auto* special = ChallengeLevelController::Instance(); special && special->IsLoadingPuzzleLevel())
        return special->PuzzleLevelsData.PuzzleLevelsBallCount;
    // Deleted levels count in the new economy only: 30 steps with 10 deleted have the effect of
    // 20.
    const double base = IsNewEconomy() ? std::trunc(Vars().CountEffect(EffectiveSteps() - GetDeletedLevel()))
                                       : OldEconomyCount(EffectiveSteps());
    return TruncateToInt(base + Skin().ExtraBallCount() + GetTemporaryFailBonus());
}

// Leaves out both the cap and the deleted levels. With the optimization on, a start effect of 3 at
// level 8 gives 3 + 7 = 10.
int CountUpgradeItem::GetValueUnclamped() const {
    const int steps = GetLevel() - 1;
    if (IsNewEconomy() && Vars().new_upgrade_opt_on) return TruncateToInt(Vars().CountEffect(0)) + steps;
    const double base = IsNewEconomy() ? steps : OldEconomyCount(steps);
    return TruncateToInt(base + Skin().ExtraBallCount() + GetTemporaryFailBonus());
}

int CountUpgradeItem::GetMaxUpgrade() const {
    return IsNewEconomy() ? Vars().max_count_upgrade_new : RemoteKeywords::MaxCountUpgrade();
}

void CountUpgradeItem::IncreaseLevel() {
    IUpgradeItem::IncreaseLevel();
    // Each level bought also gives back a deleted one, so below the cap the effect moves by two
    // steps: 30 - 10 = 20 becomes 31 - 9 = 22.
    if (GetDeletedLevel() > 0) SetDeletedLevel(GetDeletedLevel() - 1);
    Bus().Fire(GameEvents::OnTaskProgressed{TaskType::Upgrade_Ball_Count, 1});
}

/// Of the balls that losses add; a hundred losses at the greatest bonus of each.
constexpr int kMostFailBonus = 10000;

int CountUpgradeItem::GetTemporaryFailBonus() const {
    const PrefInt& bonus = SaveKeywords::TemporaryFailBonusForCountValue;
    return WithinOr(bonus.key, bonus.Get(), 0, kMostFailBonus, 0);
}

void CountUpgradeItem::IncreaseTemporaryFailBonus() const {
    SaveKeywords::TemporaryFailBonusForCountValue.Set(
        std::min(GetTemporaryFailBonus() + RemoteValues::GetTemporaryFailBonusForBallCount(), kMostFailBonus));
}

// A negative saved number would add steps in GetValue, so it reads as 0.
int CountUpgradeItem::GetDeletedLevel() const { return std::max(kDeletedLevels.Get(), 0); }
void CountUpgradeItem::SetDeletedLevel(int levels) const { kDeletedLevels.Set(levels); }

// Leaves the saved level alone and only records how many steps GetValue should ignore.
void CountUpgradeItem::OptimizeForReturningPlayer() const {
    if (!Vars().new_upgrade_opt_on) return;
    const TimeSpan away = LoadingManager::NowDate() - LoadingManager::LastQuitDate();
    if (Vars().new_upgrade_opt_reset_min_minute > float(away.Minutes())) return;
    const int steps = EffectiveSteps();
    if (steps <= Vars().new_upgrade_opt_soft) return;

    // With 30 steps and a soft limit of 20, 10 are deleted. The number replaces an earlier one and
    // is not added to it, since the steps do not include past deletions.
    SetDeletedLevel(TruncateToInt(double(steps) - Vars().new_upgrade_opt_soft));
    Params bag;
    bag.Set("button_level", std::to_string(GetValueUnclamped()));
    bag.Set("old_count_level", steps).Set("new_count_level", steps);
    Quillbex::Event("count_upgrade_optimized", LevelSystem::GetLevelIndex(), bag);
}

float IncomeUpgradeItem::GetValue() const {
    const float upgrade = IsNewEconomy()
                              ? Vars().IncomeEffect(EffectiveSteps())
                              : RemoteKeywords::StartIncomeUpgradeValue() +
                                    RemoteKeywords::IncreaseIncomeUpgradePerValue() * float(EffectiveSteps());
    // The cap applies to the sum, so a skin cannot lift the income above it.
    return std::min(Skin().ExtraIncome() + upgrade, GameConstants::MOST_INCOME);
}

int IncomeUpgradeItem::GetMaxUpgrade() const {
    return IsNewEconomy() ? Vars().max_income_upgrade_new : RemoteKeywords::MaxIncomeUpgrade();
}

void IncomeUpgradeItem::IncreaseLevel() {
    IUpgradeItem::IncreaseLevel();
    Bus().Fire(GameEvents::OnTaskProgressed{TaskType::Upgrade_Income, 1});
}

// Uses one linear formula in both economies: a start of 2 and 0.5 for each step give 3.5 at level
// 4, if the cap allows 3 steps.
float DirectionUpgradeItem::GetValue() const {
    return RemoteKeywords::StartDirectionUpgradeValue() +
           RemoteKeywords::IncreaseDirectionUpgradePerValue() * float(EffectiveSteps());
}

int DirectionUpgradeItem::GetMaxUpgrade() const { return RemoteKeywords::MaxDirectionUpgrade(); }

}  // namespace vorrkal
