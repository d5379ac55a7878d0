/*
 * Sends each request about a special level to the pro or the puzzle version of the stored records
 * and of the controller, so that callers choose the kind once. Playing picks it from the
 * controller's loading flags, and the value it returns carries that choice through the later
 * calls.
 */
#include "ui/challenge/ChallengeLevelKind.h"

#include "session/levels/ChallengeLevelController.h"

namespace vorrkal {
namespace {

using Stored = PlayerPrefsController;

ChallengeLevelController& Controller() { return *Ref(ChallengeLevelController::Instance()); }

}  // namespace

std::optional<ChallengeLevelKind> ChallengeLevelKind::Playing() {
    // Pro is asked first, so it wins if both flags are set. With neither set there is no kind, and
    // callers must check for that.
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
    // The count is a change, not a total: the fail panel passes -1 to take a life for a retry.
    IsPuzzle() ? Stored::SetPuzzleLevelLiveLeft(index, count) : Stored::SetChallengeLevelLiveLeft(index, count);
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

void CloseChallengeLevels() {
    Controller().CloseChallangeLevel();
    Controller().ClosePuzzleLevel();
}

}  // namespace vorrkal
