#pragma once

#include <array>
#include <string_view>

#include "level/data/PatternData.h"

/// The level files of assets/levels; docs/levels.md describes them.
namespace vorrkal {

/// A word of a level file's "road" list.
struct RoadPieceKind {
    enum class Width { Same, Narrowing, Widening };

    std::string name;
    /// Its type when the road enters it heading left, forward and right; none where it cannot be used.
    std::array<std::optional<RoadTurnType>, 3> types;
    int turn = 0;  ///< -1 when it leaves a quarter turn to the left, 1 to the right.
    Width width = Width::Same;
    int widePrefab = 0;    ///< The item that is placed at its start, on a wide road; 0 when it cannot be used there.
    int narrowPrefab = 0;  ///< The same, on a narrow one.
};

struct RoadPieceKinds {
    static RoadPieceKinds& Instance();
    std::vector<RoadPieceKind> all;
};

/// Throws a FormatError that names the file and the offending field. The catalogue must have been filled.
PatternData ParseLevelFile(std::string_view fileName, std::string_view text);
/// Every file directly in that folder of the assets, such as "levels", in order of id.
std::vector<PatternData> ReadLevelFolder(std::string_view folder);

}  // namespace vorrkal
