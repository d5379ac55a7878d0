/*
 * Counts won levels towards the next locked entry, whose lock the derived catalogue keeps; the
 * count is a stored preference.
 */
#include "session/skins/UnlockProgress.h"

#include "services/remote/RemoteValues.h"

namespace vorrkal {

// A next index past the list takes the last goal. The floor of 1 keeps GetExpProgress from
// dividing by zero.
int UnlockProgress::GetMaxExp() const {
    const std::vector<int> wins = RemoteValues::GetSkinRewardLevels();
    const int next = NextIndex();
    return std::max(next >= 0 && next < std::ssize(wins) ? wins[size_t(next)] : wins.back(), 1);
}

int UnlockProgress::NextIndex() const {
    for (int index = 0; index < EntryCount(); ++index) {
        if (IsEntryLocked(index)) return index;
    }
    return EntryCount() - 1;
}

int UnlockProgress::CountWin() const {
    if (!IsLastEntryLocked()) {
        SetExp(GetMaxExp());
        return -1;
    }
    if (GetExp() < GetMaxExp()) SetExp(GetExp() + 1);
    if (GetExp() < GetMaxExp()) return -1;

    const int next = NextIndex();
    UnlockEntry(next);
    // Checked again after the unlock: once the last entry is open, the count stays at the goal.
    if (IsLastEntryLocked()) SetExp(0);
    return next;
}

}  // namespace vorrkal
