/*
 * Creates the shared assets as application services, then initialises the skins and the game
 * configs. GameController calls Initialize from its first instance only.
 */
#include "session/startup/ScriptableReferences.h"

#include "foundation/Singleton.h"
#include "level/data/EffectContainer.h"
#include "level/data/MaterialContainer.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "session/GameConfigs.h"
#include "session/HapticFeedback.h"
#include "session/balls/BallContainer.h"
#include "session/camera/CameraFeedback.h"
#include "session/hub/Currency.h"
#include "session/hub/GameManager.h"
#include "session/levels/LevelLoader.h"
#include "session/levels/LevelSystem.h"
#include "session/skins/CostumeContainer.h"
#include "session/skins/SkinContainer.h"
#include "session/upgrades/UpgradeConfigs.h"

namespace vorrkal {

namespace {

/// Some of the assets read the remote values as they are made (the upgrade prices), so they are all made at start-up.
template <class... Asset>
void MakeAll() {
    (App().Service<Asset>(), ...);
}

}  // namespace

ScriptableReferences* ScriptableReferences::Instance() { return InstanceSlot<ScriptableReferences>().Get(); }

void ScriptableReferences::Initialize() {
    // The comma fold runs from left to right, so the assets are asked for in the order of this
    // list.
    MakeAll<BallContainer, GameConfigs, SkinContainer, CostumeContainer, GameManager, RoadConfigs, UpgradeConfigs,
            LevelSystem, LevelLoader, CameraFeedback, HapticFeedback, MaterialContainer, QuillbexAnalyticsReporter,
            Currency, EffectContainer>();
    // The skins are initialised only for the kept registry, but the game configs on each call.
    // Neither uses this object's own state, which matters because a later registry has its object
    // destroyed here.
    if (KeepFirstInstance(*this)) SkinContainer::Instance().Initialize();
    GameConfigs::Instance().Initialize();
}

}  // namespace vorrkal
