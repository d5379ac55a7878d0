#pragma once

#include "level/data/ItemContracts.h"

namespace vorrkal {

class ChainWall;
class FloorPiece;

struct PuzzleFinishData {
    std::string FloorPieceData;  ///< The floor's own settings text.
    int ChainWallMaxCount = 0;

    void Fields(auto& f) { f("FloorPieceData", FloorPieceData)("ChainWallMaxCount", ChainWallMaxCount); }
};

/// The end of a puzzle level, which is solved when its chain wall breaks.
class PuzzleLevelFinish : public Component, public ICustomData {
public:
    Ref<ChainWall> finishChain;
    Ref<FloorPiece> floorPiece;

    std::string GetData() const override;
    /// A text that holds no object changes nothing.
    void SetData(const std::string& data) override;

private:
    void OnStart() override;
    void OnFinishChainBreak();
};

}  // namespace vorrkal
