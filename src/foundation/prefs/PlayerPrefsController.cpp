/*
 * Reads and changes stored progress, with each call going straight to the preference store and
 * nothing cached here. Challenge and puzzle levels share one set of record operations and differ
 * only in their key prefix. A change to a record reads it whole, alters one field and writes it
 * back. Counters are added through Sum and, where a range applies, clamped before they are stored.
 */
#include "foundation/prefs/PlayerPrefsController.h"

#include "foundation/BadValues.h"
#include "foundation/prefs/StoredLimits.h"
#include "foundation/util/Extensions.h"

namespace vorrkal {
namespace {

using Keys = PlayerPrefsController;

constexpr int kChainCount = 4;

/// Stored numbers can be anything, so a sum stops at the ends of int.
int Sum(int a, double b) { return TruncateToInt(a + b); }

/// The records of one kind of level.
struct LevelRecords {
    const char* prefix;

    ChallengeLevelStatusData Get(int index) const {
        ChallengeLevelStatusData status{.Index = index};
        // The new record serves twice: it is passed to the reader and is also the result when the
        // reader returns nothing.
        return StoredJson(Key(index), status).value_or(status);
    }
    void Set(const ChallengeLevelStatusData& status) const { Prefs::SetString(Key(status.Index), ToJsonText(status)); }
    // For a level without a record this stores a complete new one, so the lives granted at that
    // moment are saved with it.
    void Unlock(int index) const {
        auto status = Get(index);
        status.Unlocked = true;
        Set(status);
    }
    void AddLives(int index, int count) const {
        auto status = Get(index);
        // With 1 life left and a count of -3 the sum is -2, which is stored as 0.
        status.LivesLeft = Clamp(Sum(status.LivesLeft, count), 0, limits::ChallengeLevelLives());
        Set(status);
    }
    // The index follows the prefix directly: challenge level 7 is kept under
    // "challenge_level_status_data7".
    std::string Key(int index) const { return prefix + std::to_string(index); }
};

constexpr LevelRecords kChallenges{Keys::CHALLENGE_LEVEL_STATUS_DATA};
constexpr LevelRecords kPuzzles{Keys::PUZZLE_LEVEL_STATUS_DATA};

// Item 12 at level end 3 gives "hp_12_3"; the underscore keeps it apart from item 1 at level end
// 23.
std::string HpKey(int64_t itemUID, int levelEndID) {
    return fmt::format("{}{}_{}", Keys::LEVEL_END_ITEM_HP, itemUID, levelEndID);
}

std::string CompletedKey(int id) { return Keys::LEVEL_END_COMPLETED + std::to_string(id); }

void AddBoosters(const PrefInt& stock, int count) {
    const int most = limits::MostBoostersOfAKind();
    // The stored stock is clamped before the addition as well as after. With a maximum of 10, a
    // stored 50 and a count of -1, this gives 9; clamping only the sum would give 10, and the
    // spent booster would cost nothing.
    stock.Set(Clamp(Sum(Clamp(stock.Get(), 0, most), count), 0, most));
}

}  // namespace

bool PlayerPrefsController::GetNoAdsRewardActive() {
    const bool isActive = NO_ADS_REWARD_ACTIVE.Get();
    // Reading also writes, which brings the copy back in line if the two flags have drifted apart.
    NO_ADS_PURCHASED.Set(isActive);
    return isActive;
}

void PlayerPrefsController::SetNoAdsRewardActive(bool isActive) {
    NO_ADS_REWARD_ACTIVE.Set(isActive);
    NO_ADS_PURCHASED.Set(isActive);
}

std::vector<int> PlayerPrefsController::GetIntSplit(std::string_view text, char separator) {
    return Extensions::GetIntSplit(text, separator);
}

std::vector<float> PlayerPrefsController::GetFloatSplit(std::string_view text, char separator) {
    std::vector<float> values;
    for (const std::string& piece : Extensions::GetSplit(text, separator)) {
        const std::optional<float> value = ParseFloat(piece);
        // One bad piece discards the whole list, including the numbers already parsed.
        if (!value) throw FormatError(fmt::format("\"{}\" is no number", piece));
        values.push_back(*value);
    }
    return values;
}

DateTime PlayerPrefsController::GetNoAdsRewardEndTime() {
    return StoredDate(NO_ADS_REWARD_END_TIME.key).value_or(DateTime());
}

ChallengeLevelStatusData PlayerPrefsController::GetChallengeLevelStatusData(int index) {
    return kChallenges.Get(index);
}
void PlayerPrefsController::SetChallengeLevelStatus(const ChallengeLevelStatusData& status) { kChallenges.Set(status); }
void PlayerPrefsController::SetChallengeLevelUnlocked(int index) { kChallenges.Unlock(index); }
void PlayerPrefsController::SetChallengeLevelLiveLeft(int index, int addValue) {
    kChallenges.AddLives(index, addValue);
}

ChallengeLevelStatusData PlayerPrefsController::GetPuzzleLevelStatusData(int index) { return kPuzzles.Get(index); }
void PlayerPrefsController::SetPuzzleLevelStatus(const ChallengeLevelStatusData& status) { kPuzzles.Set(status); }
void PlayerPrefsController::SetPuzzleLevelUnlocked(int index) { kPuzzles.Unlock(index); }
void PlayerPrefsController::SetPuzzleLevelLiveLeft(int index, int addValue) { kPuzzles.AddLives(index, addValue); }

int PlayerPrefsController::GetPinballLevelEndCurrentIndex() {
    constexpr int kMostPassedBoards = 1'000'000;  // one a level for a lifetime of play, and room to add one more
    return WithinOr(LEVEL_END_CURRENT_INDEX.key, LEVEL_END_CURRENT_INDEX.Get(), 0, kMostPassedBoards, 0);
}

int PlayerPrefsController::GetPinballLevelEndItemsHP(int64_t itemUID, int levelEndID) {
    return Prefs::GetInt(HpKey(itemUID, levelEndID), -1);
}

void PlayerPrefsController::SetPinballLevelEndItemsHP(int64_t itemUID, int levelEndID, int hp) {
    Prefs::SetInt(HpKey(itemUID, levelEndID), hp);
}

// Tells a stored value of -1 from a missing one, which GetPinballLevelEndItemsHP reports alike.
bool PlayerPrefsController::KeyExist(int64_t itemUID, int levelEndID) {
    return Prefs::HasKey(HpKey(itemUID, levelEndID));
}
void PlayerPrefsController::ClearKey(int64_t itemUID, int levelEndID) { Prefs::DeleteKey(HpKey(itemUID, levelEndID)); }
int PlayerPrefsController::GetPinballLevelEndCompleteCount(int id) { return Prefs::GetInt(CompletedKey(id)); }
void PlayerPrefsController::SetPinballLevenEndCompleteCount(int id, int count) {
    Prefs::SetInt(CompletedKey(id), count);
}

void PlayerPrefsController::IncreaseReachableLevelEndIndex(int levelCount, int loopLevelCount) {
    const int last = levelCount - 1;
    const int next = Sum(GetReachableLevelEndIndex(), 1);
    // With 10 levels and a loop of 3, index 9 steps to 10, passes the last index 9 and goes back
    // to 7, so 7, 8 and 9 repeat. The clamp holds the result at 0 when the loop is longer than the
    // list or there are no levels.
    SetReachableLevelEndIndex(next > last ? Clamp(Sum(next, -double(loopLevelCount)), 0, std::max(last, 0)) : next);
}

void PlayerPrefsController::IncreaseReachableLevelEndChainIndex() {
    SetReachableLevelEndChainIndex(Sum(GetReachableLevelEndChainIndex(), 1) % kChainCount);
}

bool PlayerPrefsController::IsUserNewShopReturning() {
    // The first level reads as -1 until one is stored, which fails any threshold of 0 or above.
    return limits::IsReturningEconomyActive() && GetNewShopFirstLevel() >= limits::ReturningUserLevel();
}

void PlayerPrefsController::AddPowerPunchBooster(int count) { AddBoosters(POWER_PUNCH_COUNT, count); }
void PlayerPrefsController::AddDoubleShotBooster(int count) { AddBoosters(DOUBLE_SHOT_COUNT, count); }
void PlayerPrefsController::AddFinishBallBooster(int count) { AddBoosters(FINISH_BALL_COUNT, count); }

void PlayerPrefsController::AddPowerPunchCurrentValue(int addValue) {
    // Unlike the booster stocks, the charge has no range here: it may pass the target value or
    // drop below 0.
    SetPowerPunchCurrentValue(Sum(GetPowerPunchCurrentValue(), addValue));
}

}  // namespace vorrkal
