/*
 * Builds the publisher's event and transaction records and queues them on the SDK core as JSON.
 * Each one is announced to the OnReported listeners first, so they hear it even when there is no
 * core to queue it. LevelStarted updates the stored level and counters and then goes through
 * Event, as do the events that the core itself raises.
 */
#include "services/analytics/Quillbex.h"

#include "engine/core/Application.h"
#include "engine/storage/Prefs.h"
#include "services/analytics/TamberEventUtils.h"
#include "services/sdk/BaseData.h"
#include "services/sdk/QuillbexCore.h"
#include "services/sdk/QuillbexLog.h"

namespace vorrkal {
namespace {

// These are stored preferences, unlike the State below, which lives only as long as the
// application.
constexpr PrefInt kCurrentLevel{"quillbex_current_level"};
constexpr PrefText kCurrentLevelId{"quillbex_current_level_id"};
constexpr PrefInt kLevelStartCount{"quillbex_level_start_count"};
constexpr PrefInt kSessionLevelStartCount{"quillbex_session_level_start_count"};

struct State {
    Subject<const std::string&, const Params&> onReported;
    Subject<const std::string&, const std::string&> onSettingsViewRequested;
    // Stands in for an empty level id in events. It is empty until the first LevelStarted of a
    // run, even if the preferences still name a level.
    std::string monitoredLevelId;
};

State& GetState() { return App().Service<State>(); }

QuillbexCore* CoreOrWarn() {
    if (!QuillbexCore::Instance()) log::Warning("Quillbex SDK is not set up in the first scene");
    return QuillbexCore::Instance();
}

// Works on its own copy, so the caller's bag stays whole. The minimum makes resize only ever
// shrink: six ints become the first four, two stay two.
Params FirstSlots(Params bag) {
    const auto trim = [](auto& values) { values.resize(std::min(values.size(), Params::kSlots)); };
    trim(bag.stringVals), trim(bag.intVals), trim(bag.doubleVals);
    return bag;
}

// Cuts or pads the copy to exactly kSlots entries, so a record has the same fields whatever the
// bag holds. A single int "coins" of 5 gives key_int1 "coins" and value_int1 5, while slots 2 to 4
// get an empty key and 0.
template <class T>
void WriteSlots(Json& record, std::string_view kind, Params::Values<T> values) {
    values.resize(Params::kSlots);
    for (size_t i = 0; i < values.size(); ++i) {
        record.Set(fmt::format("key_{}{}", kind, i + 1), values[i].first);
        record.Set(fmt::format("value_{}{}", kind, i + 1), values[i].second);
    }
}

Json EventData(const std::string& type, int level, const Params& bag, const std::string& levelId) {
    Json record = Json::From(BaseData::Current());
    record.Set("type", type)
        .Set("level", level)
        .Set("level_id", levelId.empty() ? GetState().monitoredLevelId : levelId);
    record.Set("level_time", 0).Set("ltv", LtvManager::GetInstance().LifeTimeRevenue());
    WriteSlots(record, "string", bag.stringVals);
    WriteSlots(record, "int", bag.intVals);
    WriteSlots(record, "double", bag.doubleVals);
    return record.Set("custom_data", bag.customData);
}

// Members that are neither text, int nor double are skipped, and Set refuses those beyond four of
// a kind. The level is sent as -1, but the level id still falls back to that of the level started
// last.
void ForwardSdkEvent(const SdkEvent& event) {
    Params bag{.customData = event.customData};
    for (const Json& value : event.parameters.Members()) {
        if (value.IsText()) bag.Set(value.Name(), value.As<std::string>());
        if (value.GetKind() == Json::Kind::Int) bag.Set(value.Name(), value.As<int>());
        if (value.GetKind() == Json::Kind::Double) bag.Set(value.Name(), value.As<double>());
    }
    Quillbex::Event(event.name, -1, bag);
}

}  // namespace

Subject<const std::string&, const Params&>& Quillbex::OnReported() { return GetState().onReported; }
Subject<const std::string&, const std::string&>& Quillbex::OnSettingsViewRequested() {
    return GetState().onSettingsViewRequested;
}
int Quillbex::CurrentLevel() { return kCurrentLevel.Get(); }

void Quillbex::Install() {
    QuillbexCore::GetNotices().onSdkEvent.Subscribe(Owner::None(), ForwardSdkEvent);
    // The loading of the remote config marks the start of a session here, so level starts counted
    // before it drop out of the session count.
    QuillbexCore::GetNotices().onRemoteConfigLoaded.Subscribe(Owner::None(), [] {
        kSessionLevelStartCount.Set(0);
        TamberEventUtils::GetInstance().BeginSession();
    });
}

// The log line shows the whole bag, while listeners and the record get only the first four values
// of each kind.
void Quillbex::Event(const std::string& type, int level, const Params& bag, const std::string& levelId) {
    QuillbexLog::Log("EVENT", fmt::format("Event: {}, Level: {}, Parameters: {}", type, level, bag.ToJson().Dump()));
    OnReported().Emit(type, FirstSlots(bag));
    if (QuillbexCore* core = CoreOrWarn()) core->Enqueue("/v3/event", EventData(type, level, bag, levelId).Dump());
}

void Quillbex::LevelStarted(int level, const std::string& levelId, const Params& bag) {
    // Compared before the preference is overwritten below, or no level would ever look new.
    // Starting level 7 twice in a row raises both counters twice but calls OnNewLevel at most
    // once.
    const bool isNewLevel = level != kCurrentLevel.Get();
    kCurrentLevel.Set(level);
    kCurrentLevelId.Set(levelId);
    for (const PrefInt& count : {kLevelStartCount, kSessionLevelStartCount}) count.Set(ClampedAdd(count.Get(), 1));
    ICrashReporter::Instance().SetCustomKey("level", std::to_string(level));
    ICrashReporter::Instance().SetCustomKey("level_id", levelId);
    // Set before OnNewLevel and Event run, so that both find the new level and its id in place.
    GetState().monitoredLevelId = levelId;
    if (isNewLevel) TamberEventUtils::GetInstance().OnNewLevel(level);
    Event("level_started", level, bag, levelId);
}

void Quillbex::Transaction(const std::string& type, int level, int64_t amount, int64_t finalAmount,
                           const std::string& source) {
    // Params has no 64-bit kind, so listeners get the amounts narrowed to int. The queued record
    // is given the original 64-bit values, and also the level, which listeners do not receive.
    const auto narrow = [](int64_t value) { return TruncateToInt(double(value)); };
    OnReported().Emit(
        type,
        Params::New().Set("amount", narrow(amount)).Set("final_amount", narrow(finalAmount)).Set("source", source));
    QuillbexCore* core = CoreOrWarn();
    if (!core) return;
    Json record = Json::From(BaseData::Current());
    record.Set("type", type)
        .Set("amount", amount)
        .Set("final_amount", finalAmount)
        .Set("source", source)
        .Set("level", level);
    core->Enqueue("/v3/transaction", record.Dump());
}

// The request carries the core's user id, so without a core no listener is called.
void Quillbex::ShowSettingsView() {
    if (const QuillbexCore* core = CoreOrWarn())
        OnSettingsViewRequested().Emit(IConsentProvider::Instance().Status(), core->userId);
}

}  // namespace vorrkal
