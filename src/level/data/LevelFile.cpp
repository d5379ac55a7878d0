/*
 * Expands short level files into the full records that the loader places. Roads are laid first,
 * piece by piece, and each is sampled into a line; items and groups then give only a distance
 * along that line and an offset across it, from which their world pose follows. Motions are read
 * by one set of functions for items and groups alike. One expander serves one file and holds the
 * lines and the used ids, and the first error ends the read with an exception that names the file.
 */
#include "level/data/LevelFile.h"

#include <set>

#include "engine/core/Application.h"
#include "engine/core/Assets.h"
#include "engine/text/Json.h"
#include "level/data/LevelPrefabList.h"

namespace vorrkal {
namespace {

/// Files choose their own ids below this one.
constexpr int64_t kFirstAutomaticUid = 1000;
/// Of sampling the road, so that an item stands within a hundredth of a unit of the true curve.
constexpr float kAngleError = 0.5f, kVertexSpacing = 0.25f;

// No scale means 1, a single number scales all axes alike, and anything else is read as a vector.
Vec3 ReadScale(const Json& json) {
    return json.IsNull() ? Vec3{1} : json.IsNumber() ? Vec3{json.As<float>()} : json.As<Vec3>();
}

std::string ReadSettings(const Json& json) {
    // A text is passed on as it stands; dumping it would wrap it in quotes.
    return json.IsNull() ? "" : json.IsText() ? json.As<std::string>() : json.Dump();
}

void ReadTiming(JsonFields& f, BehaviourBase& motion, std::vector<Vec3>& steps) {
    bool waits = false;
    f.Required("steps", steps)("seconds", motion.duration)("loops", motion.LoopCount)("pause", motion.delay);
    f("delay", motion.startDelay)("ease", motion.ease)("return", motion.ConnectEndToStart)("triggered", waits);
    // Only the duration is checked here; the pauses and the number of loops are taken as given.
    f.Check(motion.duration > 0, "seconds", "must be above 0");
    motion.triggerType = waits ? TriggerType::None : TriggerType::OnEnable;
}

void ReadMotion(JsonFields& f, PositionBehaviour& move) {
    ReadTiming(f, move, move.motionVectorPath);
    f("curved", move.isCurved)("local", move.IsLocal);
}

void ReadMotion(JsonFields& f, RotationBehaviour& spin) {
    // Set before the fields are read, so that a "mode" in the file still wins. With Shortest, a
    // step of 360 would end where it starts and not turn at all.
    spin.rotateMode = RotateMode::Beyond360;
    ReadTiming(f, spin, spin.MotionEulers);
    f("absolute", spin.AbsoluteRotation)("local", spin.IsLocal)("mode", spin.rotateMode)("inner",
                                                                                         spin.RotateInnerChild);
}

void ReadMotion(JsonFields& f, ScaleBehaviour& grow) { ReadTiming(f, grow, grow.MotionRatios); }

/// One motion, or a list of them.
template <class Motion>
void ReadMotions(const Json& json, std::vector<Motion>& motions) {
    // A lone object is viewed as a list of one, so both forms take the same path.
    for (const Json& entry : json.IsObject() ? std::span(&json, 1) : std::span(json.Items())) {
        Motion& motion = motions.emplace_back();
        // Motions in level files repeat for ever unless "loops" says otherwise, unlike the single
        // run that BehaviourBase starts with.
        motion.LoopCount = -1;
        JsonFields fields(&entry);
        ReadMotion(fields, motion);
        fields.NoOthers();
    }
}

std::optional<BehaviourData> ReadBehaviours(const Json& owner) {
    // "inTurn" alone is not a motion and yields nothing.
    if (!owner.Has("move") && !owner.Has("spin") && !owner.Has("grow")) return std::nullopt;
    BehaviourData data{.appendExtraElements = owner.Get("inTurn", false)};
    ReadMotions(owner["move"], data.positionBehaviours);
    ReadMotions(owner["spin"], data.rotationBehaviours);
    ReadMotions(owner["grow"], data.scaleBehaviours);
    return data;
}

const RoadPieceKind& FindPieceKind(const Json& name) {
    const auto& kinds = RoadPieceKinds::Instance().all;
    const auto found = std::ranges::find(kinds, name.As<std::string>(), &RoadPieceKind::name);
    if (found == kinds.end()) name.Fail("no road piece is called " + name.Dump());
    return *found;
}

/// Lays one list of road pieces end to start.
struct RoadLayer {
    // Checks a piece against the state that the pieces before it have left, then records it and
    // updates that state. Heading counts quarter turns from straight ahead, and the width tells
    // which prefab fits.
    void Lay(const Json& entry) {
        if (entry.IsObject()) entry.AllowOnly({"piece", "settings", "uid"});
        const RoadPieceKind& kind = FindPieceKind(entry.IsObject() ? entry.At("piece") : entry);
        // A heading of -1 picks entry 0, 0 picks entry 1 and 1 picks entry 2. An empty entry means
        // that the piece has no form for this heading.
        const auto type = kind.types.at(heading + 1);
        const int prefab = isNarrow ? kind.narrowPrefab : kind.widePrefab;
        if (!type) entry.Fail("\"" + kind.name + "\" cannot follow here: the road may not head backwards");
        if (!prefab) entry.Fail("\"" + kind.name + "\" does not fit a " + (isNarrow ? "narrow" : "wide") + " road");
        // Refuses both a road that begins with another piece and a second start further on.
        if ((*type == RoadTurnType::First) != pieces.empty()) entry.Fail("a road has one \"start\", at its beginning");
        if (IsEnded()) entry.Fail("nothing can follow the finish");

        const RoadConfigs& configs = RoadConfigs::Instance();
        // The end of the chain so far is where this piece begins, so the floor must be recorded
        // before the piece joins the list.
        floors.push_back({.Position = pieces.empty() ? configs.firstPosition : configs.ChainPoints(pieces).back(),
                          .Rotation = Euler(0, 90.f * float(heading), 0),
                          .PrefabID = prefab,
                          .CustomData = entry.IsObject() ? ReadSettings(entry["settings"]) : ""});
        pieces.push_back(*configs.GetPathData(*type));
        // Turn and width change only now, because they hold for the next piece: one that narrows
        // the road is itself still taken from the wide prefabs.
        heading += kind.turn;
        if (kind.width != RoadPieceKind::Width::Same) isNarrow = kind.width == RoadPieceKind::Width::Narrowing;
    }

