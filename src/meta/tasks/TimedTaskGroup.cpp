/*
 * Keeps a group's progress in two places: small preferences for the currency and the chests, which
 * the accessors read and write directly, and one JSON text under the group's id, which `Save`
 * builds from them. `Load` goes the other way: it parses the text, checks it, and lets its copies
 * overwrite the preferences. A claim that was not followed by `Save` is therefore undone by the
 * next load.
 */
#include "meta/tasks/TimedTaskGroup.h"

#include "engine/storage/Prefs.h"
#include "foundation/BadValues.h"
#include "meta/tasks/TaskQueue.h"

namespace vorrkal {
namespace {

using enum TaskDifficulty;
constexpr TaskDifficulty kDifficulties[TimedTaskGroup::kTaskCount] = {Hard, Medium, Medium, Easy, Easy};

std::string TaskKey(const std::string& id, size_t index) { return id + std::to_string(index); }
std::string CurrencyKey(const std::string& id) { return id + "task_currency"; }
std::string ChestKey(const std::string& id, int index) { return id + "task_chest_collected" + std::to_string(index); }

/// The keys come from the group's text, which must not reach any other preference.
bool HasOwnKeys(const TimedTaskGroup& group, const std::string& id) {
    for (size_t i = 0; i < group.tasks.size(); ++i) {
        if (group.tasks[i].collectedStr != TaskKey(id, i)) return false;
    }
    return group.id == id;
}

// Indexing the stored tasks relies on `group` having been read from this same `stored`, so that
// both hold equally many. A missing field falls back to the present value.
void RestoreCollected(const TimedTaskGroup& group, const Json& stored) {
    for (size_t i = 0; i < group.tasks.size(); ++i)
        group.tasks[i].SetCollected(stored["tasks"].Items()[i].Get("IsCollected", group.tasks[i].IsCollected()));
    Prefs::SetInt(CurrencyKey(group.id), stored.Get("collectedCurrency", group.CollectedCurrency()));
    const auto& claimed = stored["ChestCollecteds"].Items();
    for (int i = 0; i < std::min(TimedTaskGroup::kChestCount, int(claimed.size())); ++i)
        Prefs::SetBool(ChestKey(group.id, i), claimed[size_t(i)].As<bool>());
}

}  // namespace

TimedTaskGroup TimedTaskGroup::Create(std::string id, DateTime startTime, int days) {
    TimedTaskGroup group{.startTime = startTime, .totalDurationAsDay = days, .id = std::move(id)};
    // Zeroed before `Save`, whose text takes these values from the preferences; what an earlier
    // group with this id had collected would otherwise be carried over.
    Prefs::SetInt(CurrencyKey(group.id), 0);
    for (int i = 0; i < kChestCount; ++i) Prefs::SetBool(ChestKey(group.id, i), false);

    TaskQueue queue = TaskQueue::Load();
    // The key takes the size before the push, so the keys run from 0 to 4, as `HasOwnKeys`
    // expects.
    for (const TaskDifficulty difficulty : kDifficulties)
        group.tasks.push_back(Task::Create(queue.Pick(difficulty), difficulty, TaskKey(group.id, group.tasks.size())));
    queue.Save();
    group.Save();
    return group;
}

std::optional<TimedTaskGroup> TimedTaskGroup::Load(const std::string& id) {
    const std::string text = StoredText(id);
    if (text.empty()) return std::nullopt;
    return TryRead(id, [&] {
        const Json stored = Json::Parse(text);
        auto group = stored.As<TimedTaskGroup>();
        // Must come before the restoring, which writes to preferences named after the group's id.
        if (!HasOwnKeys(group, id)) stored.Fail("has the keys of another group");
        RestoreCollected(group, stored);
        return group;
    });
}

void TimedTaskGroup::Save() const { Prefs::SetString(id, ToJsonText(*this)); }

int TimedTaskGroup::CollectedCurrency() const { return Prefs::GetInt(CurrencyKey(id)); }

void TimedTaskGroup::CurrencyCollected(int amount) const {
    // Added as doubles, since the sum of two large ints could overflow.
    Prefs::SetInt(CurrencyKey(id), TruncateToInt(double(CollectedCurrency()) + amount));
}

bool TimedTaskGroup::IsChestCollected(int index) const { return Prefs::GetBool(ChestKey(id, index)); }

bool TimedTaskGroup::IsChestClaimable(int index) const {
    // With 30 collected, the default thresholds 15, 30 and 50 let chests 0 and 1 be claimed.
    return !IsChestCollected(index) && CollectedCurrency() >= chests.at(size_t(index));
}

void TimedTaskGroup::ChestCollected(int index) const { Prefs::SetBool(ChestKey(id, index), true); }

void TimedTaskGroup::Fields(JsonFields& f) {
    f("tasks", tasks).Required("startTime", startTime)("totalDurationAsDay", totalDurationAsDay)("id", id);
    f("chests", chests);
    f.Check(tasks.size() == kTaskCount, "tasks", "expected five");
    f.Check(totalDurationAsDay > 0, "totalDurationAsDay", "must be above 0");
    f.Check(chests.size() == kChestCount && chests.back() > 0, "chests", "expected three thresholds");
    // The two fields below are only written. On reading, `RestoreCollected` takes them from the
    // raw text, once the keys have been checked.
    if (f.IsReading()) return;

    int currency = CollectedCurrency();
    Json claimed = Json::Array();
    for (int i = 0; i < kChestCount; ++i) claimed.Add(IsChestCollected(i));
    f("collectedCurrency", currency)("ChestCollecteds", claimed);
}

}  // namespace vorrkal
