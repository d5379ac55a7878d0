#pragma once

#include <functional>
#include <vector>

#include "foundation/Engine.h"
#include "foundation/Singleton.h"

namespace vorrkal {

struct PatternData;
struct PinballFinishData;
struct RoadPathData;

/// What the session asks of the builder of the scene's level, which stands above it: `LevelPatternLoader`.
class ILevelBuilder {
public:
    using OnCompleted = std::function<void(bool)>;

    /// Null while the scene has no builder.
    static ILevelBuilder* Instance() { return InstanceSlot<ILevelBuilder>().Get(); }

    /// Each builds the level, calls back, and then fires the loaded event of its kind. The data must outlive the
    /// scene; without a board, the finish is the plain one.
    virtual void LoadLevel(const PatternData& patternData, const OnCompleted& onCompleted,
                           const PinballFinishData* finishData) = 0;
    virtual void LoadChallangeLevel(const PatternData& patternData, const OnCompleted& onCompleted,
                                    const PinballFinishData* finishData) = 0;
    virtual void LoadPuzzleLevel(const PatternData& patternData, const OnCompleted& onCompleted) = 0;
    virtual void LoadBossLevel(const PatternData& patternData, const OnCompleted& onCompleted,
                               const PinballFinishData* finishData) = 0;

    /// The path along those road pieces, with the board's way in standing for the finish piece.
    virtual std::vector<Vec3> BoardPathPointsOf(const std::vector<RoadPathData>& road) const = 0;
    /// 0 before a level has been loaded.
    virtual int CurrentLevelID() const = 0;

protected:
    ~ILevelBuilder() = default;
};

}  // namespace vorrkal
