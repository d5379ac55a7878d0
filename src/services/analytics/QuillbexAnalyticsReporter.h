#pragma once

#include <optional>

#include "services/ads/TBRewardedAdResult.h"
#include "services/analytics/Params.h"

namespace vorrkal {

enum class UpgradeType;

/// Turns moments of the game into the publisher's events. It holds no state.
///
///     Analytics::SendEvent("skin_popup_seen", {{"skin", name}});
///     Analytics::ReportLevelFailed(totalBalls);
class QuillbexAnalyticsReporter {
public:
    using Result = TBRewardedAdResult;

    /// These send the shown level number, and write a line to the log.
    static void SendEvent(const std::string& name, const EventValues& parameters = {});
    static void SendRewardedResult(const std::string& key, Result result, const EventValues& parameters = {});
    static std::string GetAdResultMessage(Result result);

    static void Report(const std::string& name, const Params& bag = {});
    /// With the challenge level's number.
    static void ReportChallenge(const std::string& name, const Params& bag);
    static void ReportRewardedAdResult(const std::string& key, Result result);

    // Levels
    static void ReportLevelStart();
    static void ReportLevelSuccess(int totalBallCount, const std::string& eventName);
    static void ReportLevelFailed(int totalBallCount);
    static void ReportForceInput(Vec3 position, int inputCount);
    static void ReportFailPoint(int percent);
    static void ReportFailUpgradeStatus(double lastDragDuration);
    static void ReportCompletedLevelState(int collectedBallCount);
    static void ReportBallReleased(double duration);

    // Challenge levels
    static void ReportChallengeLevelStarted();
    static void ReportChallengeLevelCompleted(int collectedBallCount);
    static void ReportChallengeLevelFailed(Vec3 position);
    static void ReportChallengeLevelRetryClicked();
    static void ReportChallengeLevelRetryClaimed();
    static void ReportChallengeLevelBonusClaimed();
    static void ReportChallengeLevelPopUpSeen();
    static void ReportChallengeLevelButtonClicked();
    static void ReportChallengeLevelUIOpened();
    static void ReportChallengeLevelUnlocked(int id);

    // Puzzle levels
    static void ReportPuzzleLevelStarted();
    static void ReportPuzzleLevelCompleted(int collectedBallCount);
    static void ReportPuzzleLevelFailed(Vec3 position);
    static void ReportPuzzleLevelRetryClicked();
    static void ReportPuzzleLevelRetryClaimed();
    static void ReportPuzzleLevelBonusClaimed();
    static void ReportPuzzleLevelUnlocked(int id);

    // Boss levels
    static void ReportBossLevelStarted();
    static void ReportBossLevelFailed(Vec3 position);
    static void ReportBossLevelPopupSeen();
    static void ReportBossLevelAcceptClicked();
    static void ReportBossLevelRejectClicked();
    static void ReportBossLevelRewardClaimed();
    static void ReportBossLevelReviveRWClicked();
    static void ReportBossLevelFailContinue();

    // Upgrades bought with currency
    static void ReportCountUpgradeButton(int level);
    static void ReportIncomeUpgradeButton(int level);
    static void ReportDirectionUpgradeButton(int level);
    static void ReportUpgraded(UpgradeType type, bool isCash);

    // Answers of ads
    static void ReportCountUpgradeButton(Result result) { ReportRewardedAdResult("ballCountUpgradeButton", result); }
    static void ReportIncomeUpgradeButton(Result result) { ReportRewardedAdResult("ballIncomeUpgradeButton", result); }
    static void ReportDirectionUpgradeButton(Result result) {
        ReportRewardedAdResult("directionUpgradeButton", result);
    }
    static void ReportReviveButton(Result result) { ReportRewardedAdResult("reviveButton", result); }
    static void ReportBallSkinButton(Result result) { ReportRewardedAdResult("ballSkinButton", result); }
    static void ReportClaim5XButton(Result result) { ReportRewardedAdResult("claim5XButton", result); }
    static void ReportRestartButton(Result result) { ReportRewardedAdResult("restartButton", result); }
    static void ReportDoubleShotButton(Result result) { ReportRewardedAdResult("double_shot", result); }
    static void ReportExtraUpgradeRewarded(Result result, UpgradeType type, int value);
    static void ReportInterImpression() { Report("inter_impression"); }
    static void ReportAdIsNotReady(bool isInterstitial);
    static void ReportAdNotShown(double secondsSinceLastAd, double interval);

    // Shop and currency
    static void ReportShopButton() { Report("shop_button_clicked"); }
    static void ReportSkinClaim(const std::string& skinName);
    /// Spending is a negative amount.
    static void ReportCurrencyTransaction(int64_t amount, const std::string& source);
};

using Analytics = QuillbexAnalyticsReporter;

}  // namespace vorrkal
