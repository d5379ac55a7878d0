/*
 * Reads pinball boards from JSON into the records that the loader places. A folder read parses
 * file after file, and each file gets an expander of its own that checks the fields, converts the
 * items and then checks the references between them. The first error stops the read with an
 * exception, so a caller gets complete boards or none.
 */
#include "level/data/BoardFile.h"

#include <set>

#include "engine/core/Assets.h"
#include "engine/text/Json.h"
#include "level/data/LevelPrefabList.h"

namespace vorrkal {
namespace {

/// The loader lifts every board item by this much; a file gives heights above the felt.
constexpr float kLoaderLift = 0.5f;
// Ids written in a file stay below this, so the automatic ones cannot clash with them.
constexpr int64_t kFirstAutomaticUid = 1000;

// Absent settings become an empty text, and an object or number is passed on as JSON text for the
// item itself to read.
std::string ReadSettings(const Json& json) {
    if (!json.IsNull() && !json.IsObject() && !json.IsNumber()) json.Fail("must be an object or a number");
    return json.IsNull() ? "" : json.Dump();
}

// Good for one board only: Expand moves the result out, and the ids used so far stay in the set.
class BoardExpander {
public:
    explicit BoardExpander(const BoardBounds& bounds) : bounds(bounds) {}

    PinballFinishData Expand(const Json& file) {
        file.AllowOnly({"id", "note", "items"});
        board.FinishID = file.Require<int>("id");
        const Json& items = file.At("items");
        for (const Json& entry : items.Items()) AddItem(entry);
        if (board.LevelObjectDatas.empty()) items.Fail("a board needs items");
        // A second pass, because an item may unlock one that stands later in the file.
        for (const Json& entry : items.Items()) CheckUnlocks(entry);
        return std::move(board);
    }

private:
    void AddItem(const Json& entry) {
        entry.AllowOnly({"type", "note", "uid", "at", "y", "turn", "scale", "settings"});
        const LevelItemInfo* info = LevelPrefabList::Instance().Find(entry.Require<std::string>("type"));
        if (!info) entry["type"].Fail("no item is called " + entry["type"].Dump());
        const auto at = entry.Require<Vec2>("at");
        // The edges belong to the board: with the default bounds x may be from -10 to 10, and the
        // second number, which becomes z, from 0 to 60.
        if (std::abs(at.x) > bounds.halfWidth || at.y < 0 || at.y > bounds.length)
            entry["at"].Fail("lies off the board, which is " + FormatFixed(bounds.halfWidth * 2, 0) + " wide and " +
                             FormatFixed(bounds.length, 0) + " long");
        const Json& scale = entry["scale"];
        // The lift is taken off in advance: a height of 0 is stored as -0.5, and the loader brings
        // it back to 0. A single number as scale applies to all three axes.
        board.LevelObjectDatas.push_back({
            .Position = {at.x, entry.Get("y", 0.f) - kLoaderLift, at.y},
            .Rotation = Euler(0, entry.Get("turn", 0.f), 0),
            .Scale = scale.IsNull()     ? Vec3{1}
                     : scale.IsNumber() ? Vec3{scale.As<float>()}
                                        : scale.As<Vec3>(),
            .UID = TakeUid(entry),
            .PrefabID = info->prefabId,
            .CustomData = ReadSettings(entry["settings"]),
        });
    }

    int64_t TakeUid(const Json& entry) {
        // Automatic ids are not entered in the set, so only an item with a written uid can be
        // named in an unlock list.
        if (!entry.Has("uid")) return nextUid++;
        const auto uid = entry.Require<int64_t>("uid");
        if (uid < 1 || uid >= kFirstAutomaticUid) entry["uid"].Fail("must be from 1 to 999");
        if (!uids.insert(uid).second) entry["uid"].Fail("is used twice");
        return uid;
    }

    /// A locked feature may only hide items of its own board.
    void CheckUnlocks(const Json& entry) const {
        const Json& unlocks = entry["settings"]["UnlockItemsUIDs"];
        if (!entry["settings"].IsObject() || unlocks.IsNull()) return;
        for (const Json& uid : unlocks.Items()) {
            if (!uids.contains(uid.As<int64_t>())) uid.Fail("names no item of this board");
        }
    }

    BoardBounds bounds;
    PinballFinishData board;
    std::set<int64_t> uids;
    int64_t nextUid = kFirstAutomaticUid;
};

}  // namespace

PinballFinishData ParseBoardFile(std::string_view fileName, std::string_view text, const BoardBounds& bounds) {
    try {
        return BoardExpander(bounds).Expand(Json::Parse(text));
    } catch (const FormatError& error) {
        // Puts the file name in front, since the expander knows only the field.
        throw FormatError(std::string(fileName) + ": " + error.what());
    }
}

std::vector<PinballFinishData> ReadBoardFolder(std::string_view folder, const BoardBounds& bounds) {
    std::vector<PinballFinishData> boards;
    // A missing folder counts as one without boards, not as an error.
    if (!std::filesystem::is_directory(AssetPath(folder))) return boards;
    for (const auto& file : std::filesystem::directory_iterator(AssetPath(folder))) {
        if (file.path().extension() != ".json") continue;
        const std::string name = std::string(folder) + "/" + file.path().filename().string();
        boards.push_back(ParseBoardFile(name, ReadAsset(name), bounds));
        // 12.json must hold id 12. As file names in a folder differ, this also keeps the ids
        // apart.
        if (file.path().stem() != std::to_string(boards.back().FinishID))
            throw FormatError(name + ": id: must be the file's name");
    }
    // The directory iterator promises no order.
    std::ranges::sort(boards, {}, &PinballFinishData::FinishID);
    return boards;
}

}  // namespace vorrkal
