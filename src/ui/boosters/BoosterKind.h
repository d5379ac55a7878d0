#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/storage/Prefs.h"
#include "foundation/Engine.h"
#include "foundation/events/GameEvents.h"

namespace vorrkal {

/// What sets one booster apart: its remote switch, its stock, its events and its offer's records. The buttons and the
/// offers share these, so that a booster is given, spent and used the same way from either.
struct BoosterKind {
    using Created = GameEvents::OnBoosterIndicatorCreated;
    using Listen = std::function<Subscription(Owner, std::function<void()>)>;

    std::string name;
    const char* startLevelKey;
    bool (*isSwitchedOn)();
    int (*startLevel)();
    int defaultStartLevel;
    int (*stock)();
    void (*addStock)(int);
    TaskType task;
    Ref<RectTransform> Created::*indicator;
    PrefInt seenCount, lastLevel;
    std::function<void()> fireActivated, fireAdded;
    Listen onActivated, onAdded;

    bool IsActive() const { return isSwitchedOn(); }
    /// A start level below 1 is logged and read as the default.
    int UnlockLevel() const;
    bool IsUnlocked() const;
    /// Within 0 and the most a player may hold; a stored stock beyond them is reported.
    int Stock() const;
    /// Kept within its bounds by the stock; then announced.
    void AddStock(int count) const;
    /// Arms it for this level, and counts towards its task, whoever activates it.
    void Activate() const;

    static const BoosterKind& PowerPunch();
    static const BoosterKind& DoubleShot();
    static const BoosterKind& FinishBonusBall();
    static std::array<const BoosterKind*, 3> All();
};

}  // namespace vorrkal
