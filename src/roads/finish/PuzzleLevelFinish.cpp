/*
 * Saves and loads the floor piece's text and the chain wall's count as one settings text, and
 * turns the break of the chain wall into the end of the level.
 */
#include "roads/finish/PuzzleLevelFinish.h"

#include "foundation/BadValues.h"
#include "foundation/events/GameEvents.h"
#include "level/floor/FloorPiece.h"
#include "roads/finish/ChainWall.h"
#include "session/hub/GameStatusHandler.h"

namespace vorrkal {

std::string PuzzleLevelFinish::GetData() const {
    return ToJsonText(PuzzleFinishData{floorPiece->GetData(), finishChain->maxCount});
}

void PuzzleLevelFinish::SetData(const std::string& data) {
    const auto settings = TryJson<PuzzleFinishData>("puzzle-finish", data);
    if (!settings) return;
    floorPiece->SetData(settings->FloorPieceData);
    finishChain->SetMaxCountData(settings->ChainWallMaxCount);
}

void PuzzleLevelFinish::OnStart() {
    finishChain->OnChainBreak.Subscribe(this, [this] { OnFinishChainBreak(); });
}

void PuzzleLevelFinish::OnFinishChainBreak() {
    Bus().Fire<GameEvents::OnPuzzleLevelCompleted>();
    // The event above goes out at once, while the hub completes the level only 2 seconds later.
    Run::After(this, 2, [] { GameStatusHandler::Instance()->LevelCompleted(); });
}

}  // namespace vorrkal
