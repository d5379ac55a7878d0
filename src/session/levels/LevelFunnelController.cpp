/*
 * Keeps the player's place in the order of the levels, with the lists held by the app and the
 * place itself in stored prefs. Initialize has to fill the lists before a level is asked for, and
 * it also works a changed loop list into the stored order. GetLevelID turns the stored position
 * into an id, and ProceedToNextLevel moves that position on, going over from the core list to the
 * loop at its end. In the loop the position wraps around, while the virtual level keeps counting
 * up.
 */
#include "session/levels/LevelFunnelController.h"

#include "engine/core/Application.h"
#include "engine/text/Strings.h"
#include "foundation/BadValues.h"
#include "services/remote/RemoteValues.h"
#include "services/sdk/ProcessDeepLinkManager.h"
#include "session/levels/Helpers.h"
#include "session/levels/LevelLoader.h"

namespace vorrkal {
namespace {

using LevelIds = LevelFunnelController::LevelIds;

constexpr PrefInt kVirtualLevel{"virtualLevel"};
// Well below the int limit of about 2.1 billion, so that adding one to a count up to this, as
// ProceedToNextLevel and LevelSystem::GetLevelIndex do, cannot overflow.
constexpr int kMostLevelsPassed = 1'000'000'000;

struct Lists {
    LevelIds core, partnerCore, loop;
    std::string loopRemote;  ///< With the ids that this build lacks.
    int newLevelShowInterval = 0;
    LevelFunnelController::Filter filter = [](const LevelIds& ids) { return ids; };
};

// One set of lists for the whole app; it is empty until Initialize has run, and its filter then
// passes every id through.
Lists& State() { return App().Service<Lists>(); }

bool Has(const LevelIds& ids, int id) { return std::ranges::count(ids, id) > 0; }

/// In place of a loop list of which no level exists.
LevelIds SubstituteLoopList() {
    // Relies on the core lists and the filter being set already. The built-in default funnel is
    // the last resort, when the core list has no existing level either.
    ReportBadValue(RemoteValues::LevelFunnelJson().key, "no level of the loop list exists");
    const LevelIds& core = LevelFunnelController::CoreLevelList();
    return core.empty() ? State().filter(LevelFunnelData().LevelFunnel) : core;
}

// Inserts each added id `newLevelShowInterval` places after the one before, wrapping past the end.
// `firstPosition` must lie within the order or just at its end. With 1,2,3,4,5, a first position
// of 1 and an interval of 3, the ids 10 and 11 give 1,10,2,3,11,4,5, and a third id would go to
// the front, since 4 + 3 reaches the count of 7.
void SpreadInto(LevelIds& order, const LevelIds& added, int firstPosition) {
    int64_t position = firstPosition;
    for (const int id : added) {
        order.insert(order.begin() + position, id);
        const int64_t count = std::ssize(order);
        // Summed in 64 bits so that a huge interval cannot overflow; a negative one cannot lead
        // before the front.
        position = std::max<int64_t>(position + State().newLevelShowInterval, 0);
        if (position >= count) position -= count;
        if (position > count) position %= count;
    }
}

}  // namespace

int LevelFunnelController::VirtualLevelIndex() {
    return NearestIndex(kVirtualLevel.key, kVirtualLevel.Get(), kMostLevelsPassed);
}

void LevelFunnelController::SetVirtualLevelIndex(int index) { kVirtualLevel.Set(std::max(index, 0)); }

void LevelFunnelController::Initialize(const LevelFunnelData& funnelData, Filter filter) {
    Lists& lists = State();
    // The filter comes first, as all the lists below, and the substitute loop, are made with it.
    lists.filter = std::move(filter);
    lists.newLevelShowInterval = funnelData.NewLevelShowInterval;
    lists.core = lists.filter(funnelData.LevelFunnel);
    lists.partnerCore = lists.filter(RemoteKeywords::TrelvoLevelList());
    lists.loop = lists.filter(funnelData.LoopLevelFunnel);
    // Kept unfiltered, because a change is detected by comparing this text with the stored one.
    lists.loopRemote = GetSaveString(funnelData.LoopLevelFunnel);
    if (lists.loop.empty()) {
        lists.loop = SubstituteLoopList();
        lists.loopRemote = GetSaveString(lists.loop);
    }
    // Last, since the merge reads both the loop list and its remote text.
    CheckLoopLevelFunnelChange();
}

void LevelFunnelController::CheckLoopLevelFunnelChange() {
    const Lists& lists = State();
    // A player still in the core list needs no merge: LoopingStarted takes the list as it is when
    // the loop begins.
    if (!IsLooping.Get() || LastUsedLoopLevelsFunnel.Get() == lists.loopRemote) return;

    // The merge starts from the remote list used last, drops the ids that the loop no longer has,
    // and then adds those that are new to it.
    LevelIds order = Helpers::StoredInts(LastUsedLoopLevelsFunnel.key);
    std::erase_if(order, [&](int id) { return !Has(lists.loop, id); });
    LevelIds added = lists.loop;
    std::erase_if(added, [&](int id) { return Has(order, id); });

    // The position must fit the shortened order before it serves as the first insertion point. The
    // first new level lands exactly there, and so is the next one played.
    CurrentLevelIndex.Set(Clamp(CurrentLevelIndex.Get(), 0, std::max(int(order.size()) - 1, 0)));
    SpreadInto(order, added, CurrentLevelIndex.Get());
    LoopLevelsSave.Set(GetSaveString(order));
    log::Info("Loop Levels Created: " + LoopLevelsSave.Get());
    LastUsedLoopLevelsFunnel.Set(lists.loopRemote);
}

// Normally the stored position is simply looked up. A position or level count beyond the core list
// starts the loop instead: at position 49 with a core list cut to 40 levels and a loop of 20, play
// goes on at 49 - 40 = 9 in the loop.
int LevelFunnelController::GetLevelID(int levelIndex) {
    const int coreCount = int(CoreLevelList().size());
    const int usableCount = int(GetUsableLevelIndexes().size());
    int index = CurrentLevelIndex.Get();
    if ((IsLooping.Get() || levelIndex < usableCount) && index < usableCount) {
        if (index < 0) index += coreCount;
    } else {
        LoopingStarted();
        if (index > coreCount) index -= coreCount;
        index %= std::max(int(LoopLevelList().size()), 1);
    }
    // Fetched again, because LoopingStarted may just have changed which list is in use.
    const LevelIds usable = GetUsableLevelIndexes();
    CurrentLevelIndex.Set(NearestIndex(CurrentLevelIndex.key, index, usable.size()));
    return NearestEntry(CurrentLevelIndex.key, usable, index);
}

void LevelFunnelController::ProceedToNextLevel() {
    // Worked out before LoopingStarted swaps the list. An empty list counts as at its end, which
    // gives position 0.
    const bool isAtEnd = CurrentLevelIndex.Get() >= std::ssize(GetUsableLevelIndexes()) - 1;
    if (isAtEnd && !IsLooping.Get()) LoopingStarted();
    CurrentLevelIndex.Set(isAtEnd ? 0 : CurrentLevelIndex.Get() + 1);
    SetVirtualLevelIndex(VirtualLevelIndex() + 1);
}

// Discards any earlier order of the player and begins with the loop list as it is. Storing the
// remote text alongside keeps the next start from merging the same list again.
void LevelFunnelController::LoopingStarted() {
    IsLooping.Set(true);
    LastUsedLoopLevelsFunnel.Set(State().loopRemote);
    LoopLevelsSave.Set(GetSaveString(State().loop));
}

const LevelIds& LevelFunnelController::CoreLevelList() {
    return ProcessDeepLinkManager::Instance().IsCustomUser() ? State().partnerCore : State().core;
}

const LevelIds& LevelFunnelController::LoopLevelList() { return State().loop; }

LevelIds LevelFunnelController::LoopLevels() {
    const LevelIds stored = Helpers::StoredInts(LoopLevelsSave.key);
    return stored.empty() ? LoopLevelList() : stored;
}

LevelIds LevelFunnelController::GetUsableLevelIndexes() { return IsLooping.Get() ? LoopLevels() : CoreLevelList(); }

int LevelFunnelController::GetCurrentFunnelLevelCount() {
    return int((IsLooping.Get() ? LoopLevelList() : CoreLevelList()).size());
}

// Counts all of the loader's `patternDatas`, so challenge and boss levels too, but no puzzles.
int LevelFunnelController::GetTotalLevelCount() { return LevelLoader::Instance().GetUniqueLevelCount(); }

// Writes the form that Helpers::StoredInts reads back.
std::string LevelFunnelController::GetSaveString(const LevelIds& levels) { return Join(levels, ","); }

}  // namespace vorrkal
