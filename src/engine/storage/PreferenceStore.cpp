/*
 * Holds preferences in a map and mirrors them to a JSON file with a spare copy. Construction loads
 * the file, and falls back on the spare and on single lines when it is damaged; Set and Erase then
 * change the map and mark hasChanges. Update and Save hand a text snapshot to a write task through
 * BeginWrite, and FinishWrite collects the outcome. The task uses the set-aside flags without a
 * lock, so FinishWrite has to come before BeginWrite.
 */
#include "engine/storage/PreferenceStore.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/text/Json.h"
#include "engine/text/Strings.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

/// Leaves half of the promised second to the disk.
constexpr auto kWriteInterval = 500ms;

std::filesystem::path SpareOf(const std::filesystem::path& file) { return file.string() + ".bak"; }

// An Int beyond the range of int is kept as a float, so 3000000001 reads as 3000000000.0. A bool,
// null or list ends in As<float>, which throws FormatError.
PreferenceStore::Value ValueOf(const Json& member) {
    if (member.IsText()) return member.As<std::string>();
    if (member.GetKind() == Json::Kind::Int && std::in_range<int>(member.As<int64_t>())) return member.As<int>();
    return member.As<float>();
}

struct ApplicationStore : Object {
    PreferenceStore store{App().DataDir() / "prefs.json"};

    ApplicationStore() {
        App().On(Phase::EndOfFrame).Subscribe(this, [this] { store.Update(std::chrono::steady_clock::now()); });
        App().onPause.Subscribe(this, [this] { store.Save(); });
    }
};

}  // namespace

PreferenceStore& PreferenceStore::Instance() { return App().Service<ApplicationStore>().store; }

PreferenceStore::PreferenceStore(std::filesystem::path file) : file(std::move(file)) { Load(); }
// Save also waits for a running write, whose task still uses this object.
PreferenceStore::~PreferenceStore() { Save(); }

