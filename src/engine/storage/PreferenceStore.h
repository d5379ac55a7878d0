#pragma once

#include <chrono>
#include <filesystem>
#include <future>
#include <map>
#include <set>
#include <string>
#include <variant>

namespace engine {

/// The file behind Prefs: one flat JSON object of ints, floats and strings, with a spare copy beside it.
///
/// Nothing here throws. A failed write keeps the old file, logs one error and is tried again. A damaged file is set
/// aside with one error; the spare copy and the lines that still read take its place. So is a file that reads but
/// shares no key with a spare copy that holds some, as a file put there from elsewhere would.
class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;

    /// The application's store, "prefs.json" in its data folder. It saves itself on pause and on quit.
    static PreferenceStore& Instance();

    explicit PreferenceStore(std::filesystem::path file);
    ~PreferenceStore();

    const Value* Find(std::string_view key) const;
    /// Every key that was looked up so far, whether it is stored or not: what a test of bad values tries.
    const std::set<std::string, std::less<>>& AskedKeys() const { return askedKeys; }
    /// Refuses a float that is not finite, which the file could not hold.
    void Set(std::string_view key, Value value);
    void Erase(std::string_view key);

    /// Writes what has changed before it returns; false when that failed.
    bool Save();
    /// Call every frame: writes gathered changes in the background, so that no frame waits for the disk.
    void Update(std::chrono::steady_clock::time_point now);

private:
    void Load();
    void Recover(std::string_view damagedText, std::string_view damage);
    bool SharesNoKeyWithSpare();
    void ReadSpare();
    void ReadWhole(std::string_view text);
    void ReadIntactLines(std::string_view text);
    std::string Text() const;
    void BeginWrite(std::launch policy);
    void FinishWrite();

    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
    mutable std::set<std::string, std::less<>> askedKeys;
    std::future<void> write;
    std::chrono::steady_clock::time_point nextWrite;
    bool hasChanges = false;
    bool isFailing = false;
    bool mustSetAside = false;       ///< The file is damaged and still in place, so it may not be written over.
    bool mustSetAsideSpare = false;  ///< Something that is not a file of ours stands in the spare's place.
};

}  // namespace engine
