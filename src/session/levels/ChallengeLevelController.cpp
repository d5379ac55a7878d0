/*
 * Holds the chosen challenge or puzzle level across a scene reload and turns its position into a
 * level id and a prize. The two SetGame methods store the position and a loading flag, then start
 * the reload, after which the getters read them. Puzzle lists are read in Initialize and kept in
 * PuzzleLevelsData, while challenge lists are asked from the remote values at each call. The menu
 * and pop-up checks compare those settings with the current level index.
 */
#include "session/levels/ChallengeLevelController.h"

#include "foundation/BadValues.h"
#include "foundation/Singleton.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "services/remote/RemoteValues.h"
#include "session/levels/Helpers.h"
#include "session/levels/LevelLoader.h"
#include "session/levels/LevelSystem.h"

namespace vorrkal {
namespace {

// Stands in for either kind of level when the chosen position has no id in its list.
constexpr int kFallbackLevelId = 313;
constexpr int kFallbackPrize = 500;
/// Of a puzzle level's fee or prize, in coins.
constexpr int kMostCoins = 1'000'000;
constexpr int kMostBallsPerPop = 1000;

// The level index is part of the key, so the pop-up is remembered separately for each level.
std::string PopUpShowedKey() { return "PopUpShowed" + std::to_string(LevelSystem::GetLevelIndex()); }

// The first open level met on the way down decides the answer, and those below it are not looked
// at. With unlock levels 5, 10 and 20 at level 12, index 2 is passed over and the status of index
// 1 is returned as the result.
bool IsHighestOpenLevelUnplayed(size_t levelCount, std::string_view unlockKey, const std::vector<int>& unlockLevels,
                                ChallengeLevelStatusData (*statusOf)(int)) {
    // The count is made signed before 1 is taken off, so an empty menu starts at -1 and skips the
    // loop instead of wrapping round.
    for (int index = int(levelCount) - 1; index >= 0; --index) {
        if (NearestEntry(unlockKey, unlockLevels, index) > LevelSystem::GetLevelIndex()) continue;
        const ChallengeLevelStatusData status = statusOf(index);
        return !status.Failed && !status.Success;
    }
    return false;
}

}  // namespace

// The strings are the field names in the JSON text, so changing one breaks the match with settings
// already written.
void PuzzleLevelsRemoteData::Fields(JsonFields& f) {
    f("PuzzleLevelsActive", PuzzleLevelsActive)("PuzzleLevelsFunnel", PuzzleLevelsFunnel);
    f("PuzzleLevelsUnlockLevels", PuzzleLevelsUnlockLevels)("PuzzleLevelsFees", PuzzleLevelsFees);
    f("PuzzleLevelsPrizes", PuzzleLevelsPrizes)("PuzzleLevelsBallCount", PuzzleLevelsBallCount);
}

ChallengeLevelController* ChallengeLevelController::Instance() {
    return InstanceSlot<ChallengeLevelController>().Get();
}

PuzzleLevelsRemoteData PuzzleLevelsRemoteData::Read() {
    const RemoteText setting = RemoteValues::PuzzleLevelsData();
    // The built-in text is parsed on its own first, so that its values are at hand to replace
    // single bad ones. A ball count of 0, for example, is below the least of 1 and gives way to
    // the built-in count.
    const auto builtIn = JsonOr<PuzzleLevelsRemoteData>(setting.key, setting.fallback, "");
    auto data = JsonOr<PuzzleLevelsRemoteData>(setting.key, setting(), setting.fallback);
    const std::string_view key = setting.key;
    data.PuzzleLevelsFees = EachWithinOr(key, data.PuzzleLevelsFees, 0, kMostCoins, builtIn.PuzzleLevelsFees);
    data.PuzzleLevelsPrizes = EachWithinOr(key, data.PuzzleLevelsPrizes, 0, kMostCoins, builtIn.PuzzleLevelsPrizes);
    data.PuzzleLevelsBallCount =
        WithinOr(key, data.PuzzleLevelsBallCount, 1, kMostBallsPerPop, builtIn.PuzzleLevelsBallCount);
    return data;
}

void ChallengeLevelController::Initialize() {
    KeepFirstInstance(*this);
    // The puzzle getters use the values read here, so a later change of the setting does not reach
    // them until this runs again.
    PuzzleLevelsData = PuzzleLevelsRemoteData::Read();
}

void ChallengeLevelController::SetGameForChallangeLevel(int levelIndex) {
    // The position and the flag are stored before the load begins, so the new scene finds the
    // choice already made.
    challangeLevelIndex = levelIndex;
    isLoadingChallangeLevel = true;
    LevelLoader::Instance().LoadLevelScene();
}

void ChallengeLevelController::SetGameForPuzzleLevel(int levelIndex) {
    puzzleLevelIndex = levelIndex;
    isLoadingPuzzleLevel = true;
    LevelLoader::Instance().LoadLevelScene();
}

int ChallengeLevelController::GetChallangeLevelId() const {
    return Helpers::GetIntFromRemoteList(RemoteValues::ChallengeLevelFunnelArray, challangeLevelIndex,
                                         kFallbackLevelId);
}

int ChallengeLevelController::GetPuzzleLevelId() const {
    const std::vector<int>& ids = PuzzleLevelsData.PuzzleLevelsFunnel;
    // The position is checked against a signed size before the cast, so a negative one cannot turn
    // into a huge index. In a list of three, positions 0 to 2 give an id and 3 gives the fallback.
    return puzzleLevelIndex >= 0 && puzzleLevelIndex < std::ssize(ids) ? ids[size_t(puzzleLevelIndex)]
                                                                       : kFallbackLevelId;
}

int ChallengeLevelController::GetChallangePrize() const {
    const RemoteIntList& prizes = RemoteValues::ChallengeLevelPrizesArray;
    // Looks up the position in the setting's text first; a number outside the list's bounds is
    // then replaced by the list's own entry.
    const int prize = Helpers::GetIntFromRemoteString(prizes, ',', challangeLevelIndex, kFallbackPrize);
    // The menu showed the bounded list's entry.
    return prize >= prizes.bounds.least && prize <= prizes.bounds.most ? prize : prizes.At(challangeLevelIndex);
}

bool ChallengeLevelController::IsChallangeLevelPopUpActive() const {
    // Read as text: an entry that is no number is passed over, and the rest still count.
    const RemoteText& popUpLevels = RemoteValues::ChallengePopUpLevels;
    // Both remote switches must be on and the pop-up not yet shown at this level; the list is
    // searched only after those tests pass.
    return RemoteValues::ChallengeLevelActive() && RemoteValues::ChallengeLevelPopupActive() && !GetIsPopUpShowed() &&
           Helpers::IsValueInRemote(popUpLevels(), ',', LevelSystem::GetLevelIndex());
}

bool ChallengeLevelController::GetIsPopUpShowed() const { return Prefs::GetBool(PopUpShowedKey()); }
void ChallengeLevelController::SetPopUpShowed() const { Prefs::SetBool(PopUpShowedKey(), true); }

size_t ChallengeLevelController::MenuRows(const std::vector<int>& funnel, const std::vector<int>& fees,
                                          const std::vector<int>& prizes, const std::vector<int>& unlockLevels) {
    // The shortest list sets the count, so an index below it is valid in all four. Lengths of 5,
    // 5, 4 and 6 give 4 rows.
    return std::min({funnel.size(), fees.size(), prizes.size(), unlockLevels.size()});
}

size_t ChallengeLevelController::ProLevelRows() {
    return MenuRows(RemoteValues::ChallengeLevelFunnelArray(), RemoteValues::ChallengeLevelFeesArray(),
                    RemoteValues::ChallengeLevelPrizesArray(), RemoteValues::ChallengeLevelUnlockLevelsArray());
}

size_t ChallengeLevelController::PuzzleLevelRows() const {
    const PuzzleLevelsRemoteData& puzzles = PuzzleLevelsData;
    return MenuRows(puzzles.PuzzleLevelsFunnel, puzzles.PuzzleLevelsFees, puzzles.PuzzleLevelsPrizes,
                    puzzles.PuzzleLevelsUnlockLevels);
}

bool ChallengeLevelController::IsLastUnlockedChallengeLevelPlayed() const {
    const RemoteIntList& unlockLevels = RemoteValues::ChallengeLevelUnlockLevelsArray;
    // Only indexes within the menu's rows are looked at, so an unlock level beyond the shortest
    // list has no effect.
    return IsHighestOpenLevelUnplayed(ProLevelRows(), unlockLevels.key, unlockLevels(),
                                      PlayerPrefsController::GetChallengeLevelStatusData);
}

bool ChallengeLevelController::IsLastUnlockedPuzzleLevelPlayed() const {
    // The unlock levels come from the data kept since Initialize; the setting is asked here just
    // for its key.
    return IsHighestOpenLevelUnplayed(PuzzleLevelRows(), RemoteValues::PuzzleLevelsData().key,
                                      PuzzleLevelsData.PuzzleLevelsUnlockLevels,
                                      PlayerPrefsController::GetPuzzleLevelStatusData);
}

}  // namespace vorrkal
