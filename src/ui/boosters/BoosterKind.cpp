/*
 * Describes the three boosters as constant tables and holds the operations they share. A table
 * ties one booster to its remote settings, stored stock, task, HUD sign, offer records and events,
 * so callers work with any booster without asking which it is. Using a booster travels by event:
 * Activate fires, and whoever subscribed through onActivated responds. The tables are built on
 * first use and last until the program ends, so callers may keep pointers and references to them.
 */
#include "ui/boosters/BoosterKind.h"

#include "foundation/BadValues.h"
#include "foundation/events/GameEvents.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "services/remote/ConfigVars.h"
#include "session/levels/LevelSystem.h"

namespace vorrkal {
namespace {

using Prefs = PlayerPrefsController;

// Hides the event's type behind a plain callable, so that boosters with different events fit the
// same fields.
template <class Event>
std::function<void()> Fire() {
    return [] { Bus().Fire<Event>(); };
}

// The counterpart of Fire: the event type is fixed here, while the owner and the handler are
// supplied at the time of subscribing.
template <class Event>
BoosterKind::Listen ListenTo() {
    return [](Owner owner, std::function<void()> call) { return Bus().Subscribe<Event>(owner, std::move(call)); };
}

}  // namespace

// A remote start level of 0 for powerPunch, for example, gives its default of 10.
int BoosterKind::UnlockLevel() const { return PositiveOr(startLevelKey, startLevel(), defaultStartLevel); }

// The unlock level itself counts: with a start level of 10, index 9 is locked and index 10 is
// open.
bool BoosterKind::IsUnlocked() const { return LevelSystem::GetLevelIndex() >= UnlockLevel(); }

int BoosterKind::Stock() const {
    const int stored = stock(), most = ConfigVars::Instance().booster_collectable_maxCount;
    // With a maximum of 5, a stored 7 is reported and read as 5, and a stored -2 as 0. The stored
    // value is not corrected here, so it stays out of range until something writes it.
    if (stored >= 0 && stored <= most) return stored;
    ReportBadValue(name + " stock", fmt::format("{} is not within 0 and {}", stored, most));
    return std::clamp(stored, 0, most);
}

void BoosterKind::AddStock(int count) const {
    // The stock changes before the announcement, so listeners that read it back see the new count.
    // Spending with -1 is announced in the same way.
    addStock(count);
    fireAdded();
}

void BoosterKind::Activate() const {
    // The stock is not touched here; a caller that pays with stock has to take it with AddStock
    // itself.
    fireActivated();
    Bus().Fire(GameEvents::OnTaskProgressed{task, 1});
}

const BoosterKind& BoosterKind::PowerPunch() {
    using E = GameEvents;
    // The values are matched to the struct's fields by position, so a new or moved field means
    // changing all three tables together. The remote settings are wrapped in functions, so they
    // are read when asked for and not frozen when the table is built. The two Fire entries and the
    // two ListenTo entries must name the same events in the same order, or the button would miss
    // its own booster.
    static const BoosterKind kind{"powerPunch",
                                  "booster_powerPunch_startLevel",
                                  [] { return ConfigVars::Instance().booster_powerPunch; },
                                  [] { return ConfigVars::Instance().booster_powerPunch_startLevel; },
                                  10,
                                  &Prefs::GetPowerPunchBoosterCount,
                                  &Prefs::AddPowerPunchBooster,
                                  TaskType::Use_Power_Punch_Booster,
                                  &Created::PowerPunchRect,
                                  Prefs::POWER_PUNCH_POPUP_COUNT,
                                  Prefs::POWER_PUNCH_POPUP_LAST_LEVEL,
                                  Fire<E::OnSetNextThrowPowerPunch>(),
                                  Fire<E::OnPowerPunchBoosterAdded>(),
                                  ListenTo<E::OnSetNextThrowPowerPunch>(),
                                  ListenTo<E::OnPowerPunchBoosterAdded>()};
    return kind;
}

const BoosterKind& BoosterKind::DoubleShot() {
    using E = GameEvents;
    static const BoosterKind kind{"doubleShot",
                                  "booster_doubleShot_startLevel",
                                  [] { return ConfigVars::Instance().booster_doubleShot; },
                                  [] { return ConfigVars::Instance().booster_doubleShot_startLevel; },
                                  15,
                                  &Prefs::GetDoubleShotBoosterCount,
                                  &Prefs::AddDoubleShotBooster,
                                  TaskType::Use_Double_Shoot_Booster,
                                  &Created::DoubleShotRect,
                                  Prefs::DOUBLE_SHOT_POPUP_COUNT,
                                  Prefs::DOUBLE_SHOT_POPUP_LAST_LEVEL,
                                  Fire<E::OnDoubleShotActivate>(),
                                  Fire<E::OnDoubleShotBoosterAdded>(),
                                  ListenTo<E::OnDoubleShotActivate>(),
                                  ListenTo<E::OnDoubleShotBoosterAdded>()};
    return kind;
}

const BoosterKind& BoosterKind::FinishBonusBall() {
    using E = GameEvents;
    // With the fallback start levels of 10, 15 and 20 the boosters open one after another: at
    // level index 15 the first two are unlocked and this one is not.
    static const BoosterKind kind{"finishBonusBall",
                                  "booster_finishBonusBall_startLevel",
                                  [] { return ConfigVars::Instance().booster_finishBonusBall; },
                                  [] { return ConfigVars::Instance().booster_finishBonusBall_startLevel; },
                                  20,
                                  &Prefs::GetFinishBallBoosterCount,
                                  &Prefs::AddFinishBallBooster,
                                  TaskType::Use_Finish_Ball_Booster,
                                  &Created::FinishBonusBallRect,
                                  Prefs::FINISH_RW_BALL_POPUP_COUNT,
                                  Prefs::FINISH_RW_BALL_POPUP_LAST_LEVEL,
                                  Fire<E::OnFinishRWBallActivate>(),
                                  Fire<E::OnFinishBallBoosterAdded>(),
                                  ListenTo<E::OnFinishRWBallActivate>(),
                                  ListenTo<E::OnFinishBallBoosterAdded>()};
    return kind;
}

// Asking for the list builds any table not yet built, so the pointers are never null.
std::array<const BoosterKind*, 3> BoosterKind::All() { return {&PowerPunch(), &DoubleShot(), &FinishBonusBall()}; }

}  // namespace vorrkal