// The pointer leads into the map and holds until that key is erased.
const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
    if (!askedKeys.contains(key)) askedKeys.emplace(key);
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void PreferenceStore::Set(std::string_view key, Value value) {
    if (const float* number = std::get_if<float>(&value); number && !std::isfinite(*number)) {
        log::Error(fmt::format("Preference \"{}\" keeps its value: {} cannot be stored", key, *number));
        return;
    }
    // Variants of different types are unequal, so an int 1 over a float 1.0 counts as a change,
    // while the same value again causes no write.
    if (const Value* old = Find(key); old && *old == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    hasChanges = true;
}

void PreferenceStore::Erase(std::string_view key) { hasChanges |= values.erase(std::string(key)) > 0; }

// The first FinishWrite waits for a background write and, if that failed, sets hasChanges again,
// so its values get another try here. A deferred task runs inside get(), so the second one does
// the writing on this thread.
bool PreferenceStore::Save() {
    FinishWrite();
    if (!hasChanges) return true;
    BeginWrite(std::launch::deferred);
    FinishWrite();
    return !isFailing;
}

void PreferenceStore::Update(std::chrono::steady_clock::time_point now) {
    // Collecting a write that still runs would block the frame.
    if (write.valid() && write.wait_for(0s) != std::future_status::ready) return;
    FinishWrite();
    if (!hasChanges || now < nextWrite) return;
    // Counted from the start of a write: after one at 0 ms, a change at 100 ms waits for the first
    // frame from 500 ms on. So does the retry of a failed write.
    nextWrite = now + kWriteInterval;
    BeginWrite(std::launch::async);
}

void PreferenceStore::Load() {
    std::optional<std::string> text;
    try {
        text = ReadFile(file);
        if (!text) return ReadSpare();
        ReadWhole(*text);
        if (SharesNoKeyWithSpare()) {
            values.clear();
            Recover("", "it holds none of the keys of its spare copy");
        }
    } catch (const std::runtime_error& error) {
        Recover(text.value_or(""), error.what());
    }
}

// Later sources win: the spare first, then the intact lines, then whatever ReadWhole had stored
// before it threw.
void PreferenceStore::Recover(std::string_view damagedText, std::string_view damage) {
    auto readable = std::exchange(values, {});
    ReadSpare();
    ReadIntactLines(damagedText);
    for (auto& [key, value] : readable) values[key] = std::move(value);
    log::Error(fmt::format("{} is unreadable and will be set aside ({}); {} preferences were recovered", file.string(),
                           damage, values.size()));
    mustSetAside = hasChanges = true;
    Save();
}

// Saving copies the file to its spare, so they part only in what the last save changed.
bool PreferenceStore::SharesNoKeyWithSpare() {
    // ReadSpare fills the member map, so the file's own values step aside for the comparison and
    // return after it. An empty or absent spare proves nothing and gives false.
    auto own = std::exchange(values, {});
    ReadSpare();
    const bool sharesNoKey = std::ranges::none_of(values, [&](const auto& spare) { return own.contains(spare.first); });
    const bool isStranger = !values.empty() && sharesNoKey;
    values = std::move(own);
    return isStranger;
}

void PreferenceStore::ReadSpare() {
    try {
        ReadIntactLines(ReadFile(SpareOf(file)).value_or(""));
    } catch (const std::system_error& error) {  // Then the main file is all there is.
        if (!std::exchange(mustSetAsideSpare, true)) log::Error(fmt::format("{}; it will be set aside", error.what()));
    }
}

void PreferenceStore::ReadWhole(std::string_view text) {
    const Json json = Json::Parse(text);
    if (!json.IsObject()) json.Fail("expected an object");
    // A bad member does not end the loop. The good ones around it are stored first, and the error
    // thrown at the end still makes Load recover.
    std::optional<FormatError> firstError;
    for (const Json& member : json.Members()) {
        try {
            values[member.Name()] = ValueOf(member);
        } catch (const FormatError& error) {
            if (!firstError) firstError = error;
        }
    }
    if (firstError) throw *firstError;
}

void PreferenceStore::ReadIntactLines(std::string_view text) {
    auto lines = Split(text, '\n');
    lines.pop_back();  // Without its line end, a number may have lost digits.
    for (std::string& line : lines) {
        if (line.ends_with(',')) line.pop_back();
        try {
            // A line such as "level": 3, becomes {"level": 3}, an object that parses on its own.
            ReadWhole('{' + line + '}');
        } catch (const FormatError&) {  // A brace, or the damage itself.
        }
    }
}

// One preference a line, so that damage to one line costs no other.
std::string PreferenceStore::Text() const {
    std::vector<std::string> lines;
    for (const auto& [key, value] : values) {
        const std::string valueText = std::visit([](const auto& held) { return ToJsonText(held); }, value);
        lines.push_back(fmt::format("  {}: {}", ToJsonText(key), valueText));
    }
    return fmt::format("{{\n{}\n}}\n", Join(lines, ",\n"));
}

void PreferenceStore::BeginWrite(std::launch policy) {
    hasChanges = false;
    // Text() runs on the calling thread, so the task does not read the map while Set changes it.
    write = std::async(policy, [this, text = Text()] {
        std::error_code unused;
        if (mustSetAside && std::filesystem::exists(std::filesystem::symlink_status(file, unused))) SetAside(file);
        if (mustSetAsideSpare && std::filesystem::exists(std::filesystem::symlink_status(SpareOf(file), unused)))
            SetAside(SpareOf(file));
        // Cleared before writing. If the file were written and the spare then failed, a retry
        // would otherwise set the good new file aside.
        mustSetAside = mustSetAsideSpare = false;
        WriteFile(file, text);
        WriteFile(SpareOf(file), text);
    });
}

void PreferenceStore::FinishWrite() {
    if (!write.valid()) return;
    try {
        // Waits for the task, rethrows what it threw, and leaves the future invalid.
        write.get();
        isFailing = false;
    } catch (const std::system_error& error) {
        if (!isFailing) log::Error(fmt::format("The preferences were not saved: {}", error.what()));
        isFailing = hasChanges = true;
    }
}

}  // namespace engine
