/*
 * Decides which offer popups a starting level calls for and returns their keys in showing order.
 * The skin-upgrade offer comes first and follows the number of level ends in this session. The
 * booster offers follow, each judged by the same rule over its own remote settings and stored
 * counters. Asking is not free of effects: the skin offer is marked as made here, while the
 * booster counters are only read.
 */
#include "ui/offers/LevelStartOffers.h"

#include "foundation/prefs/PlayerPrefsController.h"
#include "services/remote/ConfigVars.h"
#include "services/remote/RemoteValues.h"
#include "session/levels/BossLevelsController.h"
#include "session/levels/ChallengeLevelController.h"
#include "session/levels/LevelSystem.h"
#include "session/startup/GameController.h"
#include "shop/unlock/SkinUpgradeOfferPopupPanel.h"
#include "ui/boosters/BoosterOfferPopupPanel.h"

namespace vorrkal {
namespace {

using Stored = PlayerPrefsController;

struct BoosterOffer {
    PopupKey popup;
    bool isOn;
    int startLevel, interval, countLimit;
    PrefInt seenCount, lastLevel, stock;

    // The first two offers, at a seen count of 0 or 1, need just the switch and the start level.
    // Later ones also need an empty stock, a count not above the limit and a whole number of
    // intervals since the last offer. With interval 3 and last level 10, levels 13 and 16 qualify
    // and 12 does not.
    bool IsDue(int level) const {
        constexpr int kUnconditionalOffers = 2;
        if (!isOn || level < startLevel) return false;
        if (seenCount.Get() < kUnconditionalOffers) return true;
        const int64_t levelsSince = int64_t(level) - lastLevel.Get();
        // Zero levels since the last offer is ruled out by hand, since 0 % interval is 0 and would
        // pass. The check for interval >= 1 must stand before the division, as a remote value of 0
        // would divide by zero.
        return levelsSince != 0 && interval >= 1 && levelsSince % interval == 0 && seenCount.Get() <= countLimit &&
               stock.Get() <= 0;
    }
};

std::vector<BoosterOffer> BoosterOffers() {
    const ConfigVars& vars = ConfigVars::Instance();
    const bool isPlain = !ChallengeLevelController::Instance()->IsLoadingChallangeLevel() &&
                         !BossLevelsController::Instance()->IsLoadingBossLevel;
    // The values fill BoosterOffer by position. The last three share one type, so swapping them
    // would still compile. The order of entries is the order of the popups, and unlike the other
    // two the finish ball is offered on boss and challenge levels as well.
    return {{PopupKey::Of<FinishBonusBallBoosterOfferPopupPanel>(), vars.booster_finishBonusBall,
             BoosterKind::FinishBonusBall().UnlockLevel(), vars.booster_finishBonusBall_offerPopupInterval,
             vars.booster_finishBonusBall_offerPopupCount, Stored::FINISH_RW_BALL_POPUP_COUNT,
             Stored::FINISH_RW_BALL_POPUP_LAST_LEVEL, Stored::FINISH_BALL_COUNT},
            {PopupKey::Of<DoubleShotBoosterOfferPopupPanel>(), vars.booster_doubleShot && isPlain,
             BoosterKind::DoubleShot().UnlockLevel(), vars.booster_doubleShot_offerPopupInterval,
             vars.booster_doubleShot_offerPopupCount, Stored::DOUBLE_SHOT_POPUP_COUNT,
             Stored::DOUBLE_SHOT_POPUP_LAST_LEVEL, Stored::DOUBLE_SHOT_COUNT},
            {PopupKey::Of<PowerPunchBoosterOfferPopupPanel>(), vars.booster_powerPunch && isPlain,
             BoosterKind::PowerPunch().UnlockLevel(), vars.booster_powerPunch_offerPopupInterval,
             vars.booster_powerPunch_offerPopupCount, Stored::POWER_PUNCH_POPUP_COUNT,
             Stored::POWER_PUNCH_POPUP_LAST_LEVEL, Stored::POWER_PUNCH_COUNT}};
}

bool IsSkinUpgradeOfferDue(int level) {
    const int levelEnds = GameController::Instance()->SessionTotalLevelEndCount();
    const int period = RemoteValues::NewShopUpgradeLevelOfferLevel();
    // With a period of 3 the offer falls after 3, 6 and 9 level ends. The first test keeps out a
    // session without any, as 0 % 3 is 0. The last one prevents a repeat when the same level
    // starts again.
    return levelEnds >= 1 && period >= 1 && levelEnds % period == 0 &&
           Stored::GetSkinUpgradeOfferShownLastLevel() != level;
}

}  // namespace

std::vector<PopupKey> TakeLevelStartOffers() {
    const int level = LevelSystem::GetLevelIndex();
    std::vector<PopupKey> keys;
    if (IsSkinUpgradeOfferDue(level)) {
        keys.push_back(PopupKey::Of<SkinUpgradeOfferPopupPanel>());
        Stored::SetSkinUpgradeOfferShownLastLevel(level);
    }
    for (const BoosterOffer& offer : BoosterOffers()) {
        if (offer.IsDue(level)) keys.push_back(offer.popup);
    }
    return keys;
}

}  // namespace vorrkal
