#pragma once

#include <string_view>

#include "level/data/PatternData.h"

/// The pinball boards of assets/finish/boards; docs/levels.md describes them.
namespace vorrkal {

/// Where a board's items may stand: `x` within ±`halfWidth`, and `z` from 0 to `length`.
struct BoardBounds {
    float halfWidth = 10;
    float length = 60;
};

/// Throws a FormatError that names the file and the offending field. The catalogue must have been filled.
PinballFinishData ParseBoardFile(std::string_view fileName, std::string_view text, const BoardBounds& bounds = {});
/// Every file directly in that folder of the assets, in order of id; their ids must differ.
std::vector<PinballFinishData> ReadBoardFolder(std::string_view folder, const BoardBounds& bounds = {});

}  // namespace vorrkal