    bool IsEnded() const {
        return !pieces.empty() && (IsFinish(pieces.back().type) || IsPuzzleFinish(pieces.back().type));
    }

    std::vector<RoadPathData> pieces;
    std::vector<LevelObjectData> floors;
    int heading = 0;
    bool isNarrow = false;
};

class LevelExpander {
public:
    // The order matters: items need the sampled lines, so both roads come before them.
    PatternData Expand(const Json& file) {
        file.AllowOnly({"id", "note", "road", "road2", "items"});
        level.LevelID = file.Require<int>("id");
        // The main road comes last, so that its pieces are the last of the level's.
        if (file.Has("road2")) level.roadPaths2 = AddRoad(file["road2"], lines[1]);
        level.roadPaths = AddRoad(file.At("road"), lines[0]);
        level.pathData.pathPoints = RoadConfigs::Instance().ChainPoints(level.roadPaths);
        // An item outside a group gets an empty one, whose uid 0 marks it as free.
        for (const Json& entry : file["items"].Items()) entry.Has("group") ? AddGroup(entry) : AddItem(entry, {});
        return std::move(level);
    }

private:
    /// What a group hands down to its members.
    struct Group {
        std::string name;
        int64_t uid = 0;
        float at = 0, x = 0;
        int road = 1;
    };

    std::vector<RoadPathData> AddRoad(const Json& list, std::optional<VertexPath>& line) {
        RoadLayer road;
        for (const Json& entry : list.Items()) {
            road.Lay(entry);
            AddFloor(road.floors.back(), entry);
        }
        if (!road.IsEnded()) list.Fail("a road must end with a finish");
        // Later distances are measured along these samples, from the start of the road.
        line.emplace(BezierPoints(RoadConfigs::Instance().ChainPoints(road.pieces), kAngleError, kVertexSpacing));
        return road.pieces;
    }

    /// A piece that both roads share is placed once.
    void AddFloor(LevelObjectData floor, const Json& entry) {
        // The newer floor replaces the older: when both roads begin with the same prefab at the
        // same spot, the one from the main road stays. The small tolerance absorbs rounding
        // between two separately summed chains.
        std::erase_if(level.LevelObjectDatas, [&](const LevelObjectData& placed) {
            return placed.PrefabID == floor.PrefabID && Distance(placed.Position, floor.Position) < 0.01f;
        });
        floor.UID = entry.IsObject() ? TakeUid(entry) : nextUid++;
        level.LevelObjectDatas.push_back(std::move(floor));
    }

    void AddGroup(const Json& entry) {
        entry.AllowOnly(
            {"group", "note", "uid", "road", "at", "x", "scale", "items", "move", "spin", "grow", "inTurn"});
        // The group takes its uid before its members do, and it is at least 1, so members can tell
        // that they have a group.
        const Group group{entry.Require<std::string>("group"), TakeUid(entry), entry.Get("at", 0.f),
                          entry.Get("x", 0.f), entry.Get("road", 1)};
        // Scale and motions stay with the group's own record and are not copied to its members.
        level.PresetData.push_back({ReadScale(entry["scale"]), ReadBehaviours(entry), group.uid});
        for (const Json& member : entry.At("items").Items()) AddItem(member, group);
    }

