#pragma once

#include "foundation/events/GameEvent.h"
#include "services/ads/TBRewardedAdResult.h"

namespace vorrkal {

using AdResultGameEvent = GameEvent<TBRewardedAdResult>;

/// Every data-asset event of the game.
///
///     Signals().onGameStarted.Subscribe(this, [this] { Hide(); });
///     Signals().onZoneSelected.Raise(zone);
struct EventAssets {
    // The session
    VoidGameEvent onGameStarted;
    VoidGameEvent onGameWon;
    VoidGameEvent onGameLost;
    VoidGameEvent onGameRevive;
    VoidGameEvent onGameNotRevived;
    VoidGameEvent onNextLevelLoaded;
    IntGameEvent onLevelPassed;  ///< With the funnel's level index.
    VoidGameEvent onLevelsReset;
    IntGameEvent onZoneSelected;

    // Balls and the finish
    VoidGameEvent onCloneRaised;
    VoidGameEvent onBallSpawned;
    VoidGameEvent onBallToTheHole;
    VoidGameEvent onTriggerFinish;
    VoidGameEvent onFinishEnded;
    VoidGameEvent endlessLoadedEvent;

    // Currency, upgrades and shops
    FloatGameEvent onCurrencyChanged;    ///< With the new balance.
    FloatGameEvent onCurrencyChangedBy;  ///< With the amount added.
    VoidGameEvent onCurrencyReset;
    VoidGameEvent onUpgradeValuesLoaded;
    VoidGameEvent onShopEnabled;
    VoidGameEvent onShopPanelDisabled;
    VoidGameEvent onCurrentSkinChanged;
    VoidGameEvent onCurrentCostumeChanged;
    VoidGameEvent onNewSkinAvailable;
    VoidGameEvent onNewSkinNotAvailable;
    VoidGameEvent onNewCostumeAvailable;
    VoidGameEvent onNewCostumeNotAvailable;

    // Advertising
    VoidGameEvent onAdvertisementInitStarted;
    VoidGameEvent onAdvertisementInitCompleted;
    VoidGameEvent onTamberInitialized;
    AdResultGameEvent onRewardedAdResultCallback;
    AdResultGameEvent onInterstitialAdResultCallback;
};

EventAssets& Signals();

}  // namespace vorrkal
