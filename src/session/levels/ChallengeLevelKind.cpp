/*
 * Lets callers treat challenge and puzzle levels alike: IsPuzzle picks the matching stored record
 * or controller call. Playing gives the kind being loaded, and PlayingIndex and PlayingPrize then
 * read the choice that Start left in the controller.
 */
#include "session/levels/ChallengeLevelKind.h"

#include "session/levels/ChallengeLevelController.h"

namespace vorrkal {
namespace {

using Stored = PlayerPrefsController;

// The controller must have been initialized by now, since its instance is null before that and is
// dereferenced here.
ChallengeLevelController& Controller() { return *Ref(ChallengeLevelController::Instance()); }

}  // namespace

// The challenge flag is asked first, so it decides if both are set.
std::optional<ChallengeLevelKind> ChallengeLevelKind::Playing() {
    if (Controller().IsLoadingChallangeLevel()) return Pro();
    if (Controller().IsLoadingPuzzleLevel()) return Puzzle();
    return std::nullopt;
}

ChallengeLevelStatusData ChallengeLevelKind::Status(int index) const {
    return IsPuzzle() ? Stored::GetPuzzleLevelStatusData(index) : Stored::GetChallengeLevelStatusData(index);
}

void ChallengeLevelKind::Store(const ChallengeLevelStatusData& status) const {
    IsPuzzle() ? Stored::SetPuzzleLevelStatus(status) : Stored::SetChallengeLevelStatus(status);
}

void ChallengeLevelKind::Unlock(int index) const {
    IsPuzzle() ? Stored::SetPuzzleLevelUnlocked(index) : Stored::SetChallengeLevelUnlocked(index);
}

void ChallengeLevelKind::AddLives(int index, int count) const {
    IsPuzzle() ? Stored::SetPuzzleLevelLiveLeft(index, count) : Stored::SetChallengeLevelLiveLeft(index, count);
}

void ChallengeLevelKind::RecordWin(int index, int moves) const {
    ChallengeLevelStatusData status = Status(index);
    status.Failed = false;
    status.Success = true;
    // A stored best of 0 means that there is none yet. A first win in 7 moves stores 7, a later
    // one in 9 keeps 7, and one in 5 lowers it to 5.
    status.BestInputCount = status.BestInputCount > 0 ? std::min(status.BestInputCount, moves) : moves;
    status.RewardClaimed = true;
    Store(status);
}

void ChallengeLevelKind::Start(int index) const {
    IsPuzzle() ? Controller().SetGameForPuzzleLevel(index) : Controller().SetGameForChallangeLevel(index);
}

void ChallengeLevelKind::Close() const {
    IsPuzzle() ? Controller().ClosePuzzleLevel() : Controller().CloseChallangeLevel();
}

int ChallengeLevelKind::PlayingIndex() const {
    return IsPuzzle() ? Controller().GetPuzzleLevelIndex() : Controller().GetChallangeLevelIndex();
}

int ChallengeLevelKind::PlayingPrize() const {
    if (!IsPuzzle()) return Controller().GetChallangePrize();
    const std::vector<int>& prizes = Controller().PuzzleLevelsData.PuzzleLevelsPrizes;
    const int index = PlayingIndex();
    // A position outside the puzzle prizes pays nothing, unlike the challenge prize, which has a
    // fallback.
    return index >= 0 && index < std::ssize(prizes) ? prizes[size_t(index)] : 0;
}

// Clears both flags whichever kind was played, so Playing gives no kind until another level is
// started.
void CloseChallengeLevels() {
    Controller().CloseChallangeLevel();
    Controller().ClosePuzzleLevel();
}

}  // namespace vorrkal
