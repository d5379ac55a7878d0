#pragma once

#include "engine/storage/Prefs.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// A catalogue whose entries unlock one after another, each after a number of won levels.
class UnlockProgress {
public:
    int GetExp() const { return exp.Get(); }
    void SetExp(int value) const { exp.Set(value); }
    /// The wins that the next entry takes.
    int GetMaxExp() const;
    float GetExpProgress() const { return 1.f / float(GetMaxExp()) * float(GetExp()); }

protected:
    explicit UnlockProgress(PrefInt exp) : exp(exp) {}
    ~UnlockProgress() = default;

    /// The first locked entry, or else the last; -1 in an empty catalogue.
    int NextIndex() const;
    /// Counts one win. Returns the entry that it unlocked, or -1.
    int CountWin() const;

private:
    virtual int EntryCount() const = 0;
    virtual bool IsEntryLocked(int index) const = 0;
    virtual void UnlockEntry(int index) const = 0;
    bool IsLastEntryLocked() const { return EntryCount() > 0 && IsEntryLocked(EntryCount() - 1); }

    PrefInt exp;
};

}  // namespace vorrkal
