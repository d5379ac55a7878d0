#include "services/analytics/QuillbexAnalyticsReporter.h"

#include "foundation/GameConstants.h"
#include "foundation/log/TamberLogger.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "foundation/prefs/SaveKeywords.h"
#include "foundation/prefs/ShopPrefManager.h"
#include "services/analytics/GameFacts.h"
#include "services/analytics/Quillbex.h"
#include "services/remote/RemoteValues.h"

namespace vorrkal {
namespace {

/// By `UpgradeType`.
constexpr const char* kUpgradeNames[] = {"ballcount", "income", "direction"};
constexpr const char* kExtraUpgradeKeys[] = {"extraBallCountUpgrade", "extraIncomeUpgrade", "extraDirectionUpgrade"};

std::string SkinText() {
    return fmt::format(
        "{} - upgradeLevel: {} - speed: {} - ballCount: {} - income: {} - luck: {}",
        ShopPrefManager::GetEquippedBallID(), ShopPrefManager::GetEquippedBallUpgradeLevel(),
        facts::SkillLevel(GameConstants::BALL_SKILL_SPEED), facts::SkillLevel(GameConstants::BALL_SKILL_BALL_COUNT),
        facts::SkillLevel(GameConstants::BALL_SKILL_INCOME), facts::SkillLevel(GameConstants::BALL_SKILL_LUCK));
}

std::string RewardedName(const std::string& key, TBRewardedAdResult result) {
    return "RW_" + key + "_" + Analytics::GetAdResultMessage(result);
}

Params LevelId(int id = facts::LevelId()) { return Params::New().Set("level_id", id); }

Params WithUpgrades(Params bag) {
    return bag.Set("ballCountLevel", facts::BallCountLevel()).Set("incomeLevel", facts::IncomeLevel());
}

Params AllUpgrades() { return WithUpgrades({}).Set("directionLevel", facts::DirectionLevel()); }
Params LevelState() { return WithUpgrades(LevelId()); }

Params PuzzleState() {
    return WithUpgrades(Params::New()
                            .Set("puzzle_level_index", facts::PuzzleLevelIndex())
                            .Set("puzzle_level_id", facts::PuzzleLevelId()));
}

Params FailedAt(Params bag, Vec3 position) { return bag.Set("fail_position", ToText(position)); }
int ChallengeLives() {
    return PlayerPrefsController::GetChallengeLevelStatusData(facts::ChallengeLevelIndex()).LivesLeft;
}
int PuzzleLives() { return PlayerPrefsController::GetPuzzleLevelStatusData(facts::PuzzleLevelIndex()).LivesLeft; }

}  // namespace

void Analytics::SendEvent(const std::string& name, const EventValues& parameters) {
    Report(name, Params::From(parameters));
    std::string line = fmt::format("Quillbex Event -> {} : Level - {}", name, facts::ShownLevel());
    for (const auto& [key, value] : parameters) line += ", " + key + " - " + ToText(value);
    TamberLogger::Log(line, LogEnvironment::Production, LogType::Event);
}

void Analytics::SendRewardedResult(const std::string& key, Result result, const EventValues& parameters) {
    SendEvent(RewardedName(key, result), parameters);
}

std::string Analytics::GetAdResultMessage(Result result) {
    return result == Result::Finished ? "success" : result == Result::Skipped ? "canceled" : "failed";
}

void Analytics::Report(const std::string& name, const Params& bag) { Quillbex::Event(name, facts::ShownLevel(), bag); }
void Analytics::ReportChallenge(const std::string& name, const Params& bag) {
    Quillbex::Event(name, facts::ChallengeLevelIndex() + 1, bag);
}
void Analytics::ReportRewardedAdResult(const std::string& key, Result result) { Report(RewardedName(key, result)); }

void Analytics::ReportLevelStart() {
    Params bag;
    bag.Set("incomeLevel", facts::IncomeLevel()).Set("balls_count", facts::LevelBallCount());
    bag.Set("skin", RemoteValues::NewShopActive() ? SkinText() : facts::SkinName());
    Quillbex::LevelStarted(facts::ShownLevel(), std::to_string(facts::LevelId()), bag);
}

void Analytics::ReportLevelSuccess(int totalBallCount, const std::string& eventName) {
    Params bag;
    bag.Set("level index", facts::LevelId())
        .Set("totalBallCount", totalBallCount)
        .Set("highscore", SaveKeywords::Highscore.Get());
    if (RemoteValues::NewShopActive()) bag.Set("skin", SkinText());
    Report(eventName, bag);
}

void Analytics::ReportLevelFailed(int totalBallCount) {
    Report("level_failed", Params::New().Set("totalBallCount", totalBallCount).Set("level index", facts::LevelId()));
}

void Analytics::ReportForceInput(Vec3 position, int inputCount) {
    SendEvent("force_stop", {{"position", position}, {"input count", inputCount}, {"level index", facts::LevelId()}});
}

void Analytics::ReportFailPoint(int percent) { Report("level_fail_point", LevelId().Set("percent", percent)); }
void Analytics::ReportFailUpgradeStatus(double lastDragDuration) {
    Report("level_fail_upgradeStatus", AllUpgrades().Set("lastDragDuration", lastDragDuration));
}
void Analytics::ReportCompletedLevelState(int collectedBallCount) {
    Report("completed_level_userState", AllUpgrades().Set("collectedBallCount", collectedBallCount));
}
void Analytics::ReportBallReleased(double duration) { Report("ball_released", LevelId().Set("duration", duration)); }

void Analytics::ReportChallengeLevelStarted() { ReportChallenge("pro_started", LevelState()); }
void Analytics::ReportChallengeLevelCompleted(int collectedBallCount) {
    ReportChallenge("pro_completed", LevelState().Set("collectedBallCount", collectedBallCount));
}
void Analytics::ReportChallengeLevelFailed(Vec3 position) {
    ReportChallenge("pro_failed", FailedAt(LevelState(), position).Set("lives_left", double(ChallengeLives())));
}
void Analytics::ReportChallengeLevelRetryClicked() { ReportChallenge("pro_retry_clicked", LevelId()); }
void Analytics::ReportChallengeLevelRetryClaimed() {
    ReportChallenge("rw_pro_retry", LevelId().Set("lives_left", ChallengeLives()));
}
void Analytics::ReportChallengeLevelBonusClaimed() { ReportChallenge("rw_pro_claimx3", LevelId()); }
void Analytics::ReportChallengeLevelPopUpSeen() { Report("pro_popup_seen", LevelId()); }
void Analytics::ReportChallengeLevelButtonClicked() { Report("pro_button_clicked", LevelId()); }
void Analytics::ReportChallengeLevelUIOpened() { Report("pro_UI_opened", LevelId()); }
void Analytics::ReportChallengeLevelUnlocked(int id) {
    Report("pro_level_unlocked", LevelId().Set("pro_level_id", id));
}

void Analytics::ReportPuzzleLevelStarted() { Report("puzzle_level_started", PuzzleState()); }
void Analytics::ReportPuzzleLevelCompleted(int collectedBallCount) {
    Report("puzzle_level_completed", PuzzleState().Set("collectedBallCount", collectedBallCount));
}
void Analytics::ReportPuzzleLevelFailed(Vec3 position) {
    Report("puzzle_level_failed", FailedAt(PuzzleState(), position).Set("lives_left", double(PuzzleLives())));
}
void Analytics::ReportPuzzleLevelRetryClicked() { Report("puzzle_retry_clicked", LevelId(facts::PuzzleLevelId())); }
void Analytics::ReportPuzzleLevelRetryClaimed() {
    Report("rw_puzzle_retry", LevelId(facts::PuzzleLevelId()).Set("lives_left", PuzzleLives()));
}
void Analytics::ReportPuzzleLevelBonusClaimed() { Report("rw_puzzle_claimx3", LevelId(facts::PuzzleLevelId())); }
void Analytics::ReportPuzzleLevelUnlocked(int id) {
    Report("puzzle_level_unlocked", LevelId().Set("puzzle_level_id", id));
}

void Analytics::ReportBossLevelStarted() { ReportChallenge("boss_level_started", LevelState()); }
void Analytics::ReportBossLevelFailed(Vec3 position) {
    ReportChallenge("boss_level_failed", FailedAt(LevelState(), position));
}
void Analytics::ReportBossLevelPopupSeen() { Report("boss_level_popup_seen", LevelId()); }
void Analytics::ReportBossLevelAcceptClicked() { Report("boss_level_accept_clicked", LevelId()); }
void Analytics::ReportBossLevelRejectClicked() { Report("boss_level_reject_clicked", LevelId()); }
void Analytics::ReportBossLevelRewardClaimed() { ReportChallenge("boss_level_reward_claimed", LevelId()); }
void Analytics::ReportBossLevelReviveRWClicked() { ReportChallenge("boss_level_revive_rw_clicked", LevelId()); }
void Analytics::ReportBossLevelFailContinue() { ReportChallenge("boss_level_fail_continue", LevelId()); }

void Analytics::ReportCountUpgradeButton(int level) { Quillbex::Event("ballCount_button_clicked", level); }
void Analytics::ReportIncomeUpgradeButton(int level) { Quillbex::Event("income_button_clicked", level); }
void Analytics::ReportDirectionUpgradeButton(int level) { Quillbex::Event("direction_button_clicked", level); }

void Analytics::ReportUpgraded(UpgradeType type, bool isCash) {
    Report(fmt::format("{}_upgraded", kUpgradeNames[int(type)]),
           Params::New().Set("priceType", isCash ? "cash" : "rw").Set("level", facts::UpgradeLevel(type)));
}

void Analytics::ReportExtraUpgradeRewarded(Result result, UpgradeType type, int value) {
    SendRewardedResult(kExtraUpgradeKeys[int(type)], result, {{"Value", value}});
}

void Analytics::ReportAdIsNotReady(bool isInterstitial) {
    Report("ad_is_not_ready", Params::New().Set("type", isInterstitial ? "interstitial" : "rewarded"));
}

void Analytics::ReportAdNotShown(double secondsSinceLastAd, double interval) {
    Report("ad_not_shown",
           Params::New().Set("duration_since_last_ad", secondsSinceLastAd).Set("interstitial_interval", interval));
}

void Analytics::ReportSkinClaim(const std::string& skinName) {
    Report("skin_claim", Params::New().Set("skinName", skinName));
}

void Analytics::ReportCurrencyTransaction(int64_t amount, const std::string& source) {
    Quillbex::Transaction("currency", facts::ShownLevel(), amount,
                          int64_t(Clamp(std::floor(facts::Balance()), -9e18f, 9e18f)), source);
}

}  // namespace vorrkal