    void AddItem(const Json& entry, const Group& group) {
        entry.AllowOnly({"type", "note", "uid", "road", "at", "x", "y", "turn", "scale", "settings", "move", "spin",
                         "grow", "inTurn", "reopens"});
        const LevelItemInfo* info = LevelPrefabList::Instance().Find(entry.Require<std::string>("type"));
        if (!info) entry["type"].Fail("no item is called " + entry["type"].Dump());
        const VertexPath& line = LineOf(entry, group);
        // Distances add up: a group at 40 with a member at 5 puts the item at 45. A member may
        // leave it out, but a free item must give it.
        const float at = group.at + (group.uid ? entry.Get("at", 0.f) : entry.Require<float>("at"));
        if (at < 0 || at > line.Length())
            entry.Fail("\"at\" lies off the road, which is " + FormatFixed(line.Length(), 0) + " long");

        const Quat along = line.GetRotationAtDistance(at);
        // Turned with the road, so that x keeps pointing across it in bends. The offsets of group
        // and item add up, as 1 and 2 make 3.
        const Vec3 across = along * kRight * (group.x + entry.Get("x", 0.f));
        const Json& turn = entry["turn"];
        level.LevelObjectDatas.push_back({
            .Position = line.GetPointAtDistance(at) + across + kUp * (info->heightOffset + entry.Get("y", 0.f)),
            .Rotation = along * Euler(turn.IsNumber() ? kUp * turn.As<float>() : entry.Get("turn", Vec3{})),
            .Scale = ReadScale(entry["scale"]),
            .OpenContentOnBehaviourLoop = entry.Get("reopens", false),
            .UID = TakeUid(entry),
            .PrefabID = info->prefabId,
            .CustomData = ReadSettings(entry["settings"]),
            .PresetName = group.name,
            .PresetID = group.uid,
            .PresetUID = group.uid,
            .BehaviourData = ReadBehaviours(entry),
        });
    }

    const VertexPath& LineOf(const Json& entry, const Group& group) const {
        // An item's own road goes before that of its group, and without either it is road 1.
        const int road = entry.Get("road", group.road);
        if (road < 1 || road > 2 || !lines[road - 1]) entry.Fail("\"road\" names a road that the level does not have");
        return *lines[road - 1];
    }

    int64_t TakeUid(const Json& entry) {
        // Floors, groups and items draw from one counter, so automatic ids are unique in the
        // level.
        if (!entry.Has("uid")) return nextUid++;
        const auto uid = entry.Require<int64_t>("uid");
        // 7 and 999 are accepted, while 1000 is refused because automatic ids begin there.
        if (uid < 1 || uid >= kFirstAutomaticUid) entry["uid"].Fail("must be from 1 to 999");
        if (!chosenUids.insert(uid).second) entry["uid"].Fail("is used twice");
        return uid;
    }

    PatternData level;
    // Entry 0 is the main road; entry 1 stays empty when the file has no "road2".
    std::array<std::optional<VertexPath>, 2> lines;
    std::set<int64_t> chosenUids;
    int64_t nextUid = kFirstAutomaticUid;
};

}  // namespace

RoadPieceKinds& RoadPieceKinds::Instance() { return App().Service<RoadPieceKinds>(); }

PatternData ParseLevelFile(std::string_view fileName, std::string_view text) {
    try {
        return LevelExpander().Expand(Json::Parse(text));
    } catch (const FormatError& error) {
        // Adds the file name, which the code below this level does not know.
        throw FormatError(std::string(fileName) + ": " + error.what());
    }
}

std::vector<PatternData> ReadLevelFolder(std::string_view folder) {
    std::vector<PatternData> levels;
    if (!std::filesystem::is_directory(AssetPath(folder))) return levels;
    for (const auto& file : std::filesystem::directory_iterator(AssetPath(folder))) {
        if (file.path().extension() != ".json") continue;
        const std::string name = std::string(folder) + "/" + file.path().filename().string();
        levels.push_back(ParseLevelFile(name, ReadAsset(name)));
        // 7.json must hold id 7, which also rules out two levels with one id in the folder.
        if (file.path().stem() != std::to_string(levels.back().LevelID))
            throw FormatError(name + ": id: must be the file's name");
    }
    // Files come from the directory in no fixed order, so the levels are sorted by id.
    std::ranges::sort(levels, {}, &PatternData::LevelID);
    return levels;
}

}  // namespace vorrkal
