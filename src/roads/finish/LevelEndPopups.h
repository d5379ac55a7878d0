#pragma once

#include <functional>

#include "engine/core/Application.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// The popups that present what a level end gives. Its opener fires the record that the popup presents, then opens it.
enum class LevelEndPopup {
    SkinPrize,     ///< the skin of an OnNewSkinAvailable
    CoinPrize,     ///< the coins of an OnClaimableRewardAvailable
    StageRewards,  ///< the rewards of an OnNewReachableLevelEndRewardPopupShown
    NextStage,     ///< the lock of the next level end, which opens before its OnNewReachableLevelEndPopupShown
};

/// How the level ends open their popups. The screens, which lie above the roads, set `open` as they are built.
struct LevelEndPopups {
    std::function<void(LevelEndPopup)> open;

    static LevelEndPopups& Instance() { return App().Service<LevelEndPopups>(); }
    /// Throws while no screens have set `open`.
    static void Open(LevelEndPopup popup) { Instance().open(popup); }
};

}  // namespace vorrkal
